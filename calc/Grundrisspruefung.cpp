#include "calc/Grundrisspruefung.h"

#include "model/Typen.h"
#include "model/Uebersetzung.h"

#include <vector>

namespace cgplan {

namespace {

// The input column captions of a surface's stations, root to tip.
std::vector<std::string> spalten(Trapeztyp typ) {
    switch (typ) {
        case Trapeztyp::Doppeltrapez:
            return {Ue("Meldungen", "Innen"), Ue("Meldungen", "Knick"), Ue("Meldungen", "Außen")};
        case Trapeztyp::Dreifachtrapez:
            return {Ue("Meldungen", "Innen"), Ue("Meldungen", "Knick 1"), Ue("Meldungen", "Knick 2"),
                    Ue("Meldungen", "Außen")};
        default: return {Ue("Meldungen", "Innen"), Ue("Meldungen", "Außen")};
    }
}

}  // namespace

std::optional<std::string> GrundrissUnmoeglich(const Grundriss& f, const std::string& flaeche,
                                               const std::string& tiefe) {
    // Short enough for the message line.
    if (f.B < 0) return Einsetzen(Ue("Meldungen", "%1: Spannweite negativ"), {flaeche});
    const std::vector<Stuetzstelle> st = Stuetzstellen(f);
    const std::vector<std::string> titel = spalten(f.Typ);
    if (st.size() != titel.size()) return std::nullopt;  // no panels at all: the area check says so
    for (std::size_t i = 0; i < st.size(); ++i)
        if (st[i].t < 0) return Einsetzen(Ue("Meldungen", "%1: %2 %3 negativ"), {flaeche, tiefe, titel[i]});
    // The kinks lie between the root and the tip, from the inside out.
    for (std::size_t i = 1; i + 1 < st.size(); ++i) {
        if (st[i].s < 0) return Einsetzen(Ue("Meldungen", "%1: s %2 negativ"), {flaeche, titel[i]});
        if (st[i].s < st[i - 1].s)
            return Einsetzen(Ue("Meldungen", "%1: s %2 kleiner als %3"), {flaeche, titel[i], titel[i - 1]});
        if (st[i].s > st.back().s)
            return Einsetzen(Ue("Meldungen", "%1: s %2 > halbe Spannweite"), {flaeche, titel[i]});
    }
    return std::nullopt;
}

}  // namespace cgplan
