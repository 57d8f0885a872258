ModellNr ,
ModellName ,Doppeldecker
Spannweite , 1200
FlügelTyp , 1 
Flügeltiefe innen, 220 
Flügeltiefe außen, 190 
Pfeilung außen, 15 
HLW-Spannweite, 450 
HLW-Tiefe innen, 130 
HLW-Tiefe außen, 100 
HLW-Pfeilung außen, 15 
Gewicht, 1400 
Abstand VKTF-VKHLW, 700 
max. Rumpfbreite, 90 
Seitenleitwerksfläche,
Vordere Rumpflänge, 300 
Rumpflänge, 1000 
Flügelanordnung, Doppeldecker, 60 ,-250 
Flügel 2, 0 , 1100 
Flügel 2 Tiefen, 200 
