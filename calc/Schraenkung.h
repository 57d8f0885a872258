#pragma once
// The washout a swept tailless wing needs, after Panknin.

#include "model/Geometrie.h"

#include <optional>
#include <string>

namespace cgplan {

/// What the twist of a tailless wing is calculated from: the airfoils at root and tip, the
/// design lift coefficient and the static margin.
struct Schraenkungsvorgabe {
    double cm0Wurzel = 0, cm0Spitze = 0;        ///< zero-lift moment coefficients
    double alpha0Wurzel = 0, alpha0Spitze = 0;  ///< zero-lift angles, degrees
    double CA = 0;                              ///< design lift coefficient
    double stab = 0;                            ///< static margin, per cent
};

/// The washout, positive with the tip nose-down, and the planform values it used.
struct Schraenkung {
    double gesamt = 0;        ///< aerodynamic (total) washout, degrees
    double geometrisch = 0;   ///< geometric washout, degrees: the total less the airfoils' own share
    double streckung = 0;     ///< aspect ratio B²/F
    double zuspitzung = 0;    ///< tip chord over root chord
    double pfeilung = 0;      ///< sweep of the line from root to tip quarter-chord point, degrees
    bool ausserhalb = false;  ///< more geometric washout than the formula was fitted for
};

/// Where the formula holds: the quarter-chord sweep it needs, degrees, the geometric washout it
/// was fitted for, degrees, and plausible airfoil and design values.
inline constexpr double PfeilungMindestens = 10;
inline constexpr double GeometrischHoechstens = 8;
inline constexpr double CmGrenze = 0.3;     ///< |Cm0|
inline constexpr double Alpha0Grenze = 10;  ///< |α0|, degrees
inline constexpr double CAGrenze = 1.5;     ///< 0 < CA ≤ this
inline constexpr double StabGrenze = 30;    ///< 0 ≤ margin ≤ this, per cent

/// Which of the values lies outside its plausible range, with the range; nothing when all fit.
std::optional<std::string> SchraenkungsvorgabeFalsch(const Schraenkungsvorgabe& v);

/// Panknin's twist formula for a swept tailless wing:
///   gesamt = −(K1·Cm0_root + K2·Cm0_tip − CA·σ) / (1.4·10⁻⁵ · Λ^1.43 · φ)
/// with K1 = (3 + 2λ + λ²) / (4·(1 + λ + λ²)), K2 = 1 − K1, σ the margin as a fraction, φ in
/// degrees; geometrisch = gesamt − (α0_tip − α0_root). A wing of two or three panels counts with
/// its real area and span, the taper of its tip chord to its root chord and the sweep of the
/// straight line from the root's to the tip's quarter-chord point. `modell` says whether the wing
/// flies alone: the formula holds neither with a tail nor for a biplane or tandem. Needs a tailless wing of
/// possible planform, at least 10° of quarter-chord sweep and values in their ranges; otherwise
/// nothing, with the German reason in `grund`. Beyond 8° of geometric washout the result is kept
/// and `ausserhalb` set.
std::optional<Schraenkung> SchraenkungRechnen(const Grundriss& fluegel, const Geometrie& modell,
                                              const Schraenkungsvorgabe& v, std::string& grund);

/// The result in three German lines: the planform values used, the total and the geometric
/// washout; a fourth warns where the washout lies outside the formula's range.
std::string SchraenkungsText(const Schraenkung& s, char dezimal);

}  // namespace cgplan
