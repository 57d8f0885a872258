/*
 * Names and parses the second wing's arrangement, picks the second wing only when it has span, and
 * combines both wings into one area-weighted reference chord. It also tests whether a chordwise
 * position lies outside both wings.
 */
#include "model/Anordnung.h"

#include "model/Typen.h"

#include <algorithm>

namespace cgplan {

// Every value other than Tandem is named Doppeldecker.
const char* AnordnungName(Anordnung art) { return art == Anordnung::Tandem ? "Tandem" : "Doppeldecker"; }

std::optional<Anordnung> AnordnungAus(std::string_view name) {
    for (Anordnung a : {Anordnung::Doppeldecker, Anordnung::Tandem})
        if (name == AnordnungName(a)) return a;
    return std::nullopt;
}

const Zweitfluegel* ZweiterFluegelMitSpannweite(const Geometrie& g) {
    // !(B > 0) also rejects a NaN span, not only zero or negative.
    if (!g.ZweiterFluegel || !(g.ZweiterFluegel->G.B > 0)) return nullptr;
    return &*g.ZweiterFluegel;
}

std::optional<Bezugsfluegel> BezugsfluegelVon(const Grundriss& TF, const Zweitfluegel& z) {
    const double F1 = TF.F, F2 = z.G.F;
    // Like the span test, this rejects zero, negative and NaN areas alike.
    if (!(F1 > 0) || !(F2 > 0)) return std::nullopt;
    Bezugsfluegel b;
    b.F = F1 + F2;
    // Example: F1 = 30, te1 = 200, F2 = 10, te2 = 160 gives t = (6000 + 1600) / 40 = 190.
    b.t = (F1 * TF.te + F2 * z.G.te) / b.F;
    // The second wing's equivalent leading edge is shifted by dx into the first wing's frame
    // before averaging.
    b.x = (F1 * TF.xe + F2 * (z.dx + z.G.xe)) / b.F;
    b.b = std::max(TF.be, z.G.be);
    return b;
}

bool AusserhalbBeiderFluegel(const Geometrie& g, double x) {
    const Zweitfluegel* z = ZweiterFluegelMitSpannweite(g);
    // Without a second wing of span the answer is false: a monoplane position is never outside
    // both wings.
    if (!z) return false;
    // From the most forward leading edge to the furthest trailing edge of the planform: its edges
    // are straight between the stations.
    const auto ueber = [x](const Grundriss& f, double dx) {
        const std::vector<Stuetzstelle> st = Stuetzstellen(f);
        if (st.empty()) return false;
        double vorn = st.front().x, hinten = st.front().x + st.front().t;
        for (const Stuetzstelle& s : st) {
            vorn = std::min(vorn, s.x);
            hinten = std::max(hinten, s.x + s.t);
        }
        return x >= dx + vorn && x <= dx + hinten;
    };
    return !ueber(g.TF, 0) && !ueber(z->G, z->dx);
}

}  // namespace cgplan
