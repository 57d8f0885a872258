/*
 * Estimates how a canard and the wing change each other's angle of attack: HufeisenAbwind models a
 * surface as one horseshoe vortex, FlaechenanteilInnen integrates a planform's chord over its
 * span, and EntenWechselwirkungSchaetzen combines them into the canard's upwash and the wing's
 * downwash.
 */
#include "calc/Ente.h"

#include "model/Typen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

double FlaechenanteilInnen(const Grundriss& f, double halbeBreite) {
    const std::vector<Stuetzstelle> st = Stuetzstellen(f);
    double innen = 0, ganz = 0;
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
        const Stuetzstelle& a = st[k];
        const Stuetzstelle& b = st[k + 1];
        const double breite = b.s - a.s;
        // Skips stations of equal or reversed span position, and NaN widths, so the interpolation
        // below never divides by zero.
        if (!(breite > 0)) continue;
        ganz += breite * (a.t + b.t) / 2;
        // Clamping means a segment wholly outside the half-width adds nothing, and one wholly
        // inside adds its full trapezoid.
        const double ende = std::clamp(halbeBreite, a.s, b.s);
        const double tEnde = a.t + (b.t - a.t) * (ende - a.s) / breite;
        innen += (ende - a.s) * (a.t + tEnde) / 2;
    }
    return ganz > 0 ? innen / ganz : 0.0;
}

double HufeisenAbwind(const Grundriss& f, double hinter, double hoehe) {
    constexpr double pi = std::numbers::pi;
    // The surface's horseshoe: Γ = V·S·CL / (2b'), so per unit angle Γ/V = S·a / (2b').
    const double b = pi / 4 * f.B;
    const double halb = b / 2;
    const double gamma = f.F * f.ca / (2 * b);
    const double x = hinter, h = hoehe;
    const double r2 = x * x + h * h, r = std::sqrt(r2);
    // The bound vortex: downwash behind it, upwash ahead; the two trailing legs: downwash.
    const double gebunden = b / (4 * pi * r) / std::sqrt(r2 + halb * halb) * (x / r);
    const double d2 = halb * halb + h * h, d = std::sqrt(d2);
    const double schenkel = 2 / (4 * pi * d) * (1 + x / std::sqrt(x * x + d2)) * (halb / d);
    return gamma * (gebunden + schenkel);
}

EntenWechselwirkung EntenWechselwirkungSchaetzen(const Grundriss& TF, const Grundriss& Ente, double abstand,
                                                 double hoehe) {
    constexpr double pi = std::numbers::pi;
    EntenWechselwirkung w;
    // The canard lies ahead, so `hinter` is negative; the negation turns the returned upwash into
    // a positive ε_u.
    w.aufwind = -HufeisenAbwind(TF, -abstand, hoehe);

    const double anteil = FlaechenanteilInnen(TF, pi / 4 * Ente.B / 2);
    w.abwind = 2 * Ente.ca * (1 + w.aufwind) / (pi * Ente.la) * anteil;
    return w;
}

}  // namespace cgplan
