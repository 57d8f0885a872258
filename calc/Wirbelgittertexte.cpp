// What the vortex-lattice comparison says in words: the mesh's name, the sentence on the two
// neutral points and the warning for an uncertain result.
#include "calc/Wirbelgitter.h"
#include "model/Einheiten.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

// Returns the untranslated German name, only marked for translation under the context "Meldungen";
// callers translate it with Ue, as Unsicherheit does with the stored name. The final return is
// reached only for a value outside the three enumerators.
const char* NetzName(Netz netz) {
    switch (netz) {
        case Netz::Grob: return QT_TRANSLATE_NOOP("Meldungen", "grob");
        case Netz::Normal: return QT_TRANSLATE_NOOP("Meldungen", "normal");
        case Netz::Fein: return QT_TRANSLATE_NOOP("Meldungen", "fein");
    }
    return "normal";
}

// Empty when no other mesh's neutral point was recorded. Both positions are formatted with one
// decimal in the chosen unit, and the whole sentence goes through MitEinheitenwoertern with that
// unit.
std::string Unsicherheit(const Wirbelgitterergebnis& r, char dezimal, Einheit einheit) {
    if (!r.NPAnderesNetz) return "";
    // The stored mesh name is still the untranslated source text, so it is translated here under
    // the same context.
    const std::string netz = Ue("Meldungen", r.anderesNetz);
    const std::string np = MassZahl(*r.NPAnderesNetz, Groesse::Laenge, einheit, dezimal, "0.0"),
                      statt = MassZahl(r.NP, Groesse::Laenge, einheit, dezimal, "0.0");
    // The reason for the difficulty is appended in parentheses only when there is one, so the
    // sentence never ends in empty brackets.
    if (r.schwierigkeit.empty())
        return MitEinheitenwoertern(
            Einsetzen(
                Ue("Meldungen", "Ergebnis unsicher: mit dem Netz „%1“ liegt der Neutralpunkt bei %2 mm statt %3 mm."),
                {netz, np, statt}),
            einheit);
    return MitEinheitenwoertern(
        Einsetzen(
            Ue("Meldungen", "Ergebnis unsicher: mit dem Netz „%1“ liegt der Neutralpunkt bei %2 mm statt %3 mm (%4)."),
            {netz, np, statt, r.schwierigkeit}),
        einheit);
}

namespace {

// The sign of dNP (lattice minus handbook) picks the wording, and the numbers arrive unsigned.
// Example: lattice 105 mm and handbook 100 mm give dNP = 5, so the lattice lies further aft and
// the handbook CG is the safe one. A dNP of zero or below takes the second sentence.
std::string vergleichssatz(const Wirbelgitterergebnis& r, const std::string& mm, const std::string& prozent) {
    if (r.dNP > 0)
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        return Einsetzen(Ue("Meldungen",
                            "Das Wirbelgitter legt den Neutralpunkt %1 mm (%2 % tE) weiter hinten als das "
                            "Handbuchverfahren; der Schwerpunkt nach dem Handbuchverfahren liegt auf der sicheren "
                            "Seite."),
                         {mm, prozent});
    //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
    return Einsetzen(Ue("Meldungen",
                        "Das Wirbelgitter legt den Neutralpunkt %1 mm (%2 % tE) weiter vorn als das "
                        "Handbuchverfahren; sicherer ist hier der Schwerpunkt nach dem Wirbelgitter."),
                     {mm, prozent});
}

}  // namespace

std::string Vergleichssatz(const Wirbelgitterergebnis& r, char dezimal, Einheit einheit) {
    // The texts are compared after rounding, so any difference that prints as 0.0 counts as none.
    // For example, dNP = 0.04 gives "0.0", the same as 0, and yields the "same neutral point"
    // sentence.
    if (Muster(std::fabs(r.dNP), "0.0", dezimal) == Muster(0, "0.0", dezimal))
        return Ue("Meldungen", "Beide Verfahren geben denselben Neutralpunkt.");
    return MitEinheitenwoertern(vergleichssatz(r, MassZahl(std::fabs(r.dNP), Groesse::Laenge, einheit, dezimal, "0.0"),
                                               Muster(std::fabs(r.dNPP), "0.0", dezimal)),
                                einheit);
}

}  // namespace cgplan
