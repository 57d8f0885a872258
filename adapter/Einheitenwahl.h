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

/// A text with its units as words ("Lage (mm hinter der Flügelvorderkante)", "Auflage 1 Waage
/// g", "Flächenbelastung: %1 p/dm²"), in inches and ounces "in", "oz" and "oz/ft²".
QString MitEinheitenwoertern(const QString& text);

}  // namespace cgplan
