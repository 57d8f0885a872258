#include "calc/Leitwerksauslegung.h"

#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace cgplan {

double Leitwerksvolumen(const Geometrie& g, const Ergebnis& e) {
    if (!(g.HLW.B > 0) || !(Tragflaeche(g, e) > 0) || !(e.tBezug > 0)) return 0;
    // The area that counts in pitch: a V-tail's F·cos²Γ; the arm is a canard's distance ahead. A
    // biplane's or tandem's both wings and combined chord.
    return e.FHwirk * e.R / (Tragflaeche(g, e) * e.tBezug);
}

Geometrie LeitwerkSkaliert(Geometrie g, double k) {
    const float w = static_cast<float>(std::sqrt(k));
    Grundriss& f = g.HLW;
    f.B *= w;
    for (int i = 0; i < 4; ++i) {
        f.t[i] *= w;
        f.x[i] *= w;
        f.s[i] *= w;
    }
    return g;
}

namespace {

// Bisection on a monotonic neutral point between two parameters; 60 halvings reach the double's
// resolution, each a calculation of well under a microsecond.
std::optional<double> nullstelle(const std::function<std::optional<double>(double)>& abweichung, double a, double b) {
    std::optional<double> fa = abweichung(a), fb = abweichung(b);
    if (!fa || !fb || (*fa > 0) == (*fb > 0)) return std::nullopt;
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        const std::optional<double> fm = abweichung(m);
        if (!fm) return std::nullopt;
        if ((*fm > 0) == (*fa > 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

}  // namespace

std::optional<Leitwerksgroesse> LeitwerkAuslegen(const Geometrie& eingabe, double xCG, double stabilitaetsmass,
                                                 Auslegung art, std::string& fehler, char dezimal, Einheit einheit) {
    const auto laenge = [&](double mm) { return Massangabe(mm, Groesse::Laenge, einheit, dezimal); };
    Geometrie g = eingabe;
    const Trapeztyp typTF = g.TF.Typ, typHLW = g.HLW.Typ;
    const Rechenlauf jetzt = Berechnung(g, 0, typTF, typHLW);
    if (!jetzt.ok()) {
        fehler = FehlerText(jetzt);
        return std::nullopt;
    }
    if (!(g.HLW.B > 0)) {
        fehler = Ue("Meldungen", "Ohne Leitwerk gibt es nichts auszulegen.");
        return std::nullopt;
    }
    const double te = jetzt.ergebnis.tBezug;
    // Without a tail the wing's (or the cell's) own neutral point.
    const double ohne = jetzt.ergebnis.zelle ? jetzt.ergebnis.zelle->NP : static_cast<double>(g.TF.RNP);
    const double ziel = xCG + stabilitaetsmass / 100 * te;  // the neutral point asked for
    const auto neutralpunkt = [&](double p) -> std::optional<double> {
        Geometrie v = art == Auslegung::Flaeche ? LeitwerkSkaliert(eingabe, p) : eingabe;
        if (art == Auslegung::Hebelarm) v.RH = p;
        const Rechenlauf l = Berechnung(v, 0, typTF, typHLW);
        return l.ok() ? std::optional(l.ergebnis.RNPGes) : std::nullopt;
    };
    // The neutral point without a tail is the wing's own: the most forward one any tail gives,
    // and the most aft one any canard gives (a canard moves it forward).
    const bool ente = g.LW.Form == Leitwerksform::Ente;
    if (ente ? ziel >= ohne : ziel <= ohne) {
        fehler = Einsetzen(ente ? Ue("Meldungen",
                                     "Keine Ente erreicht das: ohne Ente liegt der Neutralpunkt am weitesten hinten, "
                                     "bei %1 (Stabilitätsmaß dort %2 %).")
                                : Ue("Meldungen",
                                     "Kein Leitwerk erreicht das: ohne Leitwerk liegt der Neutralpunkt am weitesten "
                                     "vorn, bei %1 (Stabilitätsmaß dort %2 %)."),
                           {laenge(ohne), Muster(100 * (ohne - xCG) / te, "0.0", dezimal)});
        return std::nullopt;
    }
    // Parameter ranges: the area from a hundredth to ten thousand times, the arm from the
    // shortest the handbook holds for (a tail behind the wing root's trailing edge and far
    // enough behind it for the downwash; a canard's trailing edge ahead of the wing) to a
    // hundred wing chords.
    const Zweitfluegel* zweiter = jetzt.ergebnis.zelle ? &*g.ZweiterFluegel : nullptr;
    const double kuerzester = ente      ? -g.HLW.t[Innen]
                              : zweiter ? std::max<double>(g.TF.t[Innen], zweiter->dx + zweiter->G.t[Innen])
                                        : g.TF.t[Innen];
    const double richtung = ente ? -1.0 : 1.0;
    double von = art == Auslegung::Flaeche ? 1e-2 : kuerzester;
    // A canard grows up to where its root's trailing edge reaches the wing.
    const double groessteEnte = g.HLW.t[Innen] > 0 ? std::pow(-g.RH / g.HLW.t[Innen], 2) * (1 - 1e-9) : 1e4;
    const double bis =
        art == Auslegung::Flaeche ? (ente ? std::min(1e4, groessteEnte) : 1e4) : kuerzester + richtung * 100 * te;
    for (double schritt = te / 64; art == Auslegung::Hebelarm && !neutralpunkt(von) && richtung * (bis - von) > 0;
         schritt *= 2)
        von = richtung > 0 ? std::min(bis, kuerzester + schritt) : std::max(bis, kuerzester - schritt);
    std::optional<double> p = nullstelle(
        [&](double x) -> std::optional<double> {
            const std::optional<double> np = neutralpunkt(x);
            return np ? std::optional(*np - ziel) : std::nullopt;
        },
        von, bis);
    if (!p) {
        const std::optional<double> weitest = neutralpunkt(bis), nahest = neutralpunkt(von);
        if (art == Auslegung::Flaeche)
            fehler = Einsetzen(ente ? Ue("Meldungen",
                                         "Keine Entenfläche erreicht das: auch die größte, die vor dem Flügel Platz "
                                         "hat, bringt den Neutralpunkt nur bis %1.")
                                    : Ue("Meldungen",
                                         "Keine Leitwerksfläche erreicht das: auch das Zehntausendfache bringt den "
                                         "Neutralpunkt nur bis %1."),
                               {laenge(weitest.value_or(0))});
        else
            fehler = Einsetzen(
                Ue("Meldungen",
                   "Kein Hebelarm erreicht das: vom kürzesten, für den die Rechnung gilt, bis zu "
                   "hundert Flügeltiefen liegt der Neutralpunkt bei %1 bis %2."),
                {MassZahl(nahest.value_or(0), Groesse::Laenge, einheit, dezimal), laenge(weitest.value_or(0))});
        return std::nullopt;
    }
    Leitwerksgroesse r;
    r.faktor = art == Auslegung::Flaeche ? *p : 1.0;
    Geometrie neu = art == Auslegung::Flaeche ? LeitwerkSkaliert(eingabe, *p) : eingabe;
    if (art == Auslegung::Hebelarm) neu.RH = *p;
    const Rechenlauf nachher = Berechnung(neu, 0, typTF, typHLW);
    r.RH = neu.RH;
    r.FHLW = neu.HLW.F / 10000.0;
    r.NP = nachher.ergebnis.RNPGes;
    r.stab = 100 * (r.NP - xCG) / te;
    r.VH = Leitwerksvolumen(g, jetzt.ergebnis);
    r.VHNeu = Leitwerksvolumen(neu, nachher.ergebnis);
    return r;
}

std::vector<std::string> AuslegungsText(const Geometrie& g, const Leitwerksgroesse& r, Auslegung art, double xCG,
                                        char dezimal, Einheit einheit) {
    const auto zahl = [dezimal](double wert, const char* muster) { return Muster(wert, muster, dezimal); };
    const auto laenge = [&](double mm, const char* muster) {
        return Massangabe(mm, Groesse::Laenge, einheit, dezimal, muster);
    };
    const bool ente = g.LW.Form == Leitwerksform::Ente;
    std::vector<std::string> zeilen;
    zeilen.push_back(
        ente ? Einsetzen(Ue("Meldungen",
                            "Entenvolumen jetzt: %1. Anders als beim Höhenleitwerk gibt es dafür keinen "
                            "Richtwert: je größer die Ente, desto weiter vorn liegt der Neutralpunkt, "
                            "weil sie einen Teil des Auftriebs trägt; was zählt, ist das Stabilitätsmaß."),
                         {zahl(r.VH, "0.00")})
             : Einsetzen(Ue("Meldungen", "Leitwerksvolumen jetzt: %1 (Modelle meist %2 bis %3, Kunstflug bis %4)"),
                         {zahl(r.VH, "0.00"), zahl(0.35, "0.00"), zahl(0.6, "0.0"), zahl(0.7, "0.0")}));
    if (art == Auslegung::Flaeche)
        zeilen.push_back(Einsetzen(ente ? Ue("Meldungen", "Entenfläche mal %1: %2, alle Maße mal %3")
                                        : Ue("Meldungen", "Leitwerksfläche mal %1: %2, alle Maße mal %3"),
                                   {zahl(r.faktor, "0.000"), Flaechenangabe(r.FHLW * 10000, einheit, dezimal),
                                    zahl(std::sqrt(r.faktor), "0.000")}));
    else if (ente)
        //: TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
        zeilen.push_back(Einsetzen(Ue("Meldungen", "Abstand VK Ente / VK TF: %1"), {laenge(-r.RH, "0.0")}));
    else if (g.LW.Form == Leitwerksform::V)
        //: TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE). V-LW: V-Leitwerk, the V-tail.
        zeilen.push_back(Einsetzen(Ue("Meldungen", "Abstand VK TF / VK V-LW: %1"), {laenge(r.RH, "0.0")}));
    else
        //: HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
        zeilen.push_back(Einsetzen(Ue("Meldungen", "Abstand VK TF / VK HLW: %1"), {laenge(r.RH, "0.0")}));
    zeilen.push_back(
        Einsetzen(ente ? Ue("Meldungen", "Entenvolumen danach: %1") : Ue("Meldungen", "Leitwerksvolumen danach: %1"),
                  {zahl(r.VHNeu, "0.00")}));
    zeilen.push_back(Einsetzen(Ue("Meldungen", "Neutralpunkt danach: %1, Stabilitätsmaß bei %2: %3 %"),
                               {laenge(r.NP, "0.0"), laenge(xCG, "0"), zahl(r.stab, "0.00")}));
    return zeilen;
}

}  // namespace cgplan
