#include "calc/Berechnung.h"

#include "calc/Ente.h"
#include "calc/Fluegelzelle.h"
#include "calc/Grundrisspruefung.h"
#include "model/Anordnung.h"
#include "model/Leitwerksform.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cgplan {

namespace {

Rechenlauf abbrechen(Rechenlauf lauf, Rechenfehler fehler, std::string grund = {}) {
    lauf.fehler = fehler;
    lauf.grund = std::move(grund);
    return lauf;
}

void leitwerkEntfernen(Grundriss& hlw) {
    for (int i : {Innen, Aussen, Knick1}) hlw.t[i] = 0;
    hlw.x[Aussen] = 0;
    hlw.x[Knick1] = 0;
    // All derived values go, so that the tail column never shows an earlier tail.
    hlw.F = hlw.be = hlw.te = hlw.xe = hlw.la = hlw.ca = hlw.RNP = 0;
}

struct Abbruch {
    Rechenfehler fehler;
    std::string grund;
};

// What carries the aircraft ahead of the tail: the wing, or a biplane's or tandem's cell. A
// wing's values are its single-precision ones, exactly.
struct Traeger {
    double F, ca, NP, B, la;
    double hinterkante;  // the furthest root trailing edge
};

Traeger traeger(const Grundriss& TF, const std::optional<Zelle>& zelle, const Geometrie& g) {
    if (!zelle) return {TF.F, TF.ca, TF.RNP, TF.B, TF.la, TF.t[Innen]};
    const Zweitfluegel& z = *g.ZweiterFluegel;
    return {zelle->F, zelle->ca, zelle->NP, zelle->B, zelle->la, std::max<double>(TF.t[Innen], z.dx + z.G.t[Innen])};
}

// The tail behind the wing (flat or V): arm and downwash factor.
std::optional<Abbruch> leitwerkEinrechnen(const Geometrie& g, const Traeger& TF, Ergebnis& e) {
    const Grundriss& HLW = g.HLW;
    // The downwash estimate is one for a tail behind the wing; on top of it or ahead of it,
    // it turns negative and throws the neutral point anywhere.
    if (g.RH < TF.hinterkante) {
        // Where only a biplane's or tandem's second wing reaches past the tail, that wing is named.
        if (g.RH >= g.TF.t[Innen])
            return Abbruch{Rechenfehler::LeitwerkLage,
                           Einsetzen(Ue("Meldungen", "Leitwerk überlappt %1"), {Ue("Meldungen", "Flügel 2")})};
        return Abbruch{Rechenfehler::LeitwerkLage, {}};
    }
    e.R = g.RH - TF.NP + HLW.RNP;
    if (e.R == 0) return Abbruch{Rechenfehler::AbstandNull, {}};
    const double la = TF.la;
    const double w = std::sqrt(1 + la * la / 4);
    // (B / 4R)², written as its reciprocal; a wing without span has no downwash term.
    const double quadrat = TF.B == 0 ? 0.0 : 1 / std::pow(4 * e.R / TF.B, 2);
    e.deda = (w - 1 - quadrat) / (w + 1);
    // Outside 0 … 1 the span is too large for the arm: (B/4R)² outgrows the aspect-ratio term.
    // Both numbers are named, so that a typo in either is found.
    if (!(e.deda >= 0 && e.deda <= 1))
        return Abbruch{Rechenfehler::LeitwerkLage,
                       Einsetzen(Ue("Meldungen", "Abwind: Spannweite %1 mm zu groß für Leitwerksabstand %2 mm"),
                                 {Muster(TF.B, "0"), Muster(e.R, "0")})};
    return std::nullopt;
}

// A canard ahead of the wing: the moment balance of both surfaces, the canard in the wing's
// upwash, the wing in the canard's downwash.
std::optional<Abbruch> enteEinrechnen(const Geometrie& g, Ergebnis& e) {
    const Grundriss &TF = g.TF, &HLW = g.HLW;
    // The estimates of up- and downwash hold for a canard wholly ahead of the wing.
    if (g.RH >= 0)
        return Abbruch{Rechenfehler::LeitwerkLage,
                       Ue("Meldungen", "Ente hinter der Flügelvorderkante: eine Ente liegt vor dem Flügel")};
    if (g.RH + HLW.t[Innen] > 0)
        return Abbruch{Rechenfehler::LeitwerkLage, Ue("Meldungen", "Ente überlappt den Flügel")};
    const double xEnte = g.RH + HLW.RNP;
    e.R = TF.RNP - xEnte;
    if (e.R == 0) return Abbruch{Rechenfehler::AbstandNull, {}};
    const EntenWechselwirkung w = EntenWechselwirkungSchaetzen(TF, HLW, e.R, g.LW.Hoehe);
    e.deda = 1 + w.aufwind;
    e.dedaTF = 1 - w.abwind;
    e.FHwirk = HLW.F;
    const double q = static_cast<double>(HLW.F) / TF.F;
    const double fluegel = TF.ca * e.dedaTF, ente = q * HLW.ca * e.deda;
    e.caGes = fluegel + ente;
    if (e.caGes == 0) return Abbruch{Rechenfehler::AnstiegNull, {}};
    e.RNPGes = (fluegel * TF.RNP + ente * xEnte) / e.caGes;
    return std::nullopt;
}

// The second wing of a biplane or tandem, checked and reduced, and the cell it makes with the
// reduced first wing.
std::optional<Zelle> zweiterFluegel(Geometrie& g, Leitwerksform form, std::string& grund) {
    Zweitfluegel& z = *g.ZweiterFluegel;
    //: Flügel 2: the second wing of a biplane or tandem.
    if (auto unmoeglich = GrundrissUnmoeglich(z.G, Ue("Meldungen", "Flügel 2"), Ue("Meldungen", "Flügeltiefe"))) {
        grund = *unmoeglich;
        return std::nullopt;
    }
    if (form == Leitwerksform::Ente) {
        grund = Ue("Meldungen", "Ente mit zweitem Flügel wird nicht gerechnet");
        return std::nullopt;
    }
    if (!(std::fabs(z.dx) <= HoeheHoechstens) || !(std::fabs(z.dz) <= HoeheHoechstens)) {
        grund = Ue("Meldungen", "Lage des zweiten Flügels über 1000000 mm");
        return std::nullopt;
    }
    if (Rechenfehler f = ErsatzRechteck(z.G); f != Rechenfehler::Keiner) {
        grund = f == Rechenfehler::KeinZahlenwert ? Ue("Meldungen", "Flügel 2: Werte zu groß für die Rechnung")
                                                  : Ue("Meldungen", "Flügel 2 hat keine Fläche");
        return std::nullopt;
    }
    return ZelleRechnen(g.TF, z, grund);
}

}  // namespace

