#include "model/Anordnung.h"

namespace cgplan {

const char* AnordnungName(Anordnung art) { return art == Anordnung::Tandem ? "Tandem" : "Doppeldecker"; }

std::optional<Anordnung> AnordnungAus(std::string_view name) {
    for (Anordnung a : {Anordnung::Doppeldecker, Anordnung::Tandem})
        if (name == AnordnungName(a)) return a;
    return std::nullopt;
}

const Zweitfluegel* ZweiterFluegelMitSpannweite(const Geometrie& g) {
    if (!g.ZweiterFluegel || !(g.ZweiterFluegel->G.B > 0)) return nullptr;
    return &*g.ZweiterFluegel;
}

}  // namespace cgplan
