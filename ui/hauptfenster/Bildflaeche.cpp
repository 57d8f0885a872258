#include "ui/hauptfenster/Bildflaeche.h"

#include "adapter/Abspielen.h"

#include <QPainter>

namespace cgplan {

Bildflaeche::Bildflaeche(const Bildliste& bild, QWidget* eltern) : QWidget(eltern), bild_(bild) {
    setAutoFillBackground(true);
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
