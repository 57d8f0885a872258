#pragma once

#include "graphics/Bildliste.h"

#include <QRectF>

class QPainter;

namespace cgplan {

/// Replays the recorded picture into `ziel` (device coordinates of `maler`), mapping its
/// user scale onto that rectangle. Line widths stay in device pixels.
void Abspielen(QPainter& maler, const Bildliste& bild, const QRectF& ziel);

}  // namespace cgplan
