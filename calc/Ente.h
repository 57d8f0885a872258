#pragma once
// The canard: how wing and foreplane change each other's angle of attack.

#include "model/Geometrie.h"

namespace cgplan {

/// How wing and canard change each other's angle of attack, per unit angle of the aircraft.
struct EntenWechselwirkung {
    double aufwind = 0;  ///< ε_u: the wing's upwash at the canard; the canard's lift slope counts (1 + ε_u)
    double abwind = 0;   ///< ε_c: the canard's downwash over the wing; the wing's lift slope counts (1 − ε_c)
};

/// Estimates both from the reduced surfaces (after ErsatzRechteck; the wing's type set):
/// each surface is one horseshoe vortex of the elliptic load's span π/4·B on its quarter-chord
/// point. The upwash is the wing vortex's (bound vortex minus trailing legs) at the canard's
/// quarter-chord point, `abstand` mm ahead of the wing's and `hoehe` mm above it. The
/// downwash is the canard's far wake, 2·a_c(1 + ε_u)/(π·Λ_c), over the share of the wing's
/// area that lies within the canard's trailing vortices — the far wake's value and no upwash
/// outside them, which puts the neutral point forward: on the safe side.
EntenWechselwirkung EntenWechselwirkungSchaetzen(const Grundriss& TF, const Grundriss& Ente, double abstand,
                                                 double hoehe);

/// The downwash, per unit angle of attack, of a reduced surface `f` as one horseshoe vortex of the
/// elliptic load's span π/4·B on its quarter-chord point, at a point on the centreline `hinter` mm
/// behind that point (negative: ahead, where the bound vortex gives upwash) and `hoehe` mm above
/// or below it. Negative values are upwash.
double HufeisenAbwind(const Grundriss& f, double hinter, double hoehe);

/// The share of a surface's area (both halves) within `halbeBreite` mm of the centreline.
double FlaechenanteilInnen(const Grundriss& f, double halbeBreite);

}  // namespace cgplan
