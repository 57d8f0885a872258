#pragma once
// One evaluation of a geometry: what the window, its dialogs, cgplan-cli and every drawing show.

#include "calc/Berechnung.h"
#include "calc/Empfehlung.h"
#include "calc/Wirbelgitter.h"
#include "model/Geometrie.h"

#include <optional>

namespace cgplan {

/// A geometry evaluated: the handbook calculation, the vortex lattice, the fuselage's share and
/// the CG to fly. Every road shows this one result, so that a builder reads the same numbers in
/// the window, a dialog, a terminal and on paper.
struct Auswertung {
    Geometrie g;      ///< the geometry as the calculation left it (types set, surfaces reduced)
    Rechenlauf lauf;  ///< the handbook calculation; nothing below it where it stopped
    /// The lattice at the default mesh with the model's own tail height, or why there is none.
    Wirbelgitterlauf gitter;
    std::optional<Beurteilung>
        beurteilung;  ///< the fuselage and the recommendation, where the calculation went through

    bool ok() const { return lauf.ok(); }
    const Empfehlung* empfehlung() const { return beurteilung ? &beurteilung->empfehlung : nullptr; }
};

/// Evaluates `g` with the selected trapezoid types and the chosen static margin
/// (`stabilitaetsmass`, per cent of the reference chord): the calculation of "Weiter mit
/// Berechnung", the lattice at the default mesh (its own result is left out where it cannot run),
/// and from both the recommendation.
Auswertung Auswerten(const Geometrie& g, double stabilitaetsmass, Trapeztyp fluegelTyp, Trapeztyp hlwTyp);

}  // namespace cgplan
