ModellNr ,
ModellName ,Brettnurflügel
Spannweite , 1600
FlügelTyp , 1 
Flügeltiefe innen, 300 
Flügeltiefe außen, 250 
Pfeilung außen, 60 
HLW-Spannweite, 0 
HLW-Tiefe innen, 0 
HLW-Tiefe außen, 0 
HLW-Pfeilung außen, 0 
Gewicht, 900 
Abstand VKTF-VKHLW, 0 
max. Rumpfbreite, 80 
Seitenleitwerksfläche,
Vordere Rumpflänge, 150 
Rumpflänge, 500 
