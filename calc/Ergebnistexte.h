#pragma once

#include "calc/Berechnung.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cgplan {

/// Box name (objectName, e.g. "Text_F_1") and its text, in the order the grid is written.
using ErgebnisFeld = std::pair<std::string, std::string>;

/// Every box of the result grid for a successful calculation; `dezimal` is the
/// separator of the user's regional settings.
std::vector<ErgebnisFeld> ErgebnisTexte(const Geometrie& g, const Ergebnis& e, char dezimal);

/// Names of the grid's boxes, in the order the grid is written.
std::vector<std::string> ErgebnisFeldNamen();

/// "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm"; the position is rounded
/// to a whole number, an exact half to the even neighbour.
std::string SchwerpunktZeile(double StabRSP, double RSP, char dezimal);

/// What the two message lines show after a calculation and how often it beeps.
struct Meldungen {
    std::optional<std::string> Text1;  ///< new text, if the line is written
    std::optional<std::string> Text2;
    int pieptoene = 0;
};
Meldungen MeldungenFuer(const Rechenlauf& lauf, char dezimal);

}  // namespace cgplan
