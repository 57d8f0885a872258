#pragma once
// What the workshop sheet and the full-size plan paint with: line widths in points, lettering
// in mm that stays in its box, the marks, and the aircraft through a transform. The painter
// works in mm of paper.

#include "graphics/Werkstatt.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class QPaintDevice;

namespace cgplan::papier {

// Line widths are given in points, so that every format shows them alike; the painter works in mm.
inline constexpr double punkt = 25.4 / 72;

// The export sheet, A4 landscape, mm.
inline constexpr double blattBreite = 297, blattHoehe = 210;

// A sheet of a plan keeps this much paper free all round (printers do not print the edge),
// and a strip at the bottom for its index and the check bar.
inline constexpr double planRand = 10, planFuss = 16;

QPen stift(const QColor& farbe, double punkte, Qt::PenStyle art = Qt::SolidLine);

/// A font `mm` high on paper.
QFont schrift(const QPainter& m, double mm, bool fett = false);

/// Lettering `mm` high in `r`, cut to it.
void text(QPainter& m, const QRectF& r, const QString& t, double mm, int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
          bool fett = false);

/// The marks of CG, vortex-lattice and handbook neutral point, `d` mm across on paper.
void schwerpunktSymbol(QPainter& m, QPointF p, double d = 4);
void neutralpunktSymbol(QPainter& m, QPointF p, double d = 5);
/// The first-flight CG: a red open triangle of fixed size pointing up at `p` from below.
void empfehlungSymbol(QPainter& m, QPointF p, double d = 5);
/// The aft limit: a red bar as high as that triangle, below the axis at `p`.
void hintenSymbol(QPainter& m, QPointF p, double d = 5);
void handbuchNeutralpunktSymbol(QPainter& m, QPointF p, double d = 6);

QPolygonF vieleck(const std::vector<Punkt2>& punkte, const QTransform& t);

/// Outlines, kinks, equivalent rectangles and fuselage through `t` (model mm to paper mm, at
/// 1:`massstab`); the marks at their fixed size; captions name the scale their part has there.
void flugzeugMalen(QPainter& m, const Werkstattzeichnung& z, const QTransform& t, double massstab);

/// Millimetres on the device.
QTransform mmAuf(const QPaintDevice& geraet);

}  // namespace cgplan::papier
