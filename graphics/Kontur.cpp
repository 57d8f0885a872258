/*
 * Builds a surface's outline corners from its input columns and draws them into a Bildliste: the
 * plain outline, the grey kink lines, or an outline partly hidden by another surface. Every
 * outline walks the four leading-edge corners outwards, then the four trailing-edge corners back.
 * VerdeckterUmriss splits each edge of the lower outline where it crosses the upper one. It then
 * tests each piece's midpoint against the upper outline to choose dashed or solid. It always
 * leaves the line style solid when it returns.
 */
#include "graphics/Kontur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cgplan {

Kontur KonturAus(double xWurzel, double Y0, const float* t, const float* x, const float* s, int spalten) {
    Kontur k{};
    for (int i = 0; i < 4; ++i) {
        // The tail has three columns; its fourth point repeats the last leading edge with no chord.
        const int spalte = i < spalten ? i : spalten - 1;
        // Column 0 is the root, so its leading edge and station are xWurzel and Y0 themselves,
        // whatever x[0] and s[0] hold.
        k.xVorn[i] = xWurzel + (spalte == 0 ? 0.0 : x[spalte]);
        k.y[i] = Y0 + (spalte == 0 ? 0.0 : s[spalte]);
        // For spalten = 3 and i = 3, spalte is 2 and the chord is 0, so xHinten[3] equals xVorn[3]
        // and the tip closes in a single point.
        k.xHinten[i] = k.xVorn[i] + (i < spalten ? t[spalte] : 0.0);
    }
    return k;
}

void Umriss(Bildliste& bild, const Kontur& k, double spiegel) {
    bild.punkt(k.xVorn[0], k.y[0]);
    for (int i = 1; i < 4; ++i) bild.linieNach(k.xVorn[i], spiegel * k.y[i]);
    for (int i = 3; i >= 0; --i) bild.linieNach(k.xHinten[i], spiegel * k.y[i]);
    bild.linieNach(k.xVorn[0], k.y[0]);
}

void Knicklinien(Bildliste& bild, const Kontur& k, Trapeztyp typ, double spiegel) {
    // Any type ordered at or after Doppeltrapez draws the kink at column 1. Only Dreifachtrapez
    // also draws the one at column 2.
    if (typ == Trapeztyp::Dreifachtrapez)
        bild.linie(k.xVorn[2], spiegel * k.y[2], k.xHinten[2], spiegel * k.y[2], Grautext);
    if (typ >= Trapeztyp::Doppeltrapez)
        bild.linie(k.xVorn[1], spiegel * k.y[1], k.xHinten[1], spiegel * k.y[1], Grautext);
}

namespace {

struct P {
    double x, y;
};

// The outline as a closed polygon: leading edge out, trailing edge back.
std::vector<P> polygon(const Kontur& k, double spiegel) {
    std::vector<P> p;
    for (int i = 0; i < 4; ++i) p.push_back({k.xVorn[i], spiegel * k.y[i]});
    for (int i = 3; i >= 0; --i) p.push_back({k.xHinten[i], spiegel * k.y[i]});
    return p;
}

// Even-odd ray test: each edge whose ends lie on opposite sides of q.y and which crosses the
// horizontal ray to the right of q toggles drin. j starts at the last point, so the closing edge
// is counted too. The straddle test makes a.y differ from b.y, so the divisor is never zero.
bool innen(const std::vector<P>& poly, P q) {
    bool drin = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P a = poly[i], b = poly[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) drin = !drin;
    }
    return drin;
}

}  // namespace

void VerdeckterUmriss(Bildliste& bild, const Kontur& unten, const Kontur& oben, double spiegel) {
    const std::vector<P> u = polygon(unten, spiegel), o = polygon(oben, spiegel);
    for (std::size_t i = 0; i < u.size(); ++i) {
        const P a = u[i], b = u[(i + 1) % u.size()];
        // Where the edge crosses the upper outline, its visibility changes.
        std::vector<double> teile{0, 1};
        for (std::size_t j = 0; j < o.size(); ++j) {
            const P c = o[j], d = o[(j + 1) % o.size()];
            // A zero value means the two edges are parallel; they are skipped, so a collinear
            // overlap adds no split point.
            const double nenner = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
            if (nenner == 0) continue;
            // s is the crossing's place along a→b and r its place along c→d. For a=(0,0), b=(2,0),
            // c=(1,−1), d=(1,1): nenner = 4, s = 2/4 = 0.5 and r = 2/4 = 0.5.
            const double s = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / nenner;
            const double r = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / nenner;
            // s stays strictly inside because 0 and 1 are already split points; r is closed, so a
            // crossing exactly at a corner of the upper outline still counts.
            if (s > 0 && s < 1 && r >= 0 && r <= 1) teile.push_back(s);
        }
        std::sort(teile.begin(), teile.end());
        for (std::size_t k = 0; k + 1 < teile.size(); ++k) {
            const double s1 = teile[k], s2 = teile[k + 1];
            // Two crossings at the same s give a piece of zero length, which is not drawn.
            if (s2 - s1 <= 0) continue;
            // Between two neighbouring crossings a piece lies wholly inside or wholly outside the
            // upper outline, so its midpoint decides for all of it.
            const double m = (s1 + s2) / 2;
            bild.setzeLinienart(innen(o, {a.x + m * (b.x - a.x), a.y + m * (b.y - a.y)}) ? Linienart::Gestrichelt
                                                                                         : Linienart::Durchgezogen);
            bild.linie(a.x + s1 * (b.x - a.x), a.y + s1 * (b.y - a.y), a.x + s2 * (b.x - a.x), a.y + s2 * (b.y - a.y),
                       Schwarz);
        }
    }
    // Resets the style so that drawing after this call is not dashed.
    bild.setzeLinienart(Linienart::Durchgezogen);
}

}  // namespace cgplan
