#include "calc/Rumpfeinfluss.h"

#include "calc/Trapezkennwerte.h"
#include "model/Einheiten.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

namespace {

// Raymer's fig. 16.14 as a parabola: the fuselage's pitching-moment factor per degree over
// where the wing's quarter chord sits along the fuselage.
double gilruthWhiteFaktor(double x) {
    x = std::clamp(x, 0.1, 0.6);
    return 0.01 - 0.063 * x + 0.211 * x * x;
}

}  // namespace

std::string RumpfgrundText(const Rumpfgrund& grund, Einheit einheit) {
    const auto laenge = [einheit](double mm) { return MassZahl(mm, Groesse::Laenge, einheit); };
    switch (grund.art) {
        case Rumpfgrund::Art::ZuBreit:
            return MitEinheitenwoertern(
                Einsetzen(Ue("Meldungen", "Rumpf: Breite %1 mm über einem Drittel der Spannweite"),
                          {laenge(grund.breite)}),
                einheit);
        case Rumpfgrund::Art::ZuHoch:
            return Einsetzen(Ue("Meldungen", "Rumpf: Höhe %1 über einem Drittel der Spannweite"),
                             {Massangabe(grund.breite, Groesse::Laenge, einheit)});
        case Rumpfgrund::Art::KuerzerAlsNase:
            return MitEinheitenwoertern(Einsetzen(Ue("Meldungen", "Rumpf: Länge %1 mm kürzer als die Nase %2 mm"),
                                                  {laenge(grund.laenge), laenge(grund.nase)}),
                                        einheit);
        case Rumpfgrund::Art::HoeheNegativ: return Ue("Meldungen", "Rumpf: Höhe negativ");
        case Rumpfgrund::Art::KeineFlaeche: return Ue("Meldungen", "Der Flügel hat keine Fläche.");
        case Rumpfgrund::Art::KeinZahlenwert: break;
    }
    return Ue("Meldungen", "Rumpf: kein Zahlenwert");
}

std::optional<Rumpfeinfluss> RumpfeinflussRechnen(const Geometrie& g, const Ergebnis& e,
                                                  std::optional<Rumpfgrund>& grund) {
    const Grundriss& TF = g.TF;
    Rumpfeinfluss r;
    r.hoehe = g.RumpfhoeheOderBreite();
    // The fuselage sits at the first wing: a biplane's or tandem's shift is that wing's, with its
    // share of the aircraft's lift slope.
    r.anteil = e.caGes == 0 ? 1.0 : e.zelle ? e.zelle->ca * e.zelle->anteil[0] / e.caGes : TF.ca * e.dedaTF / e.caGes;
    r.NP = e.RNPGes;
    r.RSP = e.RSP;
    const double bf = g.Dmax, hf = r.hoehe, lfn = g.NA, Lf = g.lR;
    const double b = TF.B, S = TF.F, c = TF.te;
    // Gilruth–White's moment counts on the area and chord the lift slope and the margin refer to.
    const double SBezug = Tragflaeche(g, e), cBezug = e.tBezug;
    if (bf == 0 || lfn == 0) return r;
    // Both estimates are fitted to fuselages much narrower than the span, and to a nose that
    // belongs to the fuselage.
    if (!(bf > 0 && 3 * bf <= b)) {
        grund = Rumpfgrund{Rumpfgrund::Art::ZuBreit, bf, 0, 0};
        return std::nullopt;
    }
    if (!(lfn > 0 && Lf >= lfn)) {
        grund = Rumpfgrund{Rumpfgrund::Art::KuerzerAlsNase, 0, Lf, lfn};
        return std::nullopt;
    }
    if (!(hf >= 0)) {
        grund = Rumpfgrund{Rumpfgrund::Art::HoeheNegativ};
        return std::nullopt;
    }
    // A height typed ten times too large moves the neutral point metres forward.
    if (!(3 * hf <= b)) {
        grund = Rumpfgrund{Rumpfgrund::Art::ZuHoch, hf, 0, 0};
        return std::nullopt;
    }
    const std::optional<Trapezkennwerte> k = TrapezkennwerteVon(TF);
    if (!k || !(S > 0) || !(c > 0) || e.caGes == 0) {
        grund = Rumpfgrund{Rumpfgrund::Art::KeineFlaeche};
        return std::nullopt;
    }
    const double wurzel = k->wurzeltiefe;
    const double caWB = TF.ca * (1 + 2.15 * bf / b) * (S - bf * wurzel) / S + std::numbers::pi / 2 * bf * bf / S;
    const double cg = S / b;
    r.dxFluegel = -(1.8 / caWB) * bf * hf * lfn / S +
                  0.273 / (1 + k->zuspitzung) * bf * cg * (b - bf) / (c * (b + 2.15 * bf)) * k->tanPfeilung;
    r.dNP = r.dxFluegel * r.anteil;
    const double cmAlpha = gilruthWhiteFaktor((lfn + wurzel / 4) / Lf) * bf * bf * Lf / (cBezug * SBezug);
    r.dNPGW = -(180 / std::numbers::pi) * cmAlpha * cBezug / e.caGes;
    r.NP = e.RNPGes + r.dNP;
    r.RSP = r.NP - cBezug * e.StabRSP / 100;
    if (!std::isfinite(r.dNP) || !std::isfinite(r.dNPGW) || !std::isfinite(r.RSP)) {
        grund = Rumpfgrund{Rumpfgrund::Art::KeinZahlenwert};
        return std::nullopt;
    }
    return r;
}

std::string RumpfText(const Rumpfeinfluss& r, double te, char dezimal, Einheit einheit) {
    const auto prozent = [&](double d) { return Muster(te != 0 ? 100 * d / te : 0.0, "0.0", dezimal); };
    const auto mm = [&](double d) { return MassZahl(d, Groesse::Laenge, einheit, dezimal, "0.0"); };
    //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).
    return MitEinheitenwoertern(
        Einsetzen(Ue("Rumpfeinfluss",
                     "Torenbeek: Neutralpunkt %1 mm (%2 % tE)\n"
                     "Gilruth–White: Neutralpunkt %3 mm (%4 % tE)\n"
                     "Ein Rumpf verschiebt den Neutralpunkt nach vorn, ein dicker mit langer Nase "
                     "am meisten. Die zwei Schätzungen zeigen, wie genau sich das sagen lässt; der "
                     "Erstflug-Schwerpunkt rechnet mit der, die ihn weiter nach vorn legt, und nie mit "
                     "einer Verschiebung nach hinten."),
                  {mm(r.dNP), prozent(r.dNP), mm(r.dNPGW), prozent(r.dNPGW)}),
        einheit);
}

}  // namespace cgplan
