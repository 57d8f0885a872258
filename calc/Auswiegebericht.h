#pragma once
// A weighing reported: the CG on the scales, its margin, the lead or the move to the target.

#include "calc/Auswiegen.h"
#include "calc/Berechnung.h"
#include "calc/Empfehlung.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>
#include <vector>

namespace cgplan {

/// What the weighing dialog and cgplan-cli balance are asked.
struct Auswiegeauftrag {
    std::vector<Auflage> auflagen;
    double ziel = 0;                 ///< the CG to reach, mm behind the wing root's leading edge
    double station = 0;              ///< where ballast goes, mm (when no mass is moved)
    std::optional<double> umsetzen;  ///< g of a mass already in the model to move instead
};

/// A weighing of a calculated model: its numbers and the lines both programs show.
struct Auswiegebericht {
    std::optional<Waegung> waegung;  ///< nothing when the supports give no CG (`grund` says why)
    std::optional<double>
        CGP;  ///< the weighed CG, % of the reference chord (none for a tandem whose chord starts between its wings)
    double stab = 0;                     ///< the static margin it leaves from the recommendation's neutral point, %
    std::optional<double> ballast;       ///< g
    std::optional<double> verschiebung;  ///< mm, positive rearwards
    double gew = 0;                      ///< weight with the ballast, g
    double GzuF = 0;                     ///< wing loading then, p/dm²
    std::string grund;                   ///< why no ballast or move reaches the target; empty when one does
    std::vector<std::string> zeilen;     ///< the result in words

    bool ok() const { return waegung && grund.empty(); }
};

/// The weighed CG, the margin it leaves from the neutral point the recommendation `emp` stands on
/// (said "instabil" below 0, the basis named), and the ballast or the move of a mass that puts the
/// CG on the target. A move that would carry the mass beyond the
/// fuselage (further than its length `lR`, or ahead of the nose or behind the tail end when it
/// starts at the weighed CG) is refused as the wrong side of the target is. Numbers with the
/// decimal separator `dezimal`, lengths and weights in `einheit` (the numbers stay mm and g).
Auswiegebericht AuswiegenBerichten(const Geometrie& g, const Ergebnis& e, const Empfehlung& emp,
                                   const Auswiegeauftrag& auftrag, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
