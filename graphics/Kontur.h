#pragma once
// A surface's outline in the window's picture, shared by the planform and the second wing.

#include "graphics/Bildliste.h"
#include "model/Geometrie.h"

namespace cgplan {

/// One surface's outline corners, columns from the root outwards.
struct Kontur {
    double xVorn[4], xHinten[4], y[4];
};

/// The outline of a surface whose root leading edge lies at `xWurzel` on the axis `Y0`, from its
/// `spalten` input columns (chord, leading edge and station per column; column 0 the root).
Kontur KonturAus(double xWurzel, double Y0, const float* t, const float* x, const float* s, int spalten);

/// The outline on the side `spiegel` (1 down, −1 up) in the foreground colour.
void Umriss(Bildliste& bild, const Kontur& k, double spiegel);

/// The kink lines of a surface of `typ`, grey.
void Knicklinien(Bildliste& bild, const Kontur& k, Trapeztyp typ, double spiegel);

/// The outline of `unten`, a surface below `oben`: dashed where `oben` hides it, solid elsewhere.
void VerdeckterUmriss(Bildliste& bild, const Kontur& unten, const Kontur& oben, double spiegel);

}  // namespace cgplan
