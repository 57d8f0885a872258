ModellNr ,
ModellName ,Übungssegler
Spannweite , 2000
FlügelTyp , 1 
Flügeltiefe innen, 250 
Flügeltiefe außen, 150 
Pfeilung außen, 100 
HLW-Spannweite, 600 
HLW-Tiefe innen, 150 
HLW-Tiefe außen, 100 
HLW-Pfeilung außen, 50 
Gewicht, 2000 
Abstand VKTF-VKHLW, 800 
max. Rumpfbreite, 70 
Seitenleitwerksfläche,
Vordere Rumpflänge, 200 
Rumpflänge, 1250 
