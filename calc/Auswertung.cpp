/*
 * Runs the handbook calculation on a copy. Only where that succeeds does it run the lattice on the
 * input geometry, then judges both.
 */
#include "calc/Auswertung.h"

namespace cgplan {

Auswertung Auswerten(const Geometrie& g, double stabilitaetsmass, Trapeztyp fluegelTyp, Trapeztyp hlwTyp) {
    Auswertung a{g, {}, {}, std::nullopt};
    a.lauf = Berechnung(a.g, stabilitaetsmass, fluegelTyp, hlwTyp);
    if (!a.lauf.ok()) return a;
    a.gitter = WirbelgitterRechnen(g, fluegelTyp, hlwTyp, stabilitaetsmass, g.LW.Hoehe, Netz::Normal);
    // Without a lattice result, null is passed.
    a.beurteilung = Beurteilen(a.g, a.lauf.ergebnis, a.gitter.ergebnis ? &*a.gitter.ergebnis : nullptr);
    return a;
}

}  // namespace cgplan
