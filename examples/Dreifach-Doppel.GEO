ModellNr ,
ModellName ,Dreifachtrapez-Segler
Spannweite , 3000
FlügelTyp , 5 
Knick-Halbspannw.1, 500 
Knick-Halbspannw.2, 1000 
Flügeltiefe innen, 280 
Flügeltiefe Knick 1, 260 
Flügeltiefe Knick 2, 220 
Flügeltiefe außen, 120 
Pfeilung Knick 1, 30 
Pfeilung Knick 2, 90 
Pfeilung außen, 200 
HLW-Spannweite, 700 
HLW-Knick-Halbspannweite, 200 
HLW-Tiefe innen, 140 
HLW-Tiefe Knick, 130 
HLW-Tiefe außen, 80 
HLW-Pfeilung Knick, 10 
HLW-Pfeilung außen, 50 
Gewicht, 2200 
Abstand VKTF-VKHLW, 1000 
max. Rumpfbreite, 55 
Seitenleitwerksfläche,
Vordere Rumpflänge, 300 
Rumpflänge, 1400 
