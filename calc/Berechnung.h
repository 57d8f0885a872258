#pragma once
// The handbook calculation: neutral point, CG range and wing loading of a geometry.

#include "calc/ErsatzRechteck.h"
#include "calc/Fluegelzelle.h"
#include "model/Geometrie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cgplan {

/// Results of one calculation; positions in mm behind the wing's root leading edge,
/// margins in per cent of the wing's equivalent chord (a biplane's or tandem's: the combined chord).
struct Ergebnis {
    double caGes = 0;            ///< lift slope of the aircraft, 1/rad
    double RNPGes = 0;           ///< neutral point of the aircraft, mm
    double RNPP = 0;             ///< the same in % of TF.te from the equivalent chord's leading edge
    double R = 0;                ///< lever arm between wing and tail neutral points, mm
    double deda = 0;             ///< downwash factor (for a canard: 1 + the wing's upwash at it)
    double RSP = 0;              ///< CG for the desired margin, mm
    double StabRSP = 0;          ///< margin belonging to RSP, % (as the positions give it back)
    double StabGefragt = 0;      ///< the margin asked for, %, as given
    double RSP1 = 0;             ///< aft limit of the recommended range, mm
    double RSP2 = 0;             ///< forward limit of the recommended range, mm
    double Stab1 = 0;            ///< margin of RSP1, %
    double Stab2 = 0;            ///< margin of RSP2, %
    float GzuF = 0;              ///< wing loading, p/dm²
    double FHwirk = 0;           ///< area of the second surface that counts in pitch, mm² (a V-tail's F·cos²Γ)
    double dedaTF = 1;           ///< factor on the wing's lift slope: 1 − the canard's downwash on it
    double tBezug = 0;           ///< the chord margins refer to: TF.te, a biplane's or tandem's combined chord
    double xBezug = 0;           ///< its leading edge, mm
    std::optional<Zelle> zelle;  ///< a biplane's or tandem's two wings together
};

/// The wing area the wing loading and the tail volume refer to, mm²: a biplane's or tandem's both
/// wings.
inline double Tragflaeche(const Geometrie& g, const Ergebnis& e) { return e.zelle ? e.zelle->F : g.TF.F; }

/// The outcome of pressing the calculation button; the message lines and beeps
/// follow from it (see Ergebnistexte.h).
struct Rechenlauf {
    Rechenfehler fehler = Rechenfehler::Keiner;
    std::string grund;              ///< what exactly stopped it, where FehlerText alone does not say
    Ergebnis ergebnis;              ///< valid only without `fehler`
    bool instabil = false;          ///< desired margin zero or negative
    bool streckungZuKlein = false;  ///< an aspect ratio below 3 (always without a tail)
    /// A canard's lift coefficient over the wing's with the CG at RSP; below 1 the wing would
    /// stall first (nothing without a canard).
    std::optional<double> enteZuFlugel;
    bool ok() const { return fehler == Rechenfehler::Keiner; }
};

/// The message line text of a stopped calculation, "  FEHLER : ... ! "; empty when it went through.
std::string FehlerText(const Rechenlauf& lauf);

/// Reduces wing and (with BH > 0) tail and computes the neutral point, the CG for the
/// static margin `stabilitaetsmass` (per cent of the equivalent chord), the recommended range
/// and the wing loading. It stops for a planform no surface can have and for a tail that
/// does not lie behind the wing's root trailing edge or so close behind it that the
/// downwash factor leaves 0 to 1: the handbook's downwash does not hold there. A V-tail counts
/// with its laid-flat lift slope on F·cos²Γ; a canard (RH < 0, wholly ahead of the wing) by the
/// moment balance of both surfaces with the upwash and downwash of EntenWechselwirkungSchaetzen. A biplane's or
/// tandem's second wing (of span) makes a cell with the wing (ZelleRechnen): the tail acts on the cell, and margins and
/// wing loading refer to the combined chord and area. `fluegelTyp` and `hlwTyp` are the selected options; they are
/// written into the record first. The record keeps the derived surface values.
Rechenlauf Berechnung(Geometrie& g, double stabilitaetsmass, Trapeztyp fluegelTyp, Trapeztyp hlwTyp);

}  // namespace cgplan
