#pragma once
// Where the workshop drawing lies on paper: the export sheet's scale, and the sheets of a
// full-size plan.

#include "graphics/Werkstatt.h"

#include <vector>

namespace cgplan {

/// A rectangle on paper, mm from the sheet's top left corner.
struct Papierrechteck {
    double links, oben, breite, hoehe;
};

/// Where the aircraft is drawn on the export sheet (A4 landscape), inside its frame and above
/// the CG to fly in words, legend, scale bar and title block.
inline constexpr Papierrechteck Zeichenbereich{15, 15, 267, 126};

/// How the aircraft lies on a sheet: paper position = (model x, model y) / massstab + versatz.
struct Blattlage {
    double massstab = 1;  ///< 1 : massstab
    double versatzX = 0, versatzY = 0;
};

/// The largest drawing of `z` on `bereich` at one of the usual scales (1:1, 1:2, 1:2.5, 1:5,
/// 1:10, ... 1:1000) that leaves nothing outside, centred.
Blattlage BlattEinpassen(const Werkstattzeichnung& z, const Papierrechteck& bereich);

/// One sheet of a full-size plan: its place in the grid and the part of the aircraft it shows.
struct Planblatt {
    int zeile, spalte;  ///< from 1, rows top to bottom, columns left to right
    Punkt2 von, bis;    ///< model window, mm
};

/// The most sheets a plan may have.
inline constexpr int BauplanHoechstens = 2000;

/// A full-size plan: sheets of `bereich` (the printable part of the paper) that cover the
/// aircraft at 1:1, neighbours overlapping by `ueberlappung` mm, in reading order; sheets
/// that nothing of the drawing touches, or that show only a sliver of it (under 3 mm of
/// outline, kink or fuselage line outside the strips the next sheets repeat, and no mark),
/// are left out. No sheets when the grid would have
/// more than BauplanHoechstens.
struct Bauplan {
    int zeilen = 0, spalten = 0;
    std::vector<Planblatt> blaetter;
};
Bauplan BauplanEinteilen(const Werkstattzeichnung& z, double breite, double hoehe, double ueberlappung);

}  // namespace cgplan
