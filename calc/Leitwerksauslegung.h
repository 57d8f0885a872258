#pragma once
// Tail sizing: the tail volume, and the area or arm that gives a static margin.

#include "calc/Berechnung.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cgplan {

/// The horizontal tail volume coefficient V_H = S_H·l_H / (S_W·t_E) of a calculated geometry:
/// tail and wing areas, the arm between their quarter-chord points of the equivalent chords
/// (the calculation's R) and the equivalent wing chord. 0 without a tail.
double Leitwerksvolumen(const Geometrie& g, const Ergebnis& e);

/// What a tail is sized by: its area (every length scaled by √k, so planform shape and aspect
/// ratio stay) or its arm RH.
enum class Auslegung { Flaeche, Hebelarm };

/// A tail sized for a static margin at a CG.
struct Leitwerksgroesse {
    double faktor = 1;  ///< area factor k (Flaeche), 1 otherwise
    double RH = 0;      ///< wing root leading edge to tail root leading edge, mm
    double FHLW = 0;    ///< tail area, dm²
    double NP = 0;      ///< the new neutral point, mm
    double stab = 0;    ///< the static margin at the CG, % of the equivalent wing chord
    double VH = 0;      ///< tail volume before
    double VHNeu = 0;   ///< tail volume after
};

/// The tail area factor or arm that gives the static margin `stabilitaetsmass` (%) at the CG
/// `xCG` (mm behind the wing root's leading edge), by the handbook calculation itself, so that
/// applying it and calculating again gives that margin. `g` holds the selected types. Nothing,
/// with the reason (German) and the limit, where no tail of that kind reaches it: no tail at
/// all gives the most forward neutral point (the wing's own), and an arm cannot put the tail
/// onto the wing. Numbers in the reason with the decimal separator `dezimal`.
std::optional<Leitwerksgroesse> LeitwerkAuslegen(const Geometrie& g, double xCG, double stabilitaetsmass, Auslegung art,
                                                 std::string& fehler, char dezimal = '.',
                                                 Einheit einheit = Einheit::Millimeter);

/// The sizing in words, as the dialog and cgplan-cli size-tail show it: the volume before, with
/// the range models use for a tail (a canard's volume has no such range: the larger it is, the
/// further forward the neutral point, and the margin is what counts), what to change (the area
/// factor, or the distance as the window's field takes it: a canard's typed positive ahead), the
/// volume and the neutral point afterwards with the margin at `xCG`.
std::vector<std::string> AuslegungsText(const Geometrie& g, const Leitwerksgroesse& r, Auslegung art, double xCG,
                                        char dezimal, Einheit einheit = Einheit::Millimeter);

/// The geometry with every length of the tail scaled by √k, its area by k.
Geometrie LeitwerkSkaliert(Geometrie g, double k);

}  // namespace cgplan
