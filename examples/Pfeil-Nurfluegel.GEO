ModellNr ,
ModellName ,Pfeilnurflügel
Spannweite , 3048
FlügelTyp , 1 
Flügeltiefe innen, 330.2 
Flügeltiefe außen, 279.4 
Pfeilung außen, 478.6 
HLW-Spannweite, 0 
HLW-Tiefe innen, 0 
HLW-Tiefe außen, 0 
HLW-Pfeilung außen, 0 
Gewicht, 2500 
Abstand VKTF-VKHLW, 0 
max. Rumpfbreite, 90 
Seitenleitwerksfläche,
Vordere Rumpflänge, 250 
Rumpflänge, 700 
