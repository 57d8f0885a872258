/*
 * Reduces a wing's stations to one straight-tapered half: its area summed panel by panel, its tip
 * chord over its root chord, and the sweep of the line joining the root's and tip's quarter-chord
 * points.
 */
#include "calc/Trapezkennwerte.h"

#include "model/Typen.h"

#include <vector>

namespace cgplan {

std::optional<Trapezkennwerte> TrapezkennwerteVon(const Grundriss& f) {
    const std::vector<Stuetzstelle> st = Stuetzstellen(f);
    if (st.empty()) return std::nullopt;
    Trapezkennwerte k;
    // Width times the sum of both chords: halving for a trapezoid and doubling for both halves
    // cancel.
    for (std::size_t i = 0; i + 1 < st.size(); ++i) k.flaeche += (st[i + 1].s - st[i].s) * (st[i].t + st[i + 1].t);
    const Stuetzstelle &wurzel = st.front(), &spitze = st.back();
    if (!(k.flaeche > 0) || !(wurzel.t > 0) || !(spitze.s > 0)) return std::nullopt;
    k.halbspannweite = spitze.s;
    k.wurzeltiefe = wurzel.t;
    k.zuspitzung = spitze.t / wurzel.t;
    k.tanPfeilung = (spitze.x + spitze.t / 4 - wurzel.t / 4) / spitze.s;
    return k;
}

}  // namespace cgplan
