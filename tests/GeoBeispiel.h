#pragma once
// The model "MÜ 28" of the ".GEO" tests: its record, its file byte for byte, and decoding.

#include "model/GeoDatei.h"
#include "model/Geometrie.h"
#include "model/Typen.h"

#include <string>
#include <string_view>

namespace cgplan::pruefung {

// The model "MÜ 28": Einfachtrapez wing and tail.
inline Geometrie mue28() {
    Geometrie g;
    g.TF.Typ = Trapeztyp::Einfachtrapez;
    g.TF.B = 2000;
    g.TF.t[Innen] = 250;
    g.TF.t[Aussen] = 180;
    g.TF.x[Aussen] = 40;
    g.HLW.Typ = Trapeztyp::Einfachtrapez;
    g.HLW.B = 600;
    g.HLW.t[Innen] = 150;
    g.HLW.t[Aussen] = 120;
    g.HLW.x[Aussen] = 20;
    g.Gew = 1500;
    g.RH = 650;
    g.Dmax = 80;
    g.NA = 250;
    g.lR = 1100;
    return g;
}

inline const std::string mue28Datei =
    "ModellNr ,\r\n"
    "ModellName ,M\xDC 28\r\n"
    "Spannweite , 2000\r\n"
    "Fl\xFCgelTyp , 1 \r\n"
    "Fl\xFCgeltiefe innen, 250 \r\n"
    "Fl\xFCgeltiefe au\xDF"
    "en, 180 \r\n"
    "Pfeilung au\xDF"
    "en, 40 \r\n"
    "HLW-Spannweite, 600 \r\n"
    "HLW-Tiefe innen, 150 \r\n"
    "HLW-Tiefe au\xDF"
    "en, 120 \r\n"
    "HLW-Pfeilung au\xDF"
    "en, 20 \r\n"
    "Gewicht, 1500 \r\n"
    "Abstand VKTF-VKHLW, 650 \r\n"
    "max. Rumpfbreite, 80 \r\n"
    "Seitenleitwerksfl\xE4"
    "che,\r\n"
    "Vordere Rumpfl\xE4"
    "nge, 250 \r\n"
    "Rumpfl\xE4"
    "nge, 1100 \r\n";

inline Geometrie dekodiert(std::string_view bytes, GeoKennung* kennungAus = nullptr) {
    Geometrie g;
    GeoKennung k;
    GeoDekodieren(GeoItemsLesen(bytes), "8", g, k);
    if (kennungAus) *kennungAus = k;
    return g;
}

// A second wing of each type, its kinks where the type has them, the unused ones on the tip: a
// biplane's 60 mm behind and 310.25 mm below the first, a tandem's 820.5 mm behind and 35 mm above.
inline Zweitfluegel zweiter(Anordnung art, Trapeztyp typ) {
    Zweitfluegel z;
    z.Art = art;
    z.dx = art == Anordnung::Tandem ? 820.5 : 60;
    z.dz = art == Anordnung::Tandem ? 35 : -310.25;
    z.G.Typ = typ;
    z.G.B = 1800;
    z.G.t[Innen] = 230;
    z.G.t[Aussen] = 150;
    z.G.x[Aussen] = 55.5;
    z.G.t[Knick1] = 210;
    z.G.x[Knick1] = 10;
    z.G.s[Knick1] = 400;
    z.G.t[Knick2] = 190;
    z.G.x[Knick2] = 30;
    z.G.s[Knick2] = 700;
    RechteckAlsTrapez(z.G);
    KnickeAufSpitze(z.G, typ, 2);
    return z;
}

}  // namespace cgplan::pruefung
