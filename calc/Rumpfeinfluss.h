#pragma once
// The fuselage's share of the neutral point by Torenbeek and by Gilruth-White.

#include "calc/Berechnung.h"
#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <optional>
#include <string>

namespace cgplan {

/// How far the fuselage moves the neutral point, mm (negative: forward), by two estimates.
struct Rumpfeinfluss {
    double hoehe = 0;      ///< the fuselage height used, mm
    double dxFluegel = 0;  ///< Torenbeek: the shift of the wing–body aerodynamic centre, mm
    double anteil = 1;     ///< the wing's share of the aircraft's lift slope
    double dNP = 0;        ///< Torenbeek: the aircraft's neutral point, mm (dxFluegel · anteil)
    double dNPGW = 0;      ///< Gilruth–White: the aircraft's neutral point, mm
    double NP = 0;         ///< the handbook's neutral point with the fuselage (Torenbeek), mm
    double RSP = 0;        ///< the CG for the calculation's static margin from NP, mm
};

/// Why the fuselage's share cannot be counted, with the lengths the reason names (mm); worded
/// when it is shown, in the language and units of that moment.
struct Rumpfgrund {
    enum class Art { ZuBreit, ZuHoch, KuerzerAlsNase, HoeheNegativ, KeineFlaeche, KeinZahlenwert };
    Art art = Art::KeinZahlenwert;
    double breite = 0;  ///< ZuBreit: the fuselage's width; ZuHoch: its height
    double laenge = 0;  ///< KuerzerAlsNase: its length
    double nase = 0;    ///< KuerzerAlsNase: its length ahead of the wing
};

/// "Rumpf: Breite 501 mm über einem Drittel der Spannweite", lengths in `einheit`.
std::string RumpfgrundText(const Rumpfgrund& grund, Einheit einheit = Einheit::Millimeter);

/// The fuselage's share from a calculated geometry (`g` as Berechnung left it, `e` its result):
/// - Torenbeek (E. Torenbeek, Synthesis of Subsonic Airplane Design, App. E):
///   Δx_f = −(1.8 / CLα_wb)·b_f·h_f·l_fn / S + 0.273/(1 + λ) · b_f·c_g·(b − b_f) / (c̄·(b + 2.15·b_f)) · tan Λ¼
///   with CLα_wb = CLα_w·(1 + 2.15·b_f/b)·(S − b_f·c_root)/S + π/2·b_f²/S, c_g = S/b, λ and Λ¼
///   of the wing reduced to one straight taper; the aircraft's neutral point moves by Δx_f times
///   the wing's share of its lift slope (a canard's wing counts with its downwash factor).
/// - Gilruth–White (NACA Report 711, as D. P. Raymer, Aircraft Design, eq. 16.25):
///   Cmα_f = K_f·b_f²·L_f / (c̄·S) per degree, K_f = 0.01 − 0.063·x + 0.211·x², x = (l_fn +
///   c_root/4)/L_f within 0.1 … 0.6; the neutral point moves by −57.3·Cmα_f·c̄ / CLα.
/// b_f = Dmax, h_f = the height (Dmax without one), l_fn = NA, L_f = lR. Dmax or NA 0: no shift.
/// A biplane or tandem takes the first wing's values (the fuselage sits at it) and that wing's
/// share of the lift slope; Gilruth–White's moment and the CG refer to the combined chord.
/// Nothing, with the reason in `grund`, for a fuselage wider or higher than a third of the span
/// or shorter than its nose. The vortex lattice takes dxFluegel with its own share (CLaWing / CLa).
std::optional<Rumpfeinfluss> RumpfeinflussRechnen(const Geometrie& g, const Ergebnis& e,
                                                  std::optional<Rumpfgrund>& grund);

/// Both estimates in German lines, mm and % of the equivalent chord `te`, and a sentence on what
/// they mean and which the CG to fly counts.
std::string RumpfText(const Rumpfeinfluss& r, double te, char dezimal, Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
