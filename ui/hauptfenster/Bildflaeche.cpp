#include "ui/hauptfenster/Bildflaeche.h"

#include "adapter/Abspielen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace cgplan {

namespace {

// A screen reader meets the picture as an image; its name and description say what it shows.
QAccessibleInterface* bildZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("QWidget") && dynamic_cast<Bildflaeche*>(objekt))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

Bildflaeche::Bildflaeche(const Bildliste& bild, QWidget* eltern) : QWidget(eltern), bild_(bild) {
    static const bool eingerichtet = (QAccessible::installFactory(bildZugang), true);
    (void)eingerichtet;
    setAutoFillBackground(true);
    // Reached by Tab while it shows, so that its description is read where it stands.
    setFocusPolicy(Qt::TabFocus);
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    Abspielen(maler, bild_, QRectF(rect()));
}

Musterlinie::Musterlinie(const QColor& farbe, Qt::PenStyle art, QWidget* eltern)
    : QWidget(eltern), farbe_(farbe), art_(art) {}

void Musterlinie::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(QPen(farbe_, 1, art_));
    maler.drawLine(0, height() / 2, width(), height() / 2);
}

}  // namespace cgplan
