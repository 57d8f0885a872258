#pragma once
// What a biplane's or tandem's calculation adds to the report, in lines.

#include "calc/Berechnung.h"
#include "calc/Wirbelgitter.h"
#include "model/Einheiten.h"

#include <string>

namespace cgplan {

/// What a biplane's or tandem's calculation adds, in German lines: the combined mean chord and
/// where its leading edge lies (the chord every margin refers to), the cell's neutral point
/// against the builders' rule of thumb (the quarter-chord points averaged by area), each wing's
/// share of the lift by the handbook and, with `wirbelgitter`, by the lattice (the tail's too),
/// and that the fuselage is counted with the first wing. Empty for a monoplane.
std::string ZellenText(const Ergebnis& e, const Wirbelgitterergebnis* wirbelgitter, char dezimal,
                       Einheit einheit = Einheit::Millimeter);

/// The same in one German line beside the window's grid: the combined chord and where the rule
/// of thumb would put the neutral point. Empty for a monoplane.
std::string ZellenZeile(const Ergebnis& e, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
