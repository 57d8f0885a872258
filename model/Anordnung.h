#pragma once
// A second wing's arrangement (biplane, tandem) and where it lies.

#include "model/Geometrie.h"

#include <optional>
#include <string_view>

namespace cgplan {

/// The arrangement's name in files: "Doppeldecker", "Tandem".
const char* AnordnungName(Anordnung art);

/// The arrangement of a stored name (exactly as written); nothing for any other text.
std::optional<Anordnung> AnordnungAus(std::string_view name);

/// A second wing that takes part in the calculation: one with span. A second wing of no span is
/// the monoplane.
const Zweitfluegel* ZweiterFluegelMitSpannweite(const Geometrie& g);

/// The combined mean chord of a biplane or tandem: both wings' equivalent chords averaged by area,
/// its leading edge both equivalent leading edges averaged by area (mm behind the first wing's
/// root leading edge), the area of both and the span its rectangle is drawn with: the larger of
/// the two equivalent spans.
struct Bezugsfluegel {
    double F = 0, t = 0, x = 0, b = 0;
};

/// The combined chord of the reduced wings (their F, te and xe as the calculation left them);
/// nothing while either has no area.
std::optional<Bezugsfluegel> BezugsfluegelVon(const Grundriss& TF, const Zweitfluegel& z);

/// Whether `x` (mm behind the first wing's root leading edge) lies between the wings of a tandem,
/// ahead of or behind both: outside the chordwise extent of either wing's planform. A position
/// given as a percentage of a chord whose leading edge lies there says nothing a builder can use.
bool AusserhalbBeiderFluegel(const Geometrie& g, double x);

}  // namespace cgplan
