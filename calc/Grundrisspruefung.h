#pragma once
// Whether a half planform can be a real surface, and why not.

#include "model/Geometrie.h"

#include <optional>
#include <string>

namespace cgplan {

/// Why the half planform of `f` (of its own type) cannot be a real surface: a negative span
/// or chord, or kinks that do not lie in order between root and tip. `flaeche` names the
/// surface ("TF" or "HLW") and `tiefe` its chord row ("Flügeltiefe", "HLW-Tiefe"), as the
/// window captions them; the text names the field, e.g. "TF: Flügeltiefe Außen negativ".
/// Nothing for a possible planform.
std::optional<std::string> GrundrissUnmoeglich(const Grundriss& f, const std::string& flaeche,
                                               const std::string& tiefe);

}  // namespace cgplan
