#pragma once
// The vortex-lattice second opinion on the neutral point and the lift distribution.

#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cgplan {

/// How finely the planforms are divided into panels.
enum class Netz { Grob, Normal, Fein };

/// One point of a spanwise lift distribution: station s (mm from the root) and the local
/// lift coefficient times the local chord over the wing's mean chord, per unit lift
/// coefficient of the whole aircraft.
struct Verteilungspunkt {
    double s;
    double ccl;
};

/// The second opinion on the neutral point: a vortex-lattice analysis of the flat planforms.
/// Positions in mm behind the wing's root leading edge, per cents of the wing's equivalent
/// chord `te` from its leading edge `xe` (as the result grid shows its own; a biplane's or
/// tandem's combined mean chord).
struct Wirbelgitterergebnis {
    double NP = 0;            ///< neutral point of the aircraft, mm
    double NPP = 0;           ///< the same in % of te
    double CLa = 0;           ///< lift slope of the aircraft per radian, on the wing area
    double NPWing = 0;        ///< neutral point of the wing alone, mm
    double CLaWing = 0;       ///< lift slope of the wing alone per radian
    double deda = 0;          ///< factor on the tail's own lift that the analysis implies (0 without tail)
    double RSP = 0;           ///< CG for the desired static margin by this neutral point, mm
    double dNP = 0;           ///< NP minus the handbook's neutral point, mm
    double dNPP = 0;          ///< the same in % of te
    double z = 0;             ///< height of the tail above the wing plane, mm
    int panels = 0;           ///< panels of one half of wing and tail
    double RNPGes = 0;        ///< the handbook's neutral point, for comparison, mm
    double caGes = 0;         ///< the handbook's lift slope of the aircraft
    double dedaHandbuch = 0;  ///< the handbook's downwash factor
    bool ente = false;        ///< a canard: the lattice has no up- or downwash factor of its own to show
    double RSPHandbuch = 0;   ///< the handbook's CG for the margin, mm
    double te = 0, xe = 0;    ///< the wing's equivalent chord and its leading edge, mm
    /// Where another mesh puts the neutral point when it disagrees by more than 1 % of the
    /// chord (the result is then uncertain), that mesh, and what makes the planform hard.
    std::optional<double> NPAnderesNetz;
    const char* anderesNetz = "";
    std::string schwierigkeit;
    std::vector<Verteilungspunkt> verteilungTF, verteilungHLW;
    /// A biplane's or tandem's second wing: its distribution, and each surface's share of the
    /// aircraft's lift (first wing, second wing, tail). Nothing of either for a monoplane.
    std::vector<Verteilungspunkt> verteilungZweit;
    std::optional<std::array<double, 3>> anteile;
};

/// Either a result or the German message that says why there is none.
struct Wirbelgitterlauf {
    std::optional<Wirbelgitterergebnis> ergebnis;
    std::string meldung;
};

/// Analyses wing and tail of `g` with the types of the selected options (the handbook
/// calculation runs on a copy for the comparison), the static margin `stabilitaetsmass`
/// (per cent), the tail `z` mm above the wing plane and mesh `netz`.
/// Flat plates, incompressible flow, small angles; the wake trails straight back along x.
/// The neutral point is checked against a second mesh (see Unsicherheit).
Wirbelgitterlauf WirbelgitterRechnen(const Geometrie& g, Trapeztyp fluegelTyp, Trapeztyp hlwTyp,
                                     double stabilitaetsmass, double z, Netz netz);

/// One German sentence on the difference of the two neutral points and which CG is the safe
/// one (the one from the neutral point further forward).
std::string Vergleichssatz(const Wirbelgitterergebnis& r, char dezimal, Einheit einheit = Einheit::Millimeter);

/// The German sentence that a result is uncertain, because another mesh puts the neutral
/// point elsewhere, and why; empty for a result both meshes agree on.
std::string Unsicherheit(const Wirbelgitterergebnis& r, char dezimal, Einheit einheit = Einheit::Millimeter);

/// The mesh's German name ("grob", "normal", "fein").
const char* NetzName(Netz netz);

}  // namespace cgplan
