#pragma once
// The result grid's rows, boxes and texts, and the message lines.

#include "calc/Berechnung.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"
#include "model/Uebersetzung.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace cgplan {

/// Headings of the grid's three columns.
inline constexpr std::array<const char*, 3> Gitterspalten = {QT_TRANSLATE_NOOP("Ergebnisse", "Tragflügel"),
                                                             //: HLW: Höhenleitwerk, the horizontal tail.
                                                             QT_TRANSLATE_NOOP("Ergebnisse", "HLW"),
                                                             QT_TRANSLATE_NOOP("Ergebnisse", "Gesamt")};

/// What a result box measures, for showing it in inches: a length (mm), a CG position (mm; in
/// inches with two decimals, as every CG the program writes), an area (dm²), a wing loading
/// (g/dm²) or a plain number.
enum class Masseinheit { Zahl, Laenge, Schwerpunkt, Flaeche, Belastung };

/// One output box of the result grid: what it shows and how.
struct Ergebnisbox {
    const char* name;  ///< objectName, e.g. "Text_F_1"
    double (*wert)(const Geometrie&, const Ergebnis&);
    const char* muster;   ///< number pattern, e.g. "####0.00"
    const char* vorsatz;  ///< blanks written before the number
    Masseinheit art = Masseinheit::Zahl;
};

/// One row of the result grid, as the window lays it out and cgplan-cli prints it.
struct Gitterzeile {
    const char* titel;                          ///< caption, exactly as shown; "" for none
    std::array<const Ergebnisbox*, 3> spalten;  ///< wing, tail, whole aircraft; nullptr = empty
    const char* einheit;                        ///< unit label
    const char* zwischen;                       ///< word between the first and the last box, or ""
};

/// The result grid, row by row from " Fläche" to "Flächenbelastung (ohne HLW)".
std::span<const Gitterzeile> Ergebnisgitter();

/// The words that name the second surface, by its configuration; the plain tail's are the
/// specified ones, so that every caption of the plain tail stays exactly as it was.
struct Flaechenwoerter {
    const char* rahmen;   ///< the tail frame's title (translation context "Hauptfenster")
    const char* tiefe;    ///< its chord row ("Hauptfenster")
    const char* abstand;  ///< the distance field's caption ("Hauptfenster")
    //: HLW: Höhenleitwerk, the horizontal tail.
    const char* spalte;  ///< the grid's middle column ("Ergebnisse")
    //: V-LW: V-Leitwerk, the V-tail.
    const char* kurz;  ///< the surface in a message: "HLW", "V-LW", "Ente" ("Meldungen")
};
Flaechenwoerter FlaechenwoerterFuer(Leitwerksform form);

/// A grid row's caption for the configuration (context "Ergebnisse"): the rows that name the
/// surface (the neutral-point distance, the downwash factor, which a canard's upwash factor
/// takes, and the wing loading) name the configuration's own; every other row, and every row
/// of the plain tail, keeps its caption.
const char* Zeilentitel(const Gitterzeile& zeile, Leitwerksform form);

/// Every box of the grid, row by row and left to right.
std::span<const Ergebnisbox* const> Ergebnisboxen();

/// Box name (objectName, e.g. "Text_F_1") and its text.
using ErgebnisFeld = std::pair<std::string, std::string>;

/// Every box's text for a successful calculation, in the order of Ergebnisboxen();
/// `dezimal` is the separator of the user's regional settings. In inches lengths take a
/// decimal more than in millimetres (CG positions two), areas are square inches and the wing
/// loading oz/ft². A tandem whose combined chord starts between its wings shows no neutral point
/// as a percentage of that chord.
std::vector<ErgebnisFeld> ErgebnisTexte(const Geometrie& g, const Ergebnis& e, char dezimal,
                                        Einheit einheit = Einheit::Millimeter);

/// The unit a grid row shows beside it: its own (context "Ergebnisse"), or in inches "in",
/// "in²", "oz/ft²" for the rows that measure one.
const char* Einheitentext(const Gitterzeile& zeile, Einheit einheit);

/// "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm"; the position is rounded
/// to a whole number, an exact half to the even neighbour. In inches with two decimals:
/// "... :      5.47 in".
std::string SchwerpunktZeile(double StabRSP, double RSP, char dezimal, Einheit einheit = Einheit::Millimeter);

/// The position of that line alone: " 139", "-12" (a blank or the sign, then every digit).
std::string SchwerpunktZahl(double RSP);

/// What the two message lines show after a calculation and how often it beeps.
struct Meldungen {
    std::optional<std::string> Text1;  ///< new text, if the line is written
    std::optional<std::string> Text2;
    int pieptoene = 0;
};
/// What the second surface is and what counts of it, for the line beside the grid:
/// "V-Leitwerk 35°, Höhe 0 mm: wirksame Fläche F·cos²Γ = 3,71 dm²"; the counted area and the
/// factors only after a successful calculation.
std::string Konfigurationszeile(const Leitwerk& lw, const Rechenlauf& lauf, char dezimal,
                                Einheit einheit = Einheit::Millimeter);

/// The second line when a canard's lift coefficient at the CG is below the wing's.
inline constexpr const char* EnteReisstNichtZuerst =
    QT_TRANSLATE_NOOP("Meldungen", "  Achtung: cA Ente < cA Flügel, die Ente muss zuerst abreißen ! ");

Meldungen MeldungenFuer(const Rechenlauf& lauf, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
