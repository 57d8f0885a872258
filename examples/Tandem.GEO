ModellNr ,
ModellName ,Tandem
Spannweite , 1500
FlügelTyp , 1 
Flügeltiefe innen, 180 
Flügeltiefe außen, 150 
Pfeilung außen, 20 
HLW-Spannweite, 0 
HLW-Tiefe innen, 0 
HLW-Tiefe außen, 0 
HLW-Pfeilung außen, 0 
Gewicht, 1200 
Abstand VKTF-VKHLW, 0 
max. Rumpfbreite, 70 
Seitenleitwerksfläche,
Vordere Rumpflänge, 250 
Rumpflänge, 1100 
Flügelanordnung, Tandem, 700 , 60 
Flügel 2, 1 , 1500 
Flügel 2 Tiefen, 180 , 150 
Flügel 2 Pfeilungen, 20 
