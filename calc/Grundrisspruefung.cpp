#include "calc/Grundrisspruefung.h"

#include "model/Typen.h"

#include <vector>

namespace cgplan {

namespace {

// The input column captions of a surface's stations, root to tip.
std::vector<std::string> spalten(std::int16_t typ) {
    switch (typ) {
        case 2: return {"Innen", "Knick", "Außen"};
        case 3: return {"Innen", "Knick 1", "Knick 2", "Außen"};
        default: return {"Innen", "Außen"};
    }
}

}  // namespace

std::optional<std::string> GrundrissUnmoeglich(const Grundriss& f, const char* flaeche, const char* tiefe) {
    const std::string name = std::string(flaeche) + ": ";
    // Short enough for the message line.
    if (f.B < 0) return name + "Spannweite negativ";
    const std::vector<Stuetzstelle> st = Stuetzstellen(f);
    const std::vector<std::string> titel = spalten(f.Typ);
    if (st.size() != titel.size()) return std::nullopt;  // no panels at all: the area check says so
    for (std::size_t i = 0; i < st.size(); ++i)
        if (st[i].t < 0) return name + tiefe + " " + titel[i] + " negativ";
    // The kinks lie between the root and the tip, from the inside out.
    for (std::size_t i = 1; i + 1 < st.size(); ++i) {
        const std::string knick = name + "s " + titel[i];
        if (st[i].s < 0) return knick + " negativ";
        if (st[i].s < st[i - 1].s) return knick + " kleiner als " + titel[i - 1];
        if (st[i].s > st.back().s) return knick + " > halbe Spannweite";
    }
    return std::nullopt;
}

}  // namespace cgplan
