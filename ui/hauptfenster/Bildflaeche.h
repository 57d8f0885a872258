#pragma once
// The picture area of the main window.

#include "graphics/Bildliste.h"

#include <QWidget>

namespace cgplan {

/// The picture area: a light-yellow box that shows the recorded planform, scaled to its
/// size, and repaints it whenever it is uncovered.
class Bildflaeche : public QWidget {
public:
    explicit Bildflaeche(const Bildliste& bild, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const Bildliste& bild_;
};

/// A short sample line of the legend.
class Musterlinie : public QWidget {
public:
    Musterlinie(const QColor& farbe, Qt::PenStyle art, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor farbe_;
    Qt::PenStyle art_;
};

}  // namespace cgplan
