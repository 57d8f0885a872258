#pragma once
// What draw and plan share: a file loaded and calculated for the workshop.

#include "adapter/Werkstattblatt.h"
#include "app/cli/Befehl.h"

#include <optional>

namespace cgplan::cli {

/// The file loaded and calculated, the vortex-lattice neutral point where asked. Nothing, with
/// the message said and `status` set, where it cannot be read or the calculation stops.
std::optional<Werkstattdaten> WerkstattLaden(const Aufruf& a, int& status);

}  // namespace cgplan::cli
