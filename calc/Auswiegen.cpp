#include "calc/Auswiegen.h"

#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>

namespace cgplan {

namespace {

// Lengths beyond a kilometre and masses beyond a tonne are no model.
constexpr double groessteLaenge = 1e6;
constexpr double groessteMasse = 1e6;

// A gram, the smallest mass the weighing takes, as the units shown say it: "1 g", "0.04 oz".
std::string einGramm(Einheit einheit) {
    if (einheit == Einheit::Millimeter) return "1 g";
    return Muster(InEinheit(1, Groesse::Gewicht, einheit), "0.00") + ' ' + Einheitenzeichen(Groesse::Gewicht, einheit);
}

}  // namespace

std::optional<Waegung> Auswiegen(std::span<const Auflage> auflagen, std::string& fehler, Einheit einheit) {
    if (auflagen.size() < 2 || auflagen.size() > 3) {
        fehler = Ue("Meldungen", "Das Modell braucht zwei oder drei Auflagen.");
        return std::nullopt;
    }
    Waegung w;
    double moment = 0;
    for (const Auflage& a : auflagen) {
        if (!(std::fabs(a.x) <= groessteLaenge) || !(a.g >= 0 && a.g <= groessteMasse)) {
            fehler = Ue("Meldungen", "Eine Auflage hat keine brauchbare Lage oder Anzeige.");
            return std::nullopt;
        }
        w.M += a.g;
        moment += a.g * a.x;
    }
    // Below a gram the scales show their own noise, and the CG divides by it.
    if (!(w.M >= 1)) {
        //: %1: a gram in the units shown ("1 g", "0.04 oz").
        fehler = Einsetzen(Ue("Meldungen", "Die Waagen zeigen zusammen weniger als %1."), {einGramm(einheit)});
        return std::nullopt;
    }
    w.xCG = moment / w.M;
    for (const Auflage& a : auflagen) w.empfindlichkeit = std::max(w.empfindlichkeit, std::fabs(a.x - w.xCG) / w.M);
    return w;
}

std::optional<double> Ballast(const Waegung& w, double xZiel, double xBallast, std::string& fehler, Einheit einheit) {
    const double m = w.M * (w.xCG - xZiel) / (xZiel - xBallast);
    // Ballast at the target or beyond it, seen from the CG, cannot pull the CG there: it
    // belongs on the far side of the target.
    if (!std::isfinite(m) || m < 0) {
        fehler =
            Einsetzen(xZiel < w.xCG ? Ue("Meldungen",
                                         "Trimmblei bei %1 zieht den Schwerpunkt in die falsche "
                                         "Richtung: es gehört vor das Ziel, weiter vorn als %2")
                                    : Ue("Meldungen",
                                         "Trimmblei bei %1 zieht den Schwerpunkt in die falsche "
                                         "Richtung: es gehört hinter das Ziel, weiter hinten als %2"),
                      {Massangabe(xBallast, Groesse::Laenge, einheit), Massangabe(xZiel, Groesse::Laenge, einheit)});
        return std::nullopt;
    }
    if (m > w.M) {
        fehler = Ue("Meldungen", "Der Ballast wäre schwerer als das Modell selbst");
        return std::nullopt;
    }
    return m;
}

std::optional<double> Verschiebung(const Waegung& w, double xZiel, double m, std::string& fehler, Einheit einheit) {
    if (!(m >= 1 && m <= w.M)) {
        //: %1: a gram in the units shown ("1 g", "0.04 oz"); %2: the model's weight with its unit.
        fehler = Einsetzen(
            Ue("Meldungen", "Die Masse zum Verschieben muss mindestens %1 und höchstens das Modellgewicht (%2) sein"),
            {einGramm(einheit), Massangabe(w.M, Groesse::Gewicht, einheit)});
        return std::nullopt;
    }
    return w.M * (xZiel - w.xCG) / m;
}

}  // namespace cgplan
