ModellNr ,
ModellName ,MÜ 28
Spannweite , 2000
FlügelTyp , 1 
Flügeltiefe innen, 250 
Flügeltiefe außen, 180 
Pfeilung außen, 40 
HLW-Spannweite, 600 
HLW-Tiefe innen, 150 
HLW-Tiefe außen, 120 
HLW-Pfeilung außen, 20 
Gewicht, 1500 
Abstand VKTF-VKHLW, 650 
max. Rumpfbreite, 80 
Seitenleitwerksfläche,
Vordere Rumpflänge, 250 
Rumpflänge, 1100 
