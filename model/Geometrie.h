#pragma once
// The geometry record: what the builder entered and what the files store.

#include <cstdint>
#include <optional>

namespace cgplan {

/// The planform of a surface; its value is the record's 16-bit code and the index of the
/// surface's option button.
enum class Trapeztyp : std::int16_t { Rechteck, Einfachtrapez, Doppeltrapez, Dreifachtrapez };

/// How many straight-tapered panels a half of the surface has, 0 for the rectangle: kink k
/// (0 or 1) is in use from k + 2 panels on, and the tip is the input column of that number.
constexpr int Trapeze(Trapeztyp typ) { return static_cast<int>(typ); }

/// One lifting surface (wing or horizontal tail), half span described from the root.
/// Station index of t, x, s: 0 root, 1 tip, 2 first kink, 3 second kink.
/// Lengths in mm, area in mm²; the field widths are those the calculation rounds to.
struct Grundriss {
    float B = 0;                ///< span tip to tip, mm
    float F = 0;                ///< area of both halves, mm² (derived)
    float t[4] = {0, 0, 0, 0};  ///< chord per station, mm
    float be = 0;               ///< equivalent span, mm (derived)
    float te = 0;               ///< equivalent chord, mm (derived)
    float xe = 0;               ///< leading edge of the equivalent chord, mm (derived)
    float x[4] = {0, 0, 0, 0};  ///< leading-edge position per station, mm
    float s[4] = {0, 0, 0, 0};  ///< spanwise position per station, mm; s[0], s[1] unused
    float RNP = 0;              ///< own neutral point behind the root leading edge, mm (derived)
    float la = 0;               ///< aspect ratio (derived)
    float ca = 0;               ///< lift slope, 1/rad (derived)
    Trapeztyp Typ = Trapeztyp::Rechteck;

    bool operator==(const Grundriss&) const = default;
};

enum Station : int { Innen = 0, Aussen = 1, Knick1 = 2, Knick2 = 3 };

/// What the second surface is: the tail behind the wing, a V-tail (two halves rising
/// outwards, described laid flat), or a canard ahead of the wing (`RH` negative).
enum class Leitwerksform : std::int16_t { Normal, V, Ente };

/// The configuration of the second surface. The defaults are the plain tail in the wing's plane.
struct Leitwerk {
    Leitwerksform Form = Leitwerksform::Normal;
    double Winkel = 0;  ///< V-tail: each half's angle above the horizontal, degrees
    double Hoehe = 0;   ///< root of the second surface above the wing's plane, mm

    bool Standard() const { return Form == Leitwerksform::Normal && Hoehe == 0; }
    bool operator==(const Leitwerk&) const = default;
};

/// How the wings are arranged. A monoplane has no second wing; a biplane's second wing lies
/// below the first, a tandem's behind it.
enum class Anordnung : std::int16_t { Doppeldecker, Tandem };

/// The second wing of a biplane or tandem: its own planform (root leading edge at x 0, as the
/// first wing's) and where its root lies relative to the first wing's root leading edge.
struct Zweitfluegel {
    Anordnung Art = Anordnung::Doppeldecker;
    Grundriss G;
    double dx = 0;  ///< its root leading edge behind the first wing's, mm
    double dz = 0;  ///< its root above the first wing's plane, mm; a biplane's lower wing negative

    bool operator==(const Zweitfluegel&) const = default;
};

/// The whole model. The model name is not part of it: it lives in the name field.
struct Geometrie {
    Grundriss TF;        ///< wing
    Grundriss HLW;       ///< horizontal tail
    double lR = 0;       ///< fuselage length, mm
    double Dmax = 0;     ///< largest fuselage width, mm
    double NA = 0;       ///< fuselage length ahead of the wing's root leading edge, mm
    double Gew = 0;      ///< flying weight, p
    double RH = 0;       ///< wing root leading edge to tail root leading edge, mm
    double Stabopt = 0;  ///< desired static margin, per cent of the equivalent wing chord
    Leitwerk LW;         ///< what the HLW fields describe and where that surface sits
    /// Fuselage height, mm, where it was given; without, the width Dmax stands for it.
    std::optional<double> Rumpfhoehe;
    /// The second wing of a biplane or tandem; none for a monoplane. The first wing (TF) stays
    /// the reference of every position.
    std::optional<Zweitfluegel> ZweiterFluegel;

    double RumpfhoeheOderBreite() const { return Rumpfhoehe.value_or(Dmax); }
    bool operator==(const Geometrie&) const = default;
};

/// What the static margin field holds when the window opens; cgplan-cli calculates with it too.
inline constexpr const char* StartStabilitaetsmass = "8";
/// What the model name field holds when the window opens (UTF-8).
inline constexpr const char* StartModell = "MÜ 28";

}  // namespace cgplan
