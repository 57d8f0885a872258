#pragma once
// The second wing's labelled lines of a ".GEO" file.

#include "model/Geometrie.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cgplan::geo {

/// One of the second wing's lines as read: the whole line (for messages) and its values.
struct ZweitZeile {
    std::string ganz;
    std::vector<std::string> werte;
};

/// The lines "Flügelanordnung", "Flügel 2", "… Tiefen", "… Pfeilungen", "… Knicke", where given.
using ZweitZeilen = std::array<std::optional<ZweitZeile>, 5>;

/// Builds the second wing from its lines into `ziel` (nothing without the lines), or says why
/// they cannot be taken: a line missing or left over for the wing's type, a value count that
/// does not fit the type, a value that is no number or lies beyond a kilometre.
std::optional<std::string> ZweitfluegelLesen(const ZweitZeilen& zeilen, std::optional<Zweitfluegel>& ziel);

/// The second wing's lines, Windows-1252, each ending with CR LF.
std::string ZweitfluegelZeilenText(const Zweitfluegel& z);

}  // namespace cgplan::geo
