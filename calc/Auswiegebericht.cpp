#include "calc/Auswiegebericht.h"

#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

Auswiegebericht AuswiegenBerichten(const Geometrie& g, const Ergebnis& e, const Auswiegeauftrag& auftrag,
                                   char dezimal) {
    Auswiegebericht b;
    b.waegung = Auswiegen(auftrag.auflagen, b.grund);
    if (!b.waegung) return b;
    const Waegung& w = *b.waegung;
    const auto zahl = [dezimal](double wert, const char* muster) { return Muster(wert, muster, dezimal); };
    // A biplane's or tandem's combined chord, as the calculation's margins.
    const double te = e.tBezug;
    b.CGP = 100 * (w.xCG - e.xBezug) / te;
    b.stab = 100 * (e.RNPGes - w.xCG) / te;
    b.zeilen.push_back(
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        Einsetzen(Ue("Auswiegen", "Schwerpunkt gewogen: %1 mm = %2 % tE"), {zahl(w.xCG, "0"), zahl(b.CGP, "0.0")}));
    b.zeilen.push_back(Einsetzen(b.stab < 0 ? Ue("Auswiegen",
                                                 "Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2 mm): "
                                                 "instabil, der Schwerpunkt liegt hinter dem Neutralpunkt")
                                            : Ue("Auswiegen", "Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2 mm)"),
                                 {zahl(b.stab, "0.0"), zahl(e.RNPGes, "0")}));
    b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "Ziel: %1 mm"), {zahl(auftrag.ziel, "0")}));

    b.gew = w.M;
    if (!auftrag.umsetzen) {
        b.ballast = Ballast(w, auftrag.ziel, auftrag.station, b.grund);
        if (b.ballast) {
            b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "Trimmblei bei %1 mm: %2 g"),
                                         {zahl(auftrag.station, "0"), zahl(*b.ballast, "0")}));
            b.gew += *b.ballast;
        }
    } else if (const std::optional<double> d = Verschiebung(w, auftrag.ziel, *auftrag.umsetzen, b.grund)) {
        // Where the mass would end up, taken to start near the CG as a battery does.
        const double vorn = -g.NA, hinten = g.lR - g.NA, dort = w.xCG + *d;
        if (g.lR > 0 && (std::fabs(*d) > g.lR || dort < vorn || dort > hinten)) {
            b.grund = Einsetzen(
                Ue("Auswiegen",
                   "%1 g müssten um %2 mm wandern, bis %3 mm: das liegt außerhalb des "
                   "Rumpfs (%4 bis %5 mm); eine schwerere Masse oder Trimmblei"),
                {zahl(*auftrag.umsetzen, "0"), zahl(*d, "0"), zahl(dort, "0"), zahl(vorn, "0"), zahl(hinten, "0")});
        } else {
            b.verschiebung = d;
            b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "%1 g um %2 mm verschieben (positiv nach hinten)"),
                                         {zahl(*auftrag.umsetzen, "0"), zahl(*d, "0")}));
        }
    }
    if (!b.grund.empty()) b.zeilen.push_back(b.grund);
    b.GzuF = b.gew / Tragflaeche(g, e) * 10000;
    //: p/dm²: pond (gram-force) per square decimetre, the models' unit of wing loading; g/dm² in English.
    b.zeilen.push_back(Einsetzen(Ue("Auswiegen", "Gewicht danach: %1 g, Flächenbelastung %2 p/dm²"),
                                 {zahl(b.gew, "0"), zahl(b.GzuF, "0.0")}));
    if (w.empfindlichkeit > EmpfindlichkeitGrenze)
        b.zeilen.push_back(
            Einsetzen(Ue("Auswiegen", "Achtung: 1 g Ablesefehler verschiebt den Schwerpunkt um bis zu %1 mm"),
                      {zahl(w.empfindlichkeit, "0.0")}));
    return b;
}

}  // namespace cgplan
