ModellNr ,
ModellName ,Thermiksegler
Spannweite , 2400
FlügelTyp , 2 
Knick-Halbspannw., 500 
Flügeltiefe innen, 260 
Flügeltiefe Knick, 240 
Flügeltiefe außen, 140 
Pfeilung Knick, 40 
Pfeilung außen, 120 
HLW-Spannweite, 500 
HLW-Tiefe innen, 130 
HLW-Tiefe außen, 90 
HLW-Pfeilung außen, 40 
Gewicht, 1800 
Abstand VKTF-VKHLW, 900 
max. Rumpfbreite, 60 
Seitenleitwerksfläche,
Vordere Rumpflänge, 250 
Rumpflänge, 1250 