Rechenlauf Berechnung(Geometrie& g, double stabilitaetsmass, Trapeztyp fluegelTyp, Trapeztyp hlwTyp) {
    Rechenlauf lauf;
    const double StabM = stabilitaetsmass / 100;
    lauf.instabil = StabM <= 0;

    Grundriss& TF = g.TF;
    Grundriss& HLW = g.HLW;
    TF.Typ = fluegelTyp;
    //: TF: Tragflügel, the wing.
    if (auto grund = GrundrissUnmoeglich(TF, Ue("Meldungen", "TF"), Ue("Meldungen", "Flügeltiefe")))
        return abbrechen(lauf, Rechenfehler::Grundriss, *grund);
    if (HLW.B > 0) {
        Grundriss hlw = HLW;
        hlw.Typ = hlwTyp;
        //: HLW: Höhenleitwerk, the horizontal tail.
        //: HLW: Höhenleitwerk, the horizontal tail.
        const std::string flaeche = Ue("Meldungen", "HLW");
        //: HLW: Höhenleitwerk, the horizontal tail.
        const std::string tiefe = Ue("Meldungen", "HLW-Tiefe");
        if (auto grund = GrundrissUnmoeglich(hlw, flaeche, tiefe))
            return abbrechen(lauf, Rechenfehler::Grundriss, *grund);
    }
    if (Rechenfehler f = ErsatzRechteck(TF); f != Rechenfehler::Keiner) return abbrechen(lauf, f);

    Ergebnis& e = lauf.ergebnis;
    const Leitwerksform form = HLW.B > 0 ? g.LW.Form : Leitwerksform::Normal;
    std::optional<Zelle> zelle;
    // A second wing without span is none; one of negative (or no numeric) span is a mistake.
    if (g.ZweiterFluegel && !(g.ZweiterFluegel->G.B >= 0))
        return abbrechen(lauf, Rechenfehler::Grundriss,
                         Einsetzen(Ue("Meldungen", "%1: Spannweite negativ"), {Ue("Meldungen", "Flügel 2")}));
    if (ZweiterFluegelMitSpannweite(g)) {
        std::string grund;
        zelle = zweiterFluegel(g, form, grund);
        if (!zelle) return abbrechen(lauf, Rechenfehler::Grundriss, grund);
        e.zelle = zelle;
    }
    const Traeger traegerTF = traeger(TF, zelle, g);
    e.tBezug = zelle ? zelle->tBezug : TF.te;
    e.xBezug = zelle ? zelle->xBezug : TF.xe;
    if (form == Leitwerksform::V && !WinkelBrauchbar(g.LW.Winkel))
        return abbrechen(lauf, Rechenfehler::Grundriss, Ue("Meldungen", "V-Leitwerk: Winkel nicht 0 bis unter 90°"));
    // A kilometre above the wing is no model aircraft; the canard's upwash would lose all digits.
    if (HLW.B > 0 && !(std::fabs(g.LW.Hoehe) <= HoeheHoechstens))
        return abbrechen(lauf, Rechenfehler::Grundriss, Ue("Meldungen", "Leitwerkshöhe über 1000000 mm"));
    // The same bound for the distance: beyond it the CG would carry thirty digits and no margin.
    if (HLW.B > 0 && !(std::fabs(g.RH) <= HoeheHoechstens))
        return abbrechen(lauf, Rechenfehler::Grundriss, Ue("Meldungen", "Leitwerksabstand über 1000000 mm"));
    // A tandem's rear wing stabilises as a tail does: its range is a tailed aircraft's.
    const bool tandem = zelle && g.ZweiterFluegel->Art == Anordnung::Tandem;
    double m1 = HLW.B > 0 || tandem ? 0.08 : 0.04, m2 = HLW.B > 0 || tandem ? 0.16 : 0.08;
    if (HLW.B > 0) {
        HLW.Typ = hlwTyp;
        if (Rechenfehler f = ErsatzRechteck(HLW); f != Rechenfehler::Keiner) return abbrechen(lauf, f);
        const std::optional<Abbruch> stopp =
            form == Leitwerksform::Ente ? enteEinrechnen(g, e) : leitwerkEinrechnen(g, traegerTF, e);
        if (stopp) return abbrechen(lauf, stopp->fehler, stopp->grund);
    } else {
        leitwerkEntfernen(HLW);
        e.R = 0;
        e.deda = 0;
    }
    if (form != Leitwerksform::Ente) {
        // In pitch a V-tail's halves count with the square of the angle's cosine: the
        // component of their lift and of their angle of attack (NACA Report 823).
        const double cosG = form == Leitwerksform::V ? std::cos(g.LW.Winkel * PiEinfach() / 180) : 1.0;
        e.FHwirk = static_cast<double>(HLW.F) * (cosG * cosG);
        const float q = Einfach(e.FHwirk / traegerTF.F);
        const float qca = Einfach(static_cast<double>(q) * HLW.ca);
        e.caGes = traegerTF.ca + qca * e.deda;
        if (e.caGes == 0) return abbrechen(lauf, Rechenfehler::AnstiegNull);
        e.RNPGes = traegerTF.NP + q * e.R * HLW.ca / e.caGes * e.deda;
    }
    // Margins refer to the wing's equivalent chord, a cell's to the combined mean chord.
    e.RNPP = zelle ? 100 * (e.RNPGes - e.xBezug) / e.tBezug : 100 * (e.RNPGes - TF.RNP) / TF.te + 25;
    e.RSP = e.RNPGes - e.tBezug * StabM;
    e.RSP1 = e.RNPGes - e.tBezug * m1;
    e.RSP2 = e.RNPGes - e.tBezug * m2;
    e.Stab1 = 100 * m1;
    e.Stab2 = 100 * m2;
    e.StabRSP = 100 * (e.RNPGes - e.RSP) / e.tBezug;
    e.StabGefragt = stabilitaetsmass;
    e.GzuF = Einfach(g.Gew / traegerTF.F * 10000);

    for (double wert :
         {e.caGes, e.RNPGes, e.RNPP, e.R, e.deda, e.RSP, e.StabRSP, e.RSP1, e.RSP2, static_cast<double>(e.GzuF)})
        if (!std::isfinite(wert)) return abbrechen(lauf, Rechenfehler::KeinZahlenwert);
    // The calculation's own check: the CG it gives must have the margin asked for. Where the
    // digits of huge positions swallow the chord, it has not, and nothing is printed.
    if (std::fabs(e.StabRSP - 100 * StabM) > 0.001 * std::max(1.0, std::fabs(100 * StabM)))
        return abbrechen(lauf, Rechenfehler::KeinZahlenwert,
                         Einsetzen(Ue("Meldungen", "Rechnung ungenau: Stabilitätsmaß %1 % statt %2 %"),
                                   {Muster(e.StabRSP, "0.000"), Muster(100 * StabM, "0.0")}));

    lauf.streckungZuKlein = TF.la < 3 || HLW.la < 3 || (zelle && g.ZweiterFluegel->G.la < 3);
    if (form == Leitwerksform::Ente) {
        // Trimmed with the CG at RSP, the moments of both lifts about it cancel.
        const double xEnte = g.RH + HLW.RNP;
        lauf.enteZuFlugel =
            (static_cast<double>(TF.F) * (TF.RNP - e.RSP)) / (static_cast<double>(HLW.F) * (e.RSP - xEnte));
    }
    return lauf;
}

std::string FehlerText(const Rechenlauf& lauf) {
    if (lauf.grund.empty()) return Ue("Meldungen", FehlerText(lauf.fehler));
    return Einsetzen(Ue("Meldungen", "  FEHLER : %1 ! "), {lauf.grund});
}

}  // namespace cgplan
