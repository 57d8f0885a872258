#pragma once
// Geometries shared by the tests and the benchmarks.

#include "model/Geometrie.h"
#include "graphics/GrundrissZeichnen.h"

namespace cgplan::beispiele {

/// The calculation's worked example: Einfachtrapez wing (B 2000, chords 250 / 150, tip 100
/// behind the root) and tail (BH 600, chords 150 / 100, tip offset 50), RH 800, 2000 p.
inline Geometrie Rechenbeispiel() {
    Geometrie g;
    g.TF.Typ = g.HLW.Typ = 1;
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

/// Dreifachtrapez wing and Doppeltrapez tail as the input columns show them.
inline GrundrissDaten DreifachPlanform() {
    GrundrissDaten d;
    d.grafikAn = true;
    d.B = 3000;
    d.lR = 1400;
    d.NA = 300;
    d.RH = 1000;
    d.typTF = 3;
    d.typHLW = 2;
    const float t[] = {280, 260, 220, 120}, x[] = {0, 30, 90, 200}, s[] = {0, 500, 1000, 1500};
    for (int k = 0; k < 4; ++k) {
        d.tTF[k] = t[k];
        d.xTF[k] = x[k];
        d.sTF[k] = s[k];
    }
    const float tH[] = {140, 130, 80}, xH[] = {0, 10, 50}, sH[] = {0, 200, 350};
    for (int k = 0; k < 3; ++k) {
        d.tHLW[k] = tH[k];
        d.xHLW[k] = xH[k];
        d.sHLW[k] = sH[k];
    }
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
