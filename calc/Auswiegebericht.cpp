#include "calc/Auswiegebericht.h"

#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

Auswiegebericht AuswiegenBerichten(const Geometrie& g, const Ergebnis& e, const Empfehlung& emp,
                                   const Auswiegeauftrag& auftrag, char dezimal, Einheit einheit) {
    Auswiegebericht b;
    b.waegung = Auswiegen(auftrag.auflagen, b.grund, einheit);
    if (!b.waegung) return b;
    const Waegung& w = *b.waegung;
    const auto zahl = [dezimal](double wert, const char* muster) { return Muster(wert, muster, dezimal); };
    const auto laenge = [&](double mm) { return Schwerpunktangabe(mm, einheit, dezimal); };
    const auto gewicht = [&](double gramm) { return Massangabe(gramm, Groesse::Gewicht, einheit, dezimal); };
    // A biplane's or tandem's combined chord, as the calculation's margins; the margin from the
    // neutral point the recommended CG stands on, so that the target's margin and this one agree.
    const double te = e.tBezug;
    b.stab = 100 * (emp.NP - w.xCG) / te;
    if (emp.ohneProzentlage) {
        b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "Schwerpunkt gewogen: %1"), {laenge(w.xCG)}));
    } else {
        b.CGP = 100 * (w.xCG - e.xBezug) / te;
        b.zeilen.push_back(
            //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
            Einsetzen(Ue("Auswiegen", "Schwerpunkt gewogen: %1 = %2 % tE"), {laenge(w.xCG), zahl(*b.CGP, "0.0")}));
    }
    //: %2: the neutral point with its unit; %3: what it stands on ("Wirbelgitter mit Rumpf (Gilruth–White)").
    b.zeilen.push_back(Einsetzen(b.stab < 0 ? Ue("Auswiegen",
                                                 "Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2, %3): "
                                                 "instabil, der Schwerpunkt liegt hinter dem Neutralpunkt")
                                            : Ue("Auswiegen", "Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2, %3)"),
                                 {zahl(b.stab, "0.0"), laenge(emp.NP), GrundlageText(emp)}));
    b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "Ziel: %1"), {laenge(auftrag.ziel)}));

    b.gew = w.M;
    if (!auftrag.umsetzen) {
        b.ballast = Ballast(w, auftrag.ziel, auftrag.station, b.grund, einheit);
        if (b.ballast) {
            b.zeilen.push_back(
                Einsetzen(Ue("Auswiegen", "Trimmblei bei %1: %2"), {laenge(auftrag.station), gewicht(*b.ballast)}));
            b.gew += *b.ballast;
        }
    } else if (const std::optional<double> d = Verschiebung(w, auftrag.ziel, *auftrag.umsetzen, b.grund, einheit)) {
        // Where the mass would end up, taken to start near the CG as a battery does.
        const double vorn = -g.NA, hinten = g.lR - g.NA, dort = w.xCG + *d;
        if (g.lR > 0 && (std::fabs(*d) > g.lR || dort < vorn || dort > hinten)) {
            b.grund = Einsetzen(Ue("Auswiegen",
                                   "%1 müssten um %2 wandern, bis %3: das liegt außerhalb des "
                                   "Rumpfs (%4 bis %5); eine schwerere Masse oder Trimmblei"),
                                {gewicht(*auftrag.umsetzen), laenge(*d), laenge(dort),
                                 MassZahl(vorn, Groesse::Laenge, einheit, dezimal), laenge(hinten)});
        } else {
            b.verschiebung = d;
            b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "%1 um %2 verschieben (positiv nach hinten)"),
                                         {gewicht(*auftrag.umsetzen), laenge(*d)}));
        }
    }
    if (!b.grund.empty()) b.zeilen.push_back(b.grund);
    b.GzuF = b.gew / Tragflaeche(g, e) * 10000;
    // The wing loading in the window's own unit, or in oz/ft².
    const std::string belastung =
        einheit == Einheit::Zoll
            ? zahl(InEinheit(b.GzuF, Groesse::Flaechenbelastung, einheit), "0.0") + " oz/ft²"
            //: p/dm²: pond (gram-force) per square decimetre, the models' unit of wing loading; g/dm² in English.
            : Einsetzen(Ue("Auswiegen", "%1 p/dm²"), {zahl(b.GzuF, "0.0")});
    b.zeilen.push_back(
        Einsetzen(Ue("Auswiegen", "Gewicht danach: %1, Flächenbelastung %2"), {gewicht(b.gew), belastung}));
    if (w.empfindlichkeit > EmpfindlichkeitGrenze) {
        // Per gram or per ounce of reading error.
        const double eins = AusEinheit(1, Groesse::Gewicht, einheit);
        b.zeilen.push_back(
            Einsetzen(Ue("Auswiegen", "Achtung: 1 %1 Ablesefehler verschiebt den Schwerpunkt um bis zu %2"),
                      {Einheitenzeichen(Groesse::Gewicht, einheit),
                       Massangabe(w.empfindlichkeit * eins, Groesse::Laenge, einheit, dezimal, "0.0")}));
    }
    return b;
}

}  // namespace cgplan
