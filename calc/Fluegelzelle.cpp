#include "calc/Fluegelzelle.h"

#include "model/Anordnung.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cgplan {

namespace {

constexpr double pi = std::numbers::pi;

// One half of a planform, stations from the root out, placed where the cell has it.
struct Haelfte {
    std::vector<Stuetzstelle> st;
    double dx, dz;

    // Leading edge and chord at `y` mm from the centreline (either half).
    std::pair<double, double> schnitt(double y) const {
        y = std::fabs(y);
        for (std::size_t i = 1; i < st.size(); ++i)
            if (y <= st[i].s || i + 1 == st.size()) {
                const double breite = st[i].s - st[i - 1].s;
                const double u = breite > 0 ? std::clamp((y - st[i - 1].s) / breite, 0.0, 1.0) : 1.0;
                return {dx + st[i - 1].x + u * (st[i].x - st[i - 1].x), st[i - 1].t + u * (st[i].t - st[i - 1].t)};
            }
        return {dx, st.front().t};
    }
};

// The velocity a straight vortex filament of unit strength from a to b induces at p, with a core of
// radius `kern` so that a point on the filament's line stays finite (as a lattice's filaments do).
Eigen::Vector3d filament(const Eigen::Vector3d& p, const Eigen::Vector3d& a, const Eigen::Vector3d& b, double kern) {
    const Eigen::Vector3d r1 = p - a, r2 = p - b, r0 = b - a;
    const double n1 = r1.norm(), n2 = r2.norm();
    if (n1 == 0 || n2 == 0) return Eigen::Vector3d::Zero();
    const Eigen::Vector3d kreuz = r1.cross(r2);
    const double nenner = kreuz.squaredNorm() + kern * kern * r0.squaredNorm();
    return kreuz * (r0.dot(r1 / n1 - r2 / n2) / (4 * pi * nenner));
}

// The downwash at p, per unit angle of attack of the surface `quelle` (lift slope `ca`, area `F`),
// from its elliptic span loading laid along its quarter-chord line and trailing straight back.
double ellipsenAbwind(const Haelfte& quelle, double B, double F, double ca, double kern, const Eigen::Vector3d& p) {
    constexpr int stuecke = 60;
    // Γ(y) = Γ0·√(1 − (2y/B)²) with the lift ρV·Γ0·πB/4 = q·S·CL, so Γ0/V = 2·S·CL/(πB).
    const double gamma0 = 2 * F * ca / (pi * B);
    const double weit = 1e4 * B;
    double w = 0;
    for (int k = 0; k < stuecke; ++k) {
        // Cosine spacing: the loading changes fastest towards the tips.
        const double ya = -B / 2 * std::cos(pi * k / stuecke), yb = -B / 2 * std::cos(pi * (k + 1) / stuecke);
        const double ym = (ya + yb) / 2;
        const double gamma = gamma0 * std::sqrt(std::max(0.0, 1 - (2 * ym / B) * (2 * ym / B)));
        const auto [xa, ta] = quelle.schnitt(ya);
        const auto [xb, tb] = quelle.schnitt(yb);
        const Eigen::Vector3d a(xa + ta / 4, ya, quelle.dz), b(xb + tb / 4, yb, quelle.dz);
        const Eigen::Vector3d v = filament(p, Eigen::Vector3d(weit, ya, quelle.dz), a, kern) + filament(p, a, b, kern) +
                                  filament(p, b, Eigen::Vector3d(weit, yb, quelle.dz), kern);
        w -= gamma * v.z();
    }
    return w;
}

// The downwash over the surface `ziel` at `anteil` of its chord, averaged over its half span with
// the local chord as weight (each strip's lift answers its own angle of attack).
double mittlererAbwind(const Haelfte& quelle, const Grundriss& q, const Haelfte& ziel, double zielB, double anteil) {
    constexpr int punkte = 24;
    const double kern = 0.05 * q.te;
    double summe = 0, gewichte = 0;
    for (int k = 0; k < punkte; ++k) {
        // Denser towards the tip, where the other wing's tip vortex may pass.
        const double theta = (k + 0.5) * pi / (2 * punkte);
        const double y = zielB / 2 * std::sin(theta), dy = zielB / 2 * std::cos(theta);
        const auto [x, t] = ziel.schnitt(y);
        const double gewicht = t * dy;
        summe += gewicht * ellipsenAbwind(quelle, q.B, q.F, q.ca, kern, Eigen::Vector3d(x + anteil * t, y, ziel.dz));
        gewichte += gewicht;
    }
    return summe / gewichte;
}

// A flat wing's aerodynamic centre lies ahead of the quarter point of its mean chord by about
// 0.065/Λ of the chord (lifting-surface theory; the vortex lattice puts it at 0.239 c at Λ = 6,
// 0.232 c at Λ = 4). Left out of the monoplane's own calculation, it counts here, where the two
// wings' points set the cell's neutral point between them.
double druckpunkt(const Grundriss& f) { return f.RNP - 0.065 * f.te / f.la; }

}  // namespace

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
    if (z.Art == Anordnung::Doppeldecker && !(std::fabs(z.dz) >= 0.05 * c.tBezug)) {
        grund = Ue("Meldungen", "Doppeldecker: die Flügel haben keinen Abstand");
        return std::nullopt;
    }
    if (z.Art == Anordnung::Tandem && !(z.dx >= TF.t[Innen])) {
        grund = Ue("Meldungen", "Tandem: der zweite Flügel liegt nicht ganz hinter dem ersten");
        return std::nullopt;
    }

    // Biplane and tandem alike: each wing in the other's flow, as M. M. Munk's biplane theory
    // takes them, both ways at once: k1 = 1 − d12·k2, k2 = 1 − d21·k1. Each wing's flow is that
    // of its elliptic span loading along its own quarter-chord line; the other wing answers it
    // at its three-quarter-chord line (Pistolesi), averaged over its span, so that a swept wing
    // meets the flow where its strips are and a wing behind meets the whole wake, not only the
    // centreline's. The rise of the downwash from quarter to three-quarter chord bends the flow
    // over a wing like camber and gives it a moment of its own.
    const Haelfte h1{Stuetzstellen(TF), 0, 0}, h2{Stuetzstellen(G), z.dx, z.dz};
    const double d12 = mittlererAbwind(h2, G, h1, TF.B, 0.75);
    const double d21 = mittlererAbwind(h1, TF, h2, G.B, 0.75);
    const double b12 = d12 - mittlererAbwind(h2, G, h1, TF.B, 0.25);
    const double b21 = d21 - mittlererAbwind(h1, TF, h2, G.B, 0.25);
    const double nenner = 1 - d12 * d21;
    if (!(nenner > 0)) {
        grund = Ue("Meldungen", "die Flügel liegen zu dicht beieinander");
        return std::nullopt;
    }
    c.faktor[0] = (1 - d12) / nenner;
    c.faktor[1] = (1 - d21) / nenner;
    // Thin-aerofoil theory: a downwash rising by Δw from quarter to three-quarter chord gives
    // Cm¼ = π/4·Δw/V, here scaled to the finite wing's lift slope.
    const double m1 = F1 * TF.te * pi / 4 * b12 * c.faktor[1] * TF.ca / (2 * pi);
    const double m2 = F2 * G.te * pi / 4 * b21 * c.faktor[0] * G.ca / (2 * pi);
    const double a1 = F1 * TF.ca * c.faktor[0], a2 = F2 * G.ca * c.faktor[1];
    if (!(a1 + a2 > 0)) {
        grund = Ue("Meldungen", "die Flügel heben sich in der Rechnung auf");
        return std::nullopt;
    }
    c.ca = (a1 + a2) / c.F;
    c.NP = (a1 * druckpunkt(TF) + a2 * (z.dx + druckpunkt(G)) - m1 - m2) / (a1 + a2);
    c.anteil[0] = a1 / (a1 + a2);
    c.anteil[1] = a2 / (a1 + a2);
    return c;
}

}  // namespace cgplan
