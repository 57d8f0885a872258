#pragma once
// Biplane and tandem: the two wings taken together by the handbook.

#include "model/Geometrie.h"

#include <optional>
#include <string>

namespace cgplan {

/// The two wings of a biplane or tandem taken together (the cell), by the handbook. Positions in
/// mm behind the first wing's root leading edge.
struct Zelle {
    double F = 0;                 ///< both wings' area, mm²
    double ca = 0;                ///< lift slope of the cell per radian, on F
    double NP = 0;                ///< the cell's neutral point
    double B = 0, la = 0;         ///< span and aspect ratio of the combined span loading
    double tBezug = 0;            ///< the combined mean chord: both equivalent chords by area
    double xBezug = 0;            ///< its leading edge: both equivalent leading edges by area
    double NPFlaechenmittel = 0;  ///< the builders' estimate: the quarter-chord points by area
    double viertel2 = 0;          ///< the second wing's quarter-chord point
    double faktor[2] = {1, 1};    ///< each wing's angle of attack over the cell's (1 − its downwash)
    double anteil[2] = {0, 0};    ///< each wing's share of the cell's lift
};

/// The cell of the reduced first wing `TF` and second wing `z` (both after ErsatzRechteck): each
/// wing with its own lift slope at its aerodynamic centre (the quarter point of its mean chord, moved
/// forward by the flat wing's 0.065/Λ of the chord), its angle of attack changed by the other's
/// flow, both ways at once, as in M. M. Munk's biplane theory (NACA Report 151). Each wing's flow is
/// that of its elliptic span loading along its quarter-chord line with the wake trailing straight
/// back, taken at the other wing's three-quarter-chord line (where a flat plate's lift answers a
/// varying downwash) and averaged over that wing's span by its chord; the rise of the downwash over
/// the chord gives each wing a moment of its own (thin-aerofoil theory). The same holds for a
/// tandem, whose front wing sits in the rear wing's upwash and rear wing in the front wing's wake.
/// The neutral point is the lift-slope-weighted mean of the two points with those moments.
/// Nothing, with the German reason in `grund`, where the estimate does not hold: a biplane's
/// wings in one plane, a tandem's second wing not wholly behind the first.
std::optional<Zelle> ZelleRechnen(const Grundriss& TF, const Zweitfluegel& z, std::string& grund);

}  // namespace cgplan
