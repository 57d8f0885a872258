#pragma once
// The second surface's form (plain tail, V-tail, canard) and its stored names.

#include "model/Geometrie.h"

#include <optional>
#include <string_view>

namespace cgplan {

/// The form's name in files: "Normal", "V", "Ente".
const char* LeitwerksformName(Leitwerksform form);

/// The form of a stored name (exactly as written); nothing for any other text.
std::optional<Leitwerksform> LeitwerksformAus(std::string_view name);

/// The largest height of the second surface above or below the wing's plane, mm.
inline constexpr double HoeheHoechstens = 1e6;

/// A V-tail's angle must leave the halves some area in pitch: 0 up to (not including) 90°.
inline bool WinkelBrauchbar(double grad) { return grad >= 0 && grad < 90; }

/// How far the drawn fuselage reaches ahead of the wing's root leading edge, mm: `NA`, and for
/// a canard that lies further ahead, as far as the canard's root leading edge and a twentieth
/// of its distance beyond — a canard sits on the fuselage. The tail end stays where lR puts it.
double RumpfVorn(const Geometrie& g);

/// How much of a V-tail's laid-flat span is seen from above: cos Γ; 1 for every other form
/// and for an angle outside the range.
double VProjektion(const Leitwerk& lw);

}  // namespace cgplan
