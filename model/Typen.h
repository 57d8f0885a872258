#pragma once
// The planform types and what laying out a panel does to a surface record.

#include "model/Geometrie.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cgplan {

/// What laying out a panel for type `typ` does to the surface record: the type is set,
/// a kink station of 0 moves to the tip (half the span) and a rectangle's root offset
/// is set to 0. `knicke` is 2 for the wing (Knick 1 and 2) and 1 for the tail.
void MaskeDatenAnpassen(Grundriss& f, Trapeztyp typ, int knicke);

/// Puts the stations a surface of `typ` does not use onto its tip.
void KnickeAufSpitze(Grundriss& f, Trapeztyp typ, int knicke);

/// Which record station an input column shows for a surface of `typ`: column 0 the root,
/// columns 1 .. typ-1 the kinks in order, the tip column and every column beyond it the tip.
int StationDerSpalte(Trapeztyp typ, int spalte);

/// What the input columns of one surface show (s, x and t rows; column 0 the root).
struct Spaltentexte {
    std::array<std::string, 4> s, x, t;
};

/// The values, mm, a surface of `typ` puts into its `spalten` input columns (4 wing, 3 tail): the
/// root at s and x 0, the kinks the type uses, the tip with half the span as its s, and the tip
/// again in every column beyond it; a rectangle repeats the root chord with no sweep.
struct Spaltenwerte {
    std::array<double, 4> s{}, x{}, t{};
};
Spaltenwerte SpaltenWerte(const Grundriss& f, Trapeztyp typ, int spalten);

/// The same as texts: the root with `wurzel` as its s and x text, lengths written "###0.0" (a
/// field keeps the exact value behind them).
Spaltentexte SpaltenTexte(const Grundriss& f, Trapeztyp typ, int spalten, std::string_view wurzel);

/// The columns as a freshly loaded or newly entered geometry shows them: its own type, "0"
/// at the root.
inline Spaltentexte SpaltenNachLaden(const Grundriss& f, int spalten) { return SpaltenTexte(f, f.Typ, spalten, "0"); }

/// A station of a half planform: spanwise position, leading edge, chord (mm).
struct Stuetzstelle {
    double s, x, t;
};

/// Root, the kinks the type uses and the tip of one half, as the calculation takes them (a
/// rectangle as its trapezoid); none for a type outside 0 to 3.
std::vector<Stuetzstelle> Stuetzstellen(Grundriss f);

/// A rectangle as the single trapezoid it stands for: equal chords, no sweep. The
/// calculation and the file both take it so.
void RechteckAlsTrapez(Grundriss& f);

/// The record side of putting a decoded geometry on screen: no calculation yet
/// (wing area 0), both panels laid out for the types to select, unused kinks on the tip.
void TypenAnwenden(Geometrie& g, Trapeztyp ladeTypTF, Trapeztyp ladeTypHLW);

}  // namespace cgplan
