/*
 * Replays a Bildliste's recorded drawing commands onto a QPainter, mapping the picture's user
 * scale onto a target rectangle. Abspielen builds one QTransform from the scale's corners to that
 * rectangle. It then hands each command to the Maler visitor through std::visit. Maler maps every
 * coordinate through the transform and turns each Stift into a QPen for the given pixel size. The
 * painter is saved before and restored after, so clip, pens and brushes do not leak to the caller.
 */
#include "adapter/Abspielen.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

namespace {

QColor farbe(Farbe f) { return QColor(f.r, f.g, f.b); }

// `pixel`: one window pixel in the painter's units; 0 draws in device pixels, as the window does.
QPen stift(const Stift& s, double pixel) {
    QPen pen(farbe(s.farbe));
    if (pixel > 0) {
        // Widths below 1 still draw one window pixel; e.g. breite 2 at pixel 25.4/96 gives about
        // 0.53 painter units.
        pen.setWidthF(std::max(1, s.breite) * pixel);
    } else {
        // A cosmetic pen keeps its width in device pixels whatever the transform's scale.
        pen.setWidth(s.breite);
        pen.setCosmetic(true);
    }
    // Any other Linienart draws solid.
    pen.setStyle(s.art == Linienart::StrichPunktPunkt ? Qt::DashDotDotLine
                 : s.art == Linienart::Gestrichelt    ? Qt::DashLine
                                                      : Qt::SolidLine);
    return pen;
}

struct Maler {
    QPainter& p;
    QTransform t;
    double pixel;

    QPen stift(const Stift& s) const { return cgplan::stift(s, pixel); }

    QPointF punkt(double x, double y) const { return t.map(QPointF(x, y)); }

    void operator()(const Punkt& b) const {
        // A point always uses a one-pixel solid pen in its own colour.
        p.setPen(stift(Stift{b.farbe, 1, Linienart::Durchgezogen}));
        p.drawPoint(punkt(b.x, b.y));
    }
    void operator()(const Linie& b) const {
        p.setPen(stift(b.stift));
        p.setBrush(Qt::NoBrush);
        p.drawLine(punkt(b.x1, b.y1), punkt(b.x2, b.y2));
    }
    void operator()(const Rechteck& b) const {
        p.setPen(stift(b.stift));
        p.setBrush(b.gefuellt ? QBrush(farbe(b.fuellung)) : QBrush(Qt::NoBrush));
        // A negative scale factor can swap the mapped corners; normalized() keeps width and height
        // positive.
        p.drawRect(QRectF(punkt(b.x1, b.y1), punkt(b.x2, b.y2)).normalized());
    }
    void operator()(const Kreis& b) const {
        p.setPen(stift(b.stift));
        p.setBrush(b.gefuellt ? QBrush(farbe(b.fuellung)) : QBrush(Qt::NoBrush));
        const QPointF mitte = punkt(b.x, b.y);
        // Radii use only the transform's axis factors, so unequal x and y scales draw an ellipse;
        // fabs because a flipped axis has a negative factor.
        const double rx = std::fabs(b.radius * t.m11()), ry = std::fabs(b.radius * t.m22());
        p.drawEllipse(mitte, rx, ry);
    }
    void operator()(const Bogen& b) const {
        p.setPen(stift(b.stift));
        p.setBrush(Qt::NoBrush);
        const QPointF mitte = punkt(b.x, b.y);
        const double rx = std::fabs(b.halbachseX * t.m11()), ry = std::fabs(b.halbachseY * t.m22());
        const double grad = 180.0 / std::numbers::pi;
        // Angles arrive in radians; a negative span is wrapped by one turn, e.g. start 5.5, ende
        // 0.5 gives −286.5° + 360 = 73.5°.
        double spanne = (b.ende - b.start) * grad;
        if (spanne < 0) spanne += 360;
        // QPainter::drawArc takes angles in sixteenths of a degree, hence the factor 16 and the
        // rounding.
        p.drawArc(QRectF(mitte.x() - rx, mitte.y() - ry, 2 * rx, 2 * ry),
                  static_cast<int>(std::lround(b.start * grad * 16)), static_cast<int>(std::lround(spanne * 16)));
    }
};

}  // namespace

void Abspielen(QPainter& maler, const Bildliste& bild, const QRectF& ziel, double pixel) {
    const Massstab& m = bild.massstab();
    // A scale of zero width or height would divide by zero below, so nothing is drawn.
    if (m.rechts == m.links || m.unten == m.oben) return;
    QTransform t;
    t.translate(ziel.left(), ziel.top());
    // Applied right to left on a point: shift by the scale's corner, scale, then move to the
    // target. E.g. links 0, rechts 200, width 400: factor 2, so user x 50 lands 100 right of
    // ziel.left().
    t.scale(ziel.width() / (m.rechts - m.links), ziel.height() / (m.unten - m.oben));
    t.translate(-m.links, -m.oben);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    // Commands reaching outside the scale are cut at the target rectangle.
    maler.setClipRect(ziel);
    const Maler m2{maler, t, pixel};
    for (const Befehl& b : bild.befehle()) std::visit(m2, b);
    maler.restore();
}

}  // namespace cgplan
