#include "calc/Empfehlung.h"

#include "model/Anordnung.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

namespace {

// A neutral point with the fuselage's most forward estimate: the smaller shift, never an aft one.
struct MitRumpf {
    double NP;
    double verschiebung;
    Rumpfmethode methode;
};

MitRumpf mitRumpf(double NP, double torenbeek, double gilruthWhite) {
    if (torenbeek >= 0 && gilruthWhite >= 0) return {NP, 0.0, Rumpfmethode::Ohne};
    if (torenbeek <= gilruthWhite) return {NP + torenbeek, torenbeek, Rumpfmethode::Torenbeek};
    return {NP + gilruthWhite, gilruthWhite, Rumpfmethode::GilruthWhite};
}

}  // namespace

const char* RumpfmethodeName(Rumpfmethode m) {
    switch (m) {
        case Rumpfmethode::Torenbeek: return "Torenbeek";
        case Rumpfmethode::GilruthWhite: return "Gilruth-White";
        case Rumpfmethode::Ohne: break;
    }
    return "ohne";
}

Empfehlung EmpfehlungRechnen(const Geometrie& g, const Ergebnis& e, const std::optional<Rumpfeinfluss>& rumpf,
                             const std::optional<Rumpfgrund>& rumpfGrund, const Wirbelgitterergebnis* wirbelgitter) {
    Empfehlung emp;
    emp.te = e.tBezug;
    emp.xBezug = e.xBezug;
    emp.stabilitaetsmass = e.StabGefragt;
    if (!rumpf) emp.ohneRumpf = rumpfGrund;
    // The handbook's shifts as they are; the lattice's with its own share of the wing and its own
    // lift slope, the fuselage's moment being the same.
    const MitRumpf handbuch = mitRumpf(e.RNPGes, rumpf ? rumpf->dNP : 0.0, rumpf ? rumpf->dNPGW : 0.0);
    MitRumpf basis = handbuch;
    emp.grundlage = Grundlage::Handbuch;
    emp.NPHandbuch = handbuch.NP;
    if (wirbelgitter) {
        // The fuselage sits at the first wing: its shift counts with that wing's share.
        const double anteil = wirbelgitter->anteile    ? (*wirbelgitter->anteile)[0]
                              : wirbelgitter->CLa != 0 ? wirbelgitter->CLaWing / wirbelgitter->CLa
                                                       : 1.0;
        const double gw = rumpf && wirbelgitter->CLa != 0 ? rumpf->dNPGW * e.caGes / wirbelgitter->CLa : 0.0;
        const MitRumpf gitter = mitRumpf(wirbelgitter->NP, rumpf ? rumpf->dxFluegel * anteil : 0.0, gw);
        emp.NPWirbelgitter = gitter.NP;
        emp.spanne = std::fabs(gitter.NP - handbuch.NP);
        emp.weitAuseinander = *emp.spanne > 0.05 * emp.te;
        // The neutral point further forward leaves the CG on the safe side of both.
        if (gitter.NP < handbuch.NP) {
            basis = gitter;
            emp.grundlage = Grundlage::Wirbelgitter;
        }
    }
    emp.NP = basis.NP;
    emp.rumpfverschiebung = basis.verschiebung;
    emp.rumpfmethode = basis.methode;
    // The first flight at the forward end of the range, where the model is surely stable and the
    // elevator still has authority; from there aft flight by flight.
    emp.stabErstflug = std::max(e.Stab2, emp.stabilitaetsmass);
    emp.erstflug = emp.NP - emp.te * emp.stabErstflug / 100;
    emp.RSP = emp.NP - emp.te * emp.stabilitaetsmass / 100;
    if (const Zweitfluegel* z = ZweiterFluegelMitSpannweite(g); z && z->Art == Anordnung::Tandem && e.zelle) {
        emp.ohneProzentlage = AusserhalbBeiderFluegel(g, emp.xBezug);
        // The two lifts balance about the CG: the rear wing carries the part the front wing's
        // lever leaves to it.
        const double vorn = g.TF.RNP, hinten = e.zelle->viertel2;
        if (hinten != vorn) emp.anteilHinten = 100 * (emp.erstflug - vorn) / (hinten - vorn);
    }
    emp.zweiterOhneSpannweite = g.ZweiterFluegel && g.ZweiterFluegel->G.B == 0;
    if (g.Rumpfhoehe && g.Dmax > 0 && (*g.Rumpfhoehe > 4 * g.Dmax || g.Dmax > 4 * *g.Rumpfhoehe))
        emp.hoeheUndBreite = std::pair{*g.Rumpfhoehe, g.Dmax};
    if (g.HLW.B > 0 && g.LW.Form == Leitwerksform::V) {
        const double sinG = std::sin(g.LW.Winkel * std::numbers::pi / 180);
        emp.seitenflaeche = static_cast<double>(g.HLW.F) * sinG * sinG;
    }
    return emp;
}

Beurteilung Beurteilen(const Geometrie& g, const Ergebnis& e, const Wirbelgitterergebnis* wirbelgitter) {
    Beurteilung b;
    b.rumpf = RumpfeinflussRechnen(g, e, b.rumpfGrund);
    b.empfehlung = EmpfehlungRechnen(g, e, b.rumpf, b.rumpfGrund, wirbelgitter);
    return b;
}

