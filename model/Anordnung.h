#pragma once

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

}  // namespace cgplan
