#pragma once
// Checks that every number of a recorded picture is finite and in range.

#include "graphics/Bildliste.h"

#include <cmath>
#include <initializer_list>

namespace cgplan::pruefen {

/// Every number of the recording (scale, coordinates, radii, angles) is finite and within the
/// range the drawing promises.
inline bool BildEndlich(const Bildliste& bild) {
    const auto gut = [](std::initializer_list<double> werte) {
        for (double w : werte)
            if (!std::isfinite(w) || std::fabs(w) > Zeichengrenze) return false;
        return true;
    };
    struct Besucher {
        decltype(gut)& g;
        bool operator()(const Punkt& p) const { return g({p.x, p.y}); }
        bool operator()(const Linie& l) const { return g({l.x1, l.y1, l.x2, l.y2}); }
        bool operator()(const Rechteck& r) const { return g({r.x1, r.y1, r.x2, r.y2}); }
        bool operator()(const Kreis& k) const { return g({k.x, k.y, k.radius}); }
        bool operator()(const Bogen& b) const { return g({b.x, b.y, b.halbachseX, b.halbachseY, b.start, b.ende}); }
    };
    const Massstab& m = bild.massstab();
    if (!gut({m.links, m.oben, m.rechts, m.unten})) return false;
    for (const Befehl& b : bild.befehle())
        if (!std::visit(Besucher{gut}, b)) return false;
    return true;
}

}  // namespace cgplan::pruefen
