#pragma once
// The CG to fly: where to balance for the first flight, how far aft to trim afterwards, and the
// neutral point both stand on.

#include "calc/Berechnung.h"
#include "calc/Rumpfeinfluss.h"
#include "calc/Wirbelgitter.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>
#include <utility>

namespace cgplan {

/// Which neutral point the recommendation stands on.
enum class Grundlage { Handbuch, Wirbelgitter };

/// Which estimate of the fuselage's share moved that neutral point: none where no fuselage is
/// counted or neither estimate moves it forward.
enum class Rumpfmethode { Ohne, Torenbeek, GilruthWhite };

/// The method's name in files and JSON: "Torenbeek", "Gilruth-White", "ohne".
const char* RumpfmethodeName(Rumpfmethode m);

/// The CG to fly, positions mm behind the wing root's leading edge, margins per cent of the
/// reference chord `te` (a biplane's or tandem's combined chord).
struct Empfehlung {
    double erstflug = 0;          ///< the first-flight CG: the forward end of the range
    double stabErstflug = 0;      ///< its margin: the range's forward one, or the chosen one where larger
    double RSP = 0;               ///< the aft limit: the CG at the chosen margin
    double stabilitaetsmass = 0;  ///< the chosen margin
    double NP = 0;                ///< the neutral point both stand on: the most forward estimate
    Grundlage grundlage = Grundlage::Handbuch;
    Rumpfmethode rumpfmethode = Rumpfmethode::Ohne;
    double rumpfverschiebung = 0;          ///< the fuselage's shift counted in NP, mm, never above 0
    double NPHandbuch = 0;                 ///< the handbook's neutral point with its most forward fuselage shift
    std::optional<double> NPWirbelgitter;  ///< the lattice's likewise, where it ran
    std::optional<double> spanne;          ///< both apart, mm, where both are there
    bool weitAuseinander = false;          ///< more than 5 % of the reference chord apart
    double te = 0;                         ///< the reference chord, mm
    double xBezug = 0;                     ///< its leading edge, mm
    /// A tandem whose combined chord's leading edge lies outside both wings: no position is given
    /// as a percentage of that chord.
    bool ohneProzentlage = false;
    /// A tandem: the rear wing's share of the lift with the CG at `erstflug`, per cent.
    std::optional<double> anteilHinten;
    std::optional<Rumpfgrund> ohneRumpf;  ///< why the fuselage could not be counted
    std::optional<double> seitenflaeche;  ///< a V-tail's area that counts in yaw, F·sin²Γ, mm²
    bool zweiterOhneSpannweite = false;   ///< a second wing of no span: calculated as a monoplane
    /// A fuselage height given that differs from the width by more than a factor of 4: height and
    /// width, mm, for a word of caution (a typing slip of ten moves the CG).
    std::optional<std::pair<double, double>> hoeheUndBreite;
};

/// The neutral point to stand on: the most forward of the handbook's and (with `wirbelgitter`) the
/// lattice's, each moved by the fuselage's most forward estimate (the smaller of Torenbeek's and
/// Gilruth–White's shifts, and never aft: a shift above 0 counts as 0); the first-flight CG at the
/// forward end of the calculation's range (16 % with a tail, canard or tandem, 8 % without) or at
/// the chosen margin where that is larger; the aft limit at the chosen margin. `g` and `e` are the
/// calculated geometry and its result, `rumpf` the fuselage's share (nothing, with `rumpfGrund`
/// saying why, where it cannot be counted).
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

/// What the neutral point stands on, in German words: "Wirbelgitter mit Rumpf (Gilruth–White)",
/// "Handbuch ohne Rumpf".
std::string GrundlageText(const Empfehlung& emp);

/// A position for a sentence in the units shown: whole millimetres, or inches with two decimals,
/// the same for every CG of one output.
std::string Schwerpunktangabe(double mm, Einheit einheit, char dezimal);

/// The recommendation in German sentences, one line each: the first-flight CG and the aft limit
/// with their margins and the neutral point they stand on; a tandem's rear wing's share of the
/// lift there; where the methods lie more than 5 % apart, that they do; a V-tail's area in yaw;
/// a second wing of no span calculated as a monoplane; a fuselage height far from its width; why
/// the fuselage is left out.
std::string EmpfehlungsText(const Empfehlung& emp, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
