#pragma once
// A wing of one to three panels reduced to one straight-tapered half.

#include "model/Geometrie.h"

#include <optional>

namespace cgplan {

/// A wing of one to three panels reduced to one straight-tapered half: its real area and half
/// span, the taper of its tip chord to its root chord and the sweep of the straight line from
/// the root's to the tip's quarter-chord point.
struct Trapezkennwerte {
    double flaeche = 0;         ///< both halves, mm²
    double halbspannweite = 0;  ///< mm
    double wurzeltiefe = 0;     ///< mm
    double zuspitzung = 0;      ///< tip chord over root chord
    double tanPfeilung = 0;     ///< tangent of the quarter-chord line's sweep
};

/// The values of `f` (the type set); nothing for a surface without area, root chord or span.
std::optional<Trapezkennwerte> TrapezkennwerteVon(const Grundriss& f);

}  // namespace cgplan
