/*
 * Turns the combined-wing part of a calculation result (Ergebnis::zelle) into report text, and
 * returns empty when there is no such part. ZellenText joins several lines with '\n'; ZellenZeile
 * packs the reference chord and the rule-of-thumb gap into one line. Lengths are formatted with
 * one decimal in the chosen unit, and percentages of the chord are taken on e.tBezug. Each text is
 * written in mm and then passed once through MitEinheitenwoertern with the unit. The lattice
 * result is optional and is only read for its lift shares.
 */
#include "calc/Zellentext.h"

#include "model/Einheiten.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

std::string ZellenText(const Ergebnis& e, const Wirbelgitterergebnis* wirbelgitter, char dezimal, Einheit einheit) {
    if (!e.zelle) return "";
    const Zelle& z = *e.zelle;
    const auto mm = [dezimal, einheit](double wert) {
        return MassZahl(wert, Groesse::Laenge, einheit, dezimal, "0.0");
    };
    // Shares arrive as fractions and are shown as whole per cents, e.g. 0.6 gives "60".
    const auto prozent = [dezimal](double anteil) { return Muster(100 * anteil, "0", dezimal); };
    //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC); here both wings' together.
    std::string text = Einsetzen(Ue("Zelle",
                                    "Bezugsflügeltiefe beider Flügel: %1 mm, Vorderkante bei %2 mm; "
                                    "Stabilitätsmaß und % tE beziehen sich darauf"),
                                 {mm(e.tBezug), mm(e.xBezug)});
    // The rule-of-thumb neutral point minus the cell's. Example: NP 120 mm, rule 126 mm, tBezug
    // 200 mm gives abstand 6, shown as "6.0 mm (3.0 % tE) weiter hinten". A gap of zero also takes
    // the "hinten" wording.
    const double abstand = z.NPFlaechenmittel - z.NP;
    const std::string weit = mm(std::fabs(abstand)),
                      anteil = Muster(100 * std::fabs(abstand) / e.tBezug, "0.0", dezimal);
    //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).
    text += '\n' + Einsetzen(abstand >= 0 ? Ue("Zelle",
                                               "Neutralpunkt der Flügel ohne Leitwerk: %1 mm; die Faustregel "
                                               "(Viertelpunkte nach Fläche gemittelt) sagt %2 mm, %3 mm (%4 % tE) "
                                               "weiter hinten")
                                          : Ue("Zelle",
                                               "Neutralpunkt der Flügel ohne Leitwerk: %1 mm; die Faustregel "
                                               "(Viertelpunkte nach Fläche gemittelt) sagt %2 mm, %3 mm (%4 % tE) "
                                               "weiter vorn"),
                             {mm(z.NP), mm(z.NPFlaechenmittel), weit, anteil});
    text += '\n' + Einsetzen(Ue("Zelle", "Auftriebsanteile nach Handbuch: Flügel 1 %1 %, Flügel 2 %2 %"),
                             {prozent(z.anteil[0]), prozent(z.anteil[1])});
    // Lattice shares appear only when a lattice result is given and it carries shares. A tail
    // share of exactly 0 means no tail, so only the two wings are listed.
    if (wirbelgitter && wirbelgitter->anteile) {
        const auto& a = *wirbelgitter->anteile;
        text += '\n' + (a[2] != 0
                            ? Einsetzen(Ue("Zelle",
                                           "Auftriebsanteile nach Wirbelgitter: Flügel 1 %1 %, Flügel 2 %2 %, "
                                           "Leitwerk %3 %"),
                                        {prozent(a[0]), prozent(a[1]), prozent(a[2])})
                            : Einsetzen(Ue("Zelle", "Auftriebsanteile nach Wirbelgitter: Flügel 1 %1 %, Flügel 2 %2 %"),
                                        {prozent(a[0]), prozent(a[1])}));
    }
    // Einsetzen with no arguments only translates; the sentence goes through the same path as the
    // others.
    text += '\n' + Einsetzen(Ue("Zelle",
                                "Der Rumpfeinfluss ist mit den Werten von Flügel 1 geschätzt, an dem der Rumpf sitzt."),
                             {});
    return MitEinheitenwoertern(text, einheit);
}

// Uses the same sign rule as ZellenText: a gap of zero or more reads "zu weit hinten".
std::string ZellenZeile(const Ergebnis& e, char dezimal, Einheit einheit) {
    if (!e.zelle) return "";
    const double abstand = e.zelle->NPFlaechenmittel - e.zelle->NP;
    const auto mm = [dezimal, einheit](double wert) {
        return MassZahl(wert, Groesse::Laenge, einheit, dezimal, "0.0");
    };
    const std::string prozent = Muster(100 * std::fabs(abstand) / e.tBezug, "0.0", dezimal);
    //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).
    return MitEinheitenwoertern(
        Einsetzen(abstand >= 0 ? Ue("Zelle",
                                    "Zwei Flügel: Bezugstiefe %1 mm ab %2 mm; die Faustregel legt den Neutralpunkt "
                                    "%3 mm (%4 % tE) zu weit hinten")
                               : Ue("Zelle",
                                    "Zwei Flügel: Bezugstiefe %1 mm ab %2 mm; die Faustregel legt den Neutralpunkt "
                                    "%3 mm (%4 % tE) zu weit vorn"),
                  {mm(e.tBezug), mm(e.xBezug), mm(std::fabs(abstand)), prozent}),
        einheit);
}

}  // namespace cgplan
