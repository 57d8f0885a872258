#pragma once
// The workshop drawing as a DXF for CAD and laser programs.

#include "graphics/Werkstatt.h"
#include "model/Einheiten.h"

#include <cstddef>
#include <string>

namespace cgplan {

/// The longest title a DXF takes, in characters; a longer one is cut and ends in "...".
inline constexpr std::size_t DxfTitelHoechstens = 80;

/// The drawing as an ASCII DXF (AutoCAD R12 entities: POLYLINE, LINE, CIRCLE, TEXT) in
/// millimetres at 1:1 ($INSUNITS 4), each kind on a named layer with a colour: KONTUR (the
/// outlines only, for cutting), KNICKE, ERSATZ, RUMPF, SCHWERPUNKT, NEUTRALPUNKT (the
/// calculation's mark, the vortex lattice's as a second one) and BESCHRIFTUNG. `titel` is
/// written as a text below, with no control character and no "%%" code acting in it. In inches
/// every length is divided by 25.4 and $INSUNITS is 1, so that a CAM program scales it right.
std::string DxfText(const Werkstattzeichnung& z, const std::string& titel, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
