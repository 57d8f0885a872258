#pragma once
// The planform drawing of the window in half and overall view.

#include "graphics/Bildliste.h"
#include "model/Anordnung.h"
#include "model/Geometrie.h"
#include "model/Typen.h"

#include <cstdint>
#include <optional>

namespace cgplan {

/// Outer size of the picture area in twips (1/1440 inch); the half view's proportions follow from it.
inline constexpr int BildBreiteTwips = 5532;
inline constexpr int BildHoeheTwips = 7092;

/// Origin of the drawing, kept between calls: nose at X0, fuselage axis at Y0 (mm).
struct Zeichenlage {
    double X0 = 0;
    double Y0 = 0;
};

/// The view of the window's picture: one half from the fuselage axis down, or both halves;
/// "keine" (before anything was shown, and any other code) keeps the previous scale.
enum class Ansicht : std::int16_t { Keine = 0, Halb = 1, Gesamt = 2 };

/// A biplane's or tandem's second wing as drawn: its stations (root, kinks, tip; unused ones repeat
/// the tip), its root leading edge `dx` behind the wing's, and whether it lies below the wing.
struct ZweitUmriss {
    Trapeztyp typ{};
    float t[4] = {}, x[4] = {}, s[4] = {};
    float dx = 0;
    bool unten = false;
};

/// What the planform drawing reads: the switch, the stored span and fuselage values and
/// the planform as it stands in the input columns (root, kinks, tip; unused columns repeat
/// the tip). Column 0 is the root with offset and station 0.
struct GrundrissDaten {
    bool grafikAn = false;
    float B = 0, lR = 0, NA = 0, RH = 0;
    Trapeztyp typTF{}, typHLW{};
    float tTF[4] = {}, xTF[4] = {}, sTF[4] = {};
    float tHLW[3] = {}, xHLW[3] = {}, sHLW[3] = {};
    double bildBreite = BildBreiteTwips, bildHoehe = BildHoeheTwips;  ///< outer size of the picture, twips
    /// A canard lies ahead of the wing: the picture moves back so that it stays in sight.
    bool ente = false;
    /// A second wing (of span) from the record; a lower one is dashed where the wing hides it.
    std::optional<ZweitUmriss> zweiter;
};

/// What the drawing reads: span, fuselage and types from the record, the planform from the
/// texts of the input columns (by the number rule), as they stand on screen. The graphics
/// switch is left off. A V-tail is drawn as seen from above: its stations times cos Γ.
GrundrissDaten GrundrissAusSpalten(const Geometrie& g, const Spaltentexte& tf, const Spaltentexte& hlw);

/// Draws axis and outlines in half view or overall view; any other
/// view keeps the previous scale and Y0. Returns false when the graphics switch is off:
/// then nothing is drawn and the picture is to be hidden.
bool GrundrissZeichnen(Ansicht modus, const GrundrissDaten& d, Bildliste& bild, Zeichenlage& lage);

/// What the overlay reads besides the drawing's origin.
struct UeberlagerungDaten {
    bool grafikAn = false;
    bool ersatzAn = false;
    float beTF = 0, teTF = 0, xeTF = 0, FTF = 0;
    float beHLW = 0, teHLW = 0, xeHLW = 0;
    double RSP = 0;
    double NA = 0, Dmax = 0, lR = 0, RH = 0;
    float Pi = 3.14159265f;
    /// A biplane's or tandem's combined chord: drawn instead of the wing's equivalent rectangle.
    std::optional<Bezugsfluegel> bezug;
};

/// The overlay's values from the record, the CG position and π; both switches off. A V-tail's
/// equivalent span is the one seen from above.
UeberlagerungDaten UeberlagerungAus(const Geometrie& g, double RSP, float pi);

/// Equivalent rectangles (with the switch), CG marker (after a calculation), nose arc and
/// fuselage sides on top of the planform; the overall view draws the rectangles over both halves.
/// Returns false when the graphics switch is off and nothing was drawn.
bool RumpfErsatzZeichnen(Ansicht modus, const UeberlagerungDaten& d, Bildliste& bild, const Zeichenlage& lage);

/// The CG the scales found, `xCG` (mm behind the wing's root leading edge), as a dark green
/// diamond on the fuselage axis of the overlay `d`, and the trim ballast's station, where one
/// is given, as a dark green triangle pointing down at it. Drawn while the weighing is open.
void WaegungMarkenZeichnen(double xCG, std::optional<double> xBallast, const UeberlagerungDaten& d, Bildliste& bild,
                           const Zeichenlage& lage);

/// The vortex-lattice neutral point `NP` (mm behind the wing's root leading edge) as an open
/// blue ring with its cross outside it, on the fuselage axis of the overlay `d`; the CG marker
/// is drawn again on top, so that it stays in sight where the ring lies over it. Drawn only
/// where the comparison is open.
void NeutralpunktMarkeZeichnen(double NP, const UeberlagerungDaten& d, Bildliste& bild, const Zeichenlage& lage);

/// The first-flight CG `x` (mm behind the wing's root leading edge) as a red open triangle
/// pointing up at the fuselage axis from below, beside the calculated CG's dot; with `hinten`
/// the aft limit as a red bar of the triangle's height.
void EmpfehlungMarkeZeichnen(double x, std::optional<double> hinten, const UeberlagerungDaten& d, Bildliste& bild,
                             const Zeichenlage& lage);

/// What the window's picture holds after "Grafikdarstellung" and every display switch: the
/// planform, the overlay, and while their dialogs are open the vortex-lattice neutral point and
/// the weighing's marks.
struct Fensterbild {
    GrundrissDaten planform;
    UeberlagerungDaten ueberlagerung;
    std::optional<double> NPWirbelgitter;  ///< mm, while the comparison shows one
    std::optional<double> xGewogen;        ///< the weighed CG, mm, while the weighing shows one
    std::optional<double> xBallast;        ///< its ballast station, mm
    std::optional<double> xEmpfohlen;      ///< the first-flight CG, mm, after a calculation
    std::optional<double> xHinten;         ///< the aft limit, mm, after a calculation
};

/// What FensterbildZeichnen drew.
struct Fensterbildstand {
    bool grundriss = false;      ///< the planform (the graphics switch was on)
    bool ueberlagerung = false;  ///< the overlay, and with it the marks
};

/// The window's picture in view `modus`: GrundrissZeichnen, then
/// RumpfErsatzZeichnen and the marks on top. The window and cgplan-cli's picture "as the
/// window" both draw through it.
Fensterbildstand FensterbildZeichnen(Ansicht modus, const Fensterbild& f, Bildliste& bild, Zeichenlage& lage);

}  // namespace cgplan
