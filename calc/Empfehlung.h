#pragma once

#include "calc/Berechnung.h"
#include "calc/Rumpfeinfluss.h"
#include "calc/Wirbelgitter.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>

namespace cgplan {

/// Which neutral point the recommended CG is taken from.
enum class Grundlage { Handbuch, Wirbelgitter };

/// The one CG to fly first, mm behind the wing root's leading edge, and what it rests on.
struct Empfehlung {
    double RSP = 0;  ///< the CG for the calculation's static margin
    double NP = 0;   ///< the neutral point it is taken from
    Grundlage grundlage = Grundlage::Handbuch;
    double stabilitaetsmass = 0;           ///< per cent of the equivalent chord
    double NPHandbuch = 0;                 ///< the handbook's neutral point with the fuselage
    std::optional<double> NPWirbelgitter;  ///< the vortex lattice's with the fuselage, where it ran
    std::optional<double> spanne;          ///< both neutral points apart, mm, where both are there
    bool weitAuseinander = false;          ///< more than 5 % of the equivalent chord apart
    double te = 0;                         ///< the wing's equivalent chord (a cell's combined chord), mm
    std::optional<Rumpfgrund> ohneRumpf;   ///< why the fuselage could not be counted
    std::optional<double> seitenflaeche;   ///< a V-tail's area that counts in yaw, F·sin²Γ, mm²
};

/// The most forward of the neutral points that apply — the handbook's and, with `wirbelgitter`,
/// the vortex lattice's, each with the fuselage's share (`rumpf`; without it the neutral points
/// as they are, and `rumpfGrund` says why) — and the CG for the calculation's margin from it.
/// `g` and `e` are the calculated geometry and its result.
Empfehlung EmpfehlungRechnen(const Geometrie& g, const Ergebnis& e, const std::optional<Rumpfeinfluss>& rumpf,
                             const std::optional<Rumpfgrund>& rumpfGrund, const Wirbelgitterergebnis* wirbelgitter);

/// The fuselage's share and the recommendation of one calculation.
struct Beurteilung {
    std::optional<Rumpfeinfluss> rumpf;
    std::optional<Rumpfgrund> rumpfGrund;  ///< why there is no `rumpf`
    Empfehlung empfehlung;
};

/// RumpfeinflussRechnen, then EmpfehlungRechnen with it.
Beurteilung Beurteilen(const Geometrie& g, const Ergebnis& e, const Wirbelgitterergebnis* wirbelgitter);

/// The same with the vortex lattice run at the default mesh with the model's own tail height, as
/// the window does it with every calculation; where the lattice cannot run, the handbook alone.
/// `g` is the calculated geometry, the types and the margin those of its calculation.
Beurteilung BeurteilenMitWirbelgitter(const Geometrie& g, const Ergebnis& e, Trapeztyp fluegelTyp, Trapeztyp hlwTyp);

/// The recommendation in German sentences, one line each: the CG with its basis; where the
/// methods lie more than 5 % apart, the range to trim in; a V-tail's area in yaw; why the
/// fuselage is left out.
std::string EmpfehlungsText(const Empfehlung& emp, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
