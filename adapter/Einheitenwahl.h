#pragma once
// Which units the program shows: the one choice of the running program, as the language is.

#include "model/Einheiten.h"

#include <QString>

#include <optional>

namespace cgplan {

/// The units shown now; millimetres and grams before any choice.
Einheit AktuelleEinheit();
void EinheitSetzen(Einheit einheit);

/// The unit of "mm" or "in"; nothing for anything else.
std::optional<Einheit> EinheitAusText(const QString& text);

}  // namespace cgplan
