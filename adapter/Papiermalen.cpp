#include "adapter/Papiermalen.h"

#include <QPaintDevice>

#include <cmath>
#include <numbers>

namespace cgplan::papier {

QPen stift(const QColor& farbe, double punkte, Qt::PenStyle art) {
    QPen p(farbe, punkte * punkt, art);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A font `mm` high on paper. The painter works in mm, and a font's size is taken in the
// device's own units before the painter's scale applies, so the size is set in those.
QFont schrift(const QPainter& m, double mm, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(mm * 72 / m.device()->logicalDpiY());
    f.setBold(fett);
    return f;
}

void text(QPainter& m, const QRectF& r, const QString& t, double mm, int ausrichtung, bool fett) {
    m.setFont(schrift(m, mm, fett));
    m.setPen(Qt::black);
    // Lettering stays in its box: a name of thousands of combining accents would otherwise
    // stack a column of them across the sheet.
    m.save();
    m.setClipRect(r, Qt::IntersectClip);
    m.drawText(r, ausrichtung, t);
    m.restore();
}

// The CG: a red circle of fixed size on the paper, quartered as usual.
void schwerpunktSymbol(QPainter& m, QPointF p, double d) {
    m.setPen(stift(QColor(192, 0, 0), 0.8));
    m.setBrush(Qt::white);
    m.drawEllipse(p, d / 2, d / 2);
    m.setBrush(QColor(192, 0, 0));
    m.setPen(Qt::NoPen);
    m.drawPie(QRectF(p.x() - d / 2, p.y() - d / 2, d, d), 0, 90 * 16);
    m.drawPie(QRectF(p.x() - d / 2, p.y() - d / 2, d, d), 180 * 16, 90 * 16);
    m.setBrush(Qt::NoBrush);
}

// The vortex lattice's neutral point: a blue ring with a cross, larger than the CG mark.
void neutralpunktSymbol(QPainter& m, QPointF p, double d) {
    m.setPen(stift(Qt::blue, 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, d / 2, d / 2);
    m.drawLine(QPointF(p.x() - 0.8 * d, p.y()), QPointF(p.x() + 0.8 * d, p.y()));
    m.drawLine(QPointF(p.x(), p.y() - 0.8 * d), QPointF(p.x(), p.y() + 0.8 * d));
}

void empfehlungSymbol(QPainter& m, QPointF p, double d) {
    m.setPen(stift(QColor(192, 0, 0), 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawPolygon(QPolygonF{p + QPointF(0, 0.3 * d), p + QPointF(d / 2, 1.2 * d), p + QPointF(-d / 2, 1.2 * d)});
}

void hintenSymbol(QPainter& m, QPointF p, double d) {
    m.setPen(stift(QColor(192, 0, 0), 0.8));
    m.drawLine(p + QPointF(0, 0.3 * d), p + QPointF(0, 1.2 * d));
}

// The calculation's neutral point: a dark blue ring crossed diagonally inside, so that it
// stays distinct where the vortex lattice's lies on it.
void handbuchNeutralpunktSymbol(QPainter& m, QPointF p, double d) {
    m.setPen(stift(QColor(0, 0, 139), 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, d / 2, d / 2);
    const double a = d / 2 / std::numbers::sqrt2;
    m.drawLine(p + QPointF(-a, -a), p + QPointF(a, a));
    m.drawLine(p + QPointF(-a, a), p + QPointF(a, -a));
}

QPolygonF vieleck(const std::vector<Punkt2>& punkte, const QTransform& t) {
    QPolygonF p;
    for (Punkt2 q : punkte) p << t.map(QPointF(q.x, q.y));
    return p;
}

// Outlines, kinks, equivalent rectangles and fuselage through `t` (model mm to paper mm, at
// 1:`massstab`); the marks at their fixed size; captions name the scale their part has there.
void flugzeugMalen(QPainter& m, const Werkstattzeichnung& z, const QTransform& t, double massstab) {
    m.setBrush(Qt::NoBrush);
    m.setPen(stift(Qt::black, 0.6));
    if (!z.rumpf.empty()) m.drawPolygon(vieleck(z.rumpf, t));
    m.setPen(stift(Qt::black, 1.0));
    for (const auto& k : z.kontur) m.drawPolygon(vieleck(k, t));
    m.setPen(stift(Qt::gray, 0.5));
    for (const Strecke2& s : z.knicke) m.drawLine(t.map(QPointF(s[0].x, s[0].y)), t.map(QPointF(s[1].x, s[1].y)));
    m.setPen(stift(Qt::red, 0.6, Qt::DashDotDotLine));
    for (const auto& r : z.ersatz) m.drawPolygon(vieleck({r.begin(), r.end()}, t));
    if (z.neutralpunkt) handbuchNeutralpunktSymbol(m, t.map(QPointF(z.neutralpunkt->x, z.neutralpunkt->y)));
    if (z.neutralpunktWirbelgitter)
        neutralpunktSymbol(m, t.map(QPointF(z.neutralpunktWirbelgitter->x, z.neutralpunktWirbelgitter->y)));
    if (z.schwerpunkt) schwerpunktSymbol(m, t.map(QPointF(z.schwerpunkt->x, z.schwerpunkt->y)));
    if (z.empfohlen) empfehlungSymbol(m, t.map(QPointF(z.empfohlen->x, z.empfohlen->y)));
    if (z.hinten) hintenSymbol(m, t.map(QPointF(z.hinten->x, z.hinten->y)));
    if (z.vorn) {
        // Up on paper is -y.
        m.setPen(stift(Qt::darkBlue, 0.6));
        const Punkt2 c = z.vorn->mitte;
        for (const Strecke2& s : z.vorn->linien)
            m.drawLine(t.map(QPointF(c.x + s[0].x, c.y - s[0].y)), t.map(QPointF(c.x + s[1].x, c.y - s[1].y)));
        const QPointF links = t.map(QPointF(c.x + z.vorn->linien.front()[0].x, c.y));
        m.setPen(stift(Qt::black, 0.3));
        text(m, QRectF(links.x(), links.y() + 1.5, 120, 4),
             QString::fromStdString(ImMassstab(z.vorn->text, z.vorn->teil, massstab)), 2.5);
    }
    // A caption hangs on the axis side of its point, clear of the part on paper.
    m.setPen(stift(Qt::black, 0.3));
    for (const Beschriftung& b : z.texte) {
        const QPointF p = t.map(QPointF(b.ort.x, b.ort.y));
        text(m, QRectF(p.x(), p.y() + 1.5, 120, 4), QString::fromStdString(ImMassstab(b.text, b.teil, massstab)), 2.5);
    }
}

QTransform mmAuf(const QPaintDevice& geraet) {
    const double x = geraet.logicalDpiX() / 25.4, y = geraet.logicalDpiY() / 25.4;
    return QTransform::fromScale(x, y);
}

}  // namespace cgplan::papier