std::string GrundlageText(const Empfehlung& emp) {
    const bool gitter = emp.grundlage == Grundlage::Wirbelgitter;
    switch (emp.rumpfmethode) {
        case Rumpfmethode::Torenbeek:
            return gitter ? Ue("Empfehlung", "Wirbelgitter mit Rumpf (Torenbeek)")
                          : Ue("Empfehlung", "Handbuch mit Rumpf (Torenbeek)");
        case Rumpfmethode::GilruthWhite:
            return gitter ? Ue("Empfehlung", "Wirbelgitter mit Rumpf (Gilruth–White)")
                          : Ue("Empfehlung", "Handbuch mit Rumpf (Gilruth–White)");
        case Rumpfmethode::Ohne: break;
    }
    return gitter ? Ue("Empfehlung", "Wirbelgitter ohne Rumpf") : Ue("Empfehlung", "Handbuch ohne Rumpf");
}

std::string Schwerpunktangabe(double mm, Einheit einheit, char dezimal) {
    return Massangabe(mm, Groesse::Laenge, einheit, dezimal);
}

std::string EmpfehlungsText(const Empfehlung& emp, char dezimal, Einheit einheit) {
    const auto lage = [einheit, dezimal](double mm) { return Schwerpunktangabe(mm, einheit, dezimal); };
    const auto prozent = [dezimal](double wert) { return Muster(wert, "0.#", dezimal); };
    // Where the chosen margin is the range's forward one, the first flight is the aft limit too.
    std::string text =
        emp.stabErstflug > emp.stabilitaetsmass
            //: %1 and %3: positions with their unit ("85 mm", "3.35 in"); %2 and %4: static margins in
            //: per cent of the reference chord; %5: the neutral point's basis ("Wirbelgitter mit Rumpf
            //: (Gilruth–White)"); %6: that neutral point with its unit.
            ? Einsetzen(Ue("Empfehlung",
                           "Erstflug-Schwerpunkt %1 (Stabilitätsmaß %2 %), danach schrittweise nach "
                           "hinten bis höchstens %3 (%4 %) – Neutralpunkt %5 %6"),
                        {lage(emp.erstflug), prozent(emp.stabErstflug), lage(emp.RSP), prozent(emp.stabilitaetsmass),
                         GrundlageText(emp), lage(emp.NP)})
            //: %1: a position with its unit; %2: the static margin in per cent of the reference chord; %3:
            //: the neutral point's basis ("Wirbelgitter mit Rumpf (Gilruth–White)"); %4: that neutral point.
            : Einsetzen(Ue("Empfehlung",
                           "Erstflug-Schwerpunkt %1 (Stabilitätsmaß %2 %), zugleich die hinterste Lage – "
                           "Neutralpunkt %3 %4"),
                        {lage(emp.erstflug), prozent(emp.stabErstflug), GrundlageText(emp), lage(emp.NP)});
    if (emp.anteilHinten)
        //: %1: per cent of the whole lift.
        text +=
            '\n' + Einsetzen(Ue("Empfehlung", "Am Erstflug-Schwerpunkt trägt der hintere Flügel %1 % des Auftriebs."),
                             {Muster(*emp.anteilHinten, "0", dezimal)});
    if (emp.weitAuseinander && emp.spanne && emp.NPWirbelgitter)
        //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC). %2 and %3: positions with their unit.
        text += '\n' + Einsetzen(Ue("Empfehlung",
                                    "Die Verfahren liegen %1 % tE auseinander (Handbuch %2, Wirbelgitter %3): die "
                                    "Angaben stehen auf dem weiter vorn liegenden Neutralpunkt."),
                                 {Muster(100 * *emp.spanne / emp.te, "0.0", dezimal), lage(emp.NPHandbuch),
                                  lage(*emp.NPWirbelgitter)});
    if (emp.seitenflaeche)
        //: %1: an area with its unit ("2.76 dm²", "42.8 in²").
        text += '\n' + Einsetzen(Ue("Empfehlung", "V-Leitwerk: seitenwirksame Fläche F·sin²Γ = %1"),
                                 {Flaechenangabe(*emp.seitenflaeche, einheit, dezimal)});
    if (emp.hoeheUndBreite)
        //: %1 and %2: lengths with their unit.
        text += '\n' + Einsetzen(Ue("Empfehlung", "Rumpfhöhe %1 bei %2 Breite: bitte prüfen"),
                                 {Massangabe(emp.hoeheUndBreite->first, Groesse::Laenge, einheit, dezimal),
                                  Massangabe(emp.hoeheUndBreite->second, Groesse::Laenge, einheit, dezimal)});
    if (emp.zweiterOhneSpannweite)
        text += Einsetzen("\n%1", {Ue("Empfehlung", "Flügelanordnung ohne Spannweite: als Eindecker gerechnet")});
    if (emp.ohneRumpf)
        text += '\n' + Einsetzen(Ue("Empfehlung", "Ohne Rumpfeinfluss gerechnet: %1"),
                                 {RumpfgrundText(*emp.ohneRumpf, einheit)});
    return text;
}

}  // namespace cgplan
