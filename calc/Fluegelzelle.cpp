#include "calc/Fluegelzelle.h"

#include "calc/Ente.h"
#include "model/Anordnung.h"
#include "model/Uebersetzung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

std::optional<Zelle> ZelleRechnen(const Grundriss& TF, const Zweitfluegel& z, std::string& grund) {
    const Grundriss& G = z.G;
    Zelle c;
    const double F1 = TF.F, F2 = G.F;
    const std::optional<Bezugsfluegel> bezug = BezugsfluegelVon(TF, z);
    if (!bezug) {
        grund = Ue("Meldungen", "Flügel 2 hat keine Fläche");
        return std::nullopt;
    }
    c.F = bezug->F;
    c.B = std::max(TF.B, G.B);
    c.la = c.B * c.B / c.F;
    c.tBezug = bezug->t;
    c.xBezug = bezug->x;
    c.viertel2 = z.dx + G.RNP;
    c.NPFlaechenmittel = (F1 * TF.RNP + F2 * c.viertel2) / c.F;

    // Biplane and tandem alike: each wing in the other's horseshoe, its angle of attack taken at its
    // three-quarter-chord point (Pistolesi), where a flat plate's lift answers a varying downwash;
    // the difference to the quarter-chord point bends the flow over its chord like camber and
    // gives it a moment of its own. k1 = 1 − d12·k2, k2 = 1 − d21·k1.
    const double x1 = TF.xe, x2 = z.dx + G.xe;
    const auto abwind = [](const Grundriss& quelle, double xQuelle, double vorne, double tiefe, double hoehe,
                           double anteil) { return HufeisenAbwind(quelle, vorne + anteil * tiefe - xQuelle, hoehe); };
    if (z.Art == Anordnung::Doppeldecker && !(std::fabs(z.dz) >= 0.05 * c.tBezug)) {
        grund = Ue("Meldungen", "Doppeldecker: die Flügel haben keinen Abstand");
        return std::nullopt;
    }
    if (z.Art == Anordnung::Tandem && !(z.dx >= TF.t[Innen])) {
        grund = Ue("Meldungen", "Tandem: der zweite Flügel liegt nicht ganz hinter dem ersten");
        return std::nullopt;
    }
    const double d12 = abwind(G, c.viertel2, x1, TF.te, -z.dz, 0.75);
    const double d21 = abwind(TF, TF.RNP, x2, G.te, z.dz, 0.75);
    const double b12 = d12 - abwind(G, c.viertel2, x1, TF.te, -z.dz, 0.25);
    const double b21 = d21 - abwind(TF, TF.RNP, x2, G.te, z.dz, 0.25);
    const double nenner = 1 - d12 * d21;
    if (!(nenner > 0)) {
        grund = Ue("Meldungen", "die Flügel liegen zu dicht beieinander");
        return std::nullopt;
    }
    c.faktor[0] = (1 - d12) / nenner;
    c.faktor[1] = (1 - d21) / nenner;
    // Thin-aerofoil theory: a downwash rising by Δw from quarter to three-quarter chord gives
    // Cm¼ = π/4·Δw/V, here scaled to the finite wing's lift slope.
    constexpr double pi = std::numbers::pi;
    const double m1 = F1 * TF.te * pi / 4 * b12 * c.faktor[1] * TF.ca / (2 * pi);
    const double m2 = F2 * G.te * pi / 4 * b21 * c.faktor[0] * G.ca / (2 * pi);
    const double a1 = F1 * TF.ca * c.faktor[0], a2 = F2 * G.ca * c.faktor[1];
    if (!(a1 + a2 > 0)) {
        grund = Ue("Meldungen", "die Flügel heben sich in der Rechnung auf");
        return std::nullopt;
    }
    c.ca = (a1 + a2) / c.F;
    c.NP = (a1 * TF.RNP + a2 * c.viertel2 - m1 - m2) / (a1 + a2);
    c.anteil[0] = a1 / (a1 + a2);
    c.anteil[1] = a2 / (a1 + a2);
    return c;
}

}  // namespace cgplan
