#pragma once
// The CG of a model standing on two or three scales, and the ballast that moves it.

#include "model/Einheiten.h"

#include <optional>
#include <span>
#include <string>

namespace cgplan {

/// One support of a model standing on scales: where it touches, mm behind the wing root's
/// leading edge (negative ahead of it), and what its scale reads, g.
struct Auflage {
    double x = 0;
    double g = 0;
};

/// What the scales say about the model.
struct Waegung {
    double M = 0;                ///< total mass, g
    double xCG = 0;              ///< CG, mm behind the wing root's leading edge
    double empfindlichkeit = 0;  ///< largest CG shift per gram of reading error on one scale, mm/g
};

/// The CG from two or three supports: x = Σ mᵢ·xᵢ / Σ mᵢ, and how far one gram of reading
/// error on the worst scale moves it, |xᵢ − x| / M. Nothing, with the reason (German), for
/// fewer than two supports, a reading below 0, less than a gram in all or numbers beyond any
/// model.
std::optional<Waegung> Auswiegen(std::span<const Auflage> auflagen, std::string& fehler,
                                 Einheit einheit = Einheit::Millimeter);

/// One gram of reading error moving the CG by more than this, mm, is worth a warning.
inline constexpr double EmpfindlichkeitGrenze = 1.0;

/// Trim ballast at `xBallast` that moves the CG to `xZiel` (mm): m = M·(x − xZiel)/(xZiel − xBallast),
/// g. Nothing, with the reason, where the station lies on the wrong side of the target (or on
/// it; the reason names the side that works) or the ballast would weigh more than the model
/// itself.
std::optional<double> Ballast(const Waegung& w, double xZiel, double xBallast, std::string& fehler,
                              Einheit einheit = Einheit::Millimeter);

/// How far a mass `m` (g) already in the model, a battery, must move to put the CG at `xZiel`:
/// d = M·(xZiel − x)/m, mm, positive rearwards. Nothing, with the reason, for a mass below a
/// gram or above the model's (the limits said in `einheit`).
std::optional<double> Verschiebung(const Waegung& w, double xZiel, double m, std::string& fehler,
                                   Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
