#pragma once

#include "model/Geometrie.h"

#include <cstdint>

namespace cgplan {

/// What laying out a panel for type `typ` does to the surface record: the type is set,
/// a kink station of 0 moves to the tip (half the span) and a rectangle's root offset
/// is set to 0. `knicke` is 2 for the wing (Knick 1 and 2) and 1 for the tail.
void MaskeDatenAnpassen(Grundriss& f, std::int16_t typ, int knicke);

/// Puts the stations a surface of `typ` does not use onto its tip.
void KnickeAufSpitze(Grundriss& f, std::int16_t typ, int knicke);

/// Which record station an input column shows for a surface of `typ`: column 0 the root,
/// columns 1 .. typ-1 the kinks in order, the tip column and every column beyond it the tip.
int StationDerSpalte(std::int16_t typ, int spalte);

/// The record side of putting a decoded geometry on screen: no calculation yet
/// (wing area 0), both panels laid out for the types to select, unused kinks on the tip.
void TypenAnwenden(Geometrie& g, std::int16_t ladeTypTF, std::int16_t ladeTypHLW);

}  // namespace cgplan
