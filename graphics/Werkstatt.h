#pragma once
// The workshop drawing of the whole aircraft, in mm at full size.

#include "model/Einheiten.h"
#include "model/Geometrie.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cgplan {

/// A point of the workshop drawing, mm: x along the fuselage axis behind the wing's root
/// leading edge, y along the span (positive to the right wing).
struct Punkt2 {
    double x, y;
};

using Strecke2 = std::array<Punkt2, 2>;

/// A small front view beside the aircraft: lines in (span, height) mm from its centre, height
/// upwards, already reduced; each writer turns "up" into its own direction.
struct Frontansicht {
    Punkt2 mitte{0, 0};            ///< where the wing's centre line lies in the drawing
    std::vector<Strecke2> linien;  ///< (span, height) pairs
    std::string text;              ///< its caption, UTF-8, written below the wing's line; "%1" is its scale
    double teil = 4;               ///< how many times smaller than the rest of the drawing it is drawn
};

/// A caption in the drawing: the point it stands beside, towards the fuselage axis (mm), and
/// what it says (UTF-8), "%1" standing for the scale the part it names has on the output.
struct Beschriftung {
    Punkt2 ort;
    std::string text;
    double teil = 1;  ///< how many times smaller than the rest of the drawing that part is drawn
};

/// A caption as an output at `massstab` (1 for full size, 25 for 1:25) shows it: the part drawn
/// `teil` times smaller there stands at 1:(massstab·teil).
std::string ImMassstab(const std::string& text, double teil, double massstab);

/// The whole aircraft seen from above at 1:1, for drawings that leave the program: both
/// halves of wing and tail as closed outlines, their kink chords, the equivalent rectangles,
/// the fuselage outline and the marks of the CG and the neutral point.
struct Werkstattzeichnung {
    std::vector<std::vector<Punkt2>> kontur;         ///< closed outlines of wing and tail
    std::vector<Strecke2> knicke;                    ///< kink chords of both halves
    std::vector<std::array<Punkt2, 4>> ersatz;       ///< equivalent rectangles over both halves
    std::vector<Punkt2> rumpf;                       ///< closed outline: nose, sides, tail end
    std::optional<Punkt2> schwerpunkt;               ///< the CG for the margin, after a calculation
    std::optional<Punkt2> neutralpunkt;              ///< the neutral point of the calculation
    std::optional<Punkt2> neutralpunktWirbelgitter;  ///< the vortex-lattice neutral point, when asked
    std::optional<Punkt2> empfohlen;                 ///< the first-flight CG, after a calculation
    std::optional<Punkt2> hinten;                    ///< the aft limit to trim to, after a calculation
    /// A V-tail: one half laid flat at true size for cutting (also in `kontur`), its caption
    /// and a front view with its angle.
    std::vector<Beschriftung> texte;
    std::optional<Frontansicht> vorn;
    Punkt2 min{0, 0}, max{0, 0};  ///< bounding box of everything above
    /// The CG to fly in words (UTF-8), one sentence a line, written below the drawing.
    std::vector<std::string> empfehlung;
};

/// The marks of a calculated drawing, mm behind the wing's root leading edge.
struct Marken {
    std::optional<double> RSP;             ///< the CG for the margin
    std::optional<double> NP;              ///< the calculation's neutral point
    std::optional<double> NPWirbelgitter;  ///< the vortex-lattice neutral point
    std::optional<double> empfohlen;       ///< the first-flight CG
    std::optional<double> hinten;          ///< the aft limit
};

/// The drawing of `g` as the record holds it after a calculation (types set, equivalent
/// rectangles derived), with the marks where they are known; `ersatz` adds the equivalent
/// rectangles. A V-tail is drawn from above (stations times cos Γ) and once more laid flat, one
/// half at true size below the wing's tip, with a front view beside the aircraft; a canard lies
/// ahead of the wing at its (negative) RH. A tandem's second wing lies at its place behind the first,
/// a biplane's lower wing beside the aircraft so that both can be cut, each with its name; with
/// `ersatz` the wings' combined chord stands for the first wing's rectangle. The names say
/// lengths in `einheit`; the drawing itself is in mm.
Werkstattzeichnung WerkstattZeichnen(const Geometrie& g, const Marken& marken, bool ersatz,
                                     Einheit einheit = Einheit::Millimeter);

}  // namespace cgplan
