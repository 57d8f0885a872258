#pragma once

#include "model/Geometrie.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cgplan {

/// A point of the workshop drawing, mm: x along the fuselage axis behind the wing's root
/// leading edge, y along the span (positive to the right wing).
struct Punkt2 {
    double x, y;
};

using Strecke2 = std::array<Punkt2, 2>;

/// The whole aircraft seen from above at 1:1, for drawings that leave the program: both
/// halves of wing and tail as closed outlines, their kink chords, the equivalent rectangles,
/// the fuselage outline and the marks of the CG and the neutral point.
struct Werkstattzeichnung {
    std::vector<std::vector<Punkt2>> kontur;  ///< closed outlines of wing and tail
    std::vector<Strecke2> knicke;             ///< kink chords of both halves
    std::vector<std::array<Punkt2, 4>> ersatz;  ///< equivalent rectangles over both halves
    std::vector<Punkt2> rumpf;                ///< closed outline: nose, sides, tail end
    std::optional<Punkt2> schwerpunkt;        ///< the CG for the margin, after a calculation
    std::optional<Punkt2> neutralpunkt;       ///< the vortex-lattice neutral point, when asked
    Punkt2 min{0, 0}, max{0, 0};              ///< bounding box of everything above
};

/// The drawing of `g` as the record holds it after a calculation (types set, equivalent
/// rectangles derived). `RSP` is the CG for the margin when the calculation went through;
/// `ersatz` adds the equivalent rectangles; `NP` the vortex-lattice neutral point.
Werkstattzeichnung WerkstattZeichnen(const Geometrie& g, std::optional<double> RSP, bool ersatz,
                                     std::optional<double> NP);

/// The drawing as an ASCII DXF (AutoCAD R12 entities: POLYLINE, LINE, CIRCLE, TEXT) in
/// millimetres at 1:1 ($INSUNITS 4), each kind on a named layer with a colour: KONTUR,
/// KNICKE, ERSATZ, RUMPF, SCHWERPUNKT, NEUTRALPUNKT. `titel` is written as a text below.
std::string DxfText(const Werkstattzeichnung& z, const std::string& titel);

}  // namespace cgplan
