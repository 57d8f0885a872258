#pragma once
// Geometries shared by the tests and the benchmarks.

#include "graphics/GrundrissZeichnen.h"
#include "model/Geometrie.h"

namespace cgplan::beispiele {

/// The Rechenbeispiel of the calculation: Einfachtrapez wing (B 2000, chords 250 / 150, tip 100
/// behind the root) and tail (BH 600, chords 150 / 100, tip offset 50), RH 800, 2000 p.
inline Geometrie Rechenbeispiel() {
    Geometrie g;
    g.TF.Typ = g.HLW.Typ = Trapeztyp::Einfachtrapez;
    g.TF.B = 2000;
    g.TF.t[Innen] = 250;
    g.TF.t[Aussen] = 150;
    g.TF.x[Aussen] = 100;
    g.HLW.B = 600;
    g.HLW.t[Innen] = 150;
    g.HLW.t[Aussen] = 100;
    g.HLW.x[Aussen] = 50;
    g.RH = 800;
    g.Gew = 2000;
    return g;
}

/// Dreifachtrapez wing (B 3000, kinks at 500 and 1000) and Doppeltrapez tail (BH 700, kink at
/// 200), RH 1000, fuselage 1400 long with 300 ahead of the wing, 2200 p.
inline Geometrie Dreifach() {
    Geometrie g;
    g.TF = {3000, 0, {280, 120, 260, 220},     0, 0, 0, {0, 200, 30, 90}, {0, 0, 500, 1000}, 0,
            0,    0, Trapeztyp::Dreifachtrapez};
    g.HLW = {700, 0, {140, 80, 130, 0}, 0, 0, 0, {0, 50, 10, 0}, {0, 0, 200, 0}, 0, 0, 0, Trapeztyp::Doppeltrapez};
    g.RH = 1000;
    g.Gew = 2200;
    g.Dmax = 55;
    g.NA = 300;
    g.lR = 1400;
    return g;
}

/// The same as the input columns show it after loading, graphics on.
inline GrundrissDaten DreifachPlanform() {
    const Geometrie g = Dreifach();
    GrundrissDaten d = GrundrissAusSpalten(g, SpaltenNachLaden(g.TF, 4), SpaltenNachLaden(g.HLW, 3));
    d.grafikAn = true;
    return d;
}

/// An overlay after a calculation: RSP 80, NA 200, Dmax 60, lR 1000, both switches on.
inline UeberlagerungDaten Ueberlagerung() {
    UeberlagerungDaten u;
    u.grafikAn = true;
    u.ersatzAn = true;
    u.beTF = 2882.793f;
    u.teTF = 235.88f;
    u.xeTF = 61.67f;
    u.FTF = 680000;
    u.beHLW = 686;
    u.teHLW = 125;
    u.xeHLW = 14;
    u.RSP = 80;
    u.NA = 200;
    u.Dmax = 60;
    u.lR = 1000;
    u.RH = 1000;
    return u;
}

}  // namespace cgplan::beispiele
