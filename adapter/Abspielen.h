#pragma once
// The recorded planform replayed onto a QPainter, at the window's or a page's scale.

#include "graphics/Bildliste.h"

#include <QRectF>

class QPainter;

namespace cgplan {

/// Replays the recorded picture into `ziel` (coordinates of `maler`), mapping its user scale
/// onto that rectangle. Line widths are window pixels: device pixels where `pixel` is 0 (the
/// window itself), else `pixel` units of the painter each, so that a page or an SVG shows the
/// lines in the window's proportion.
void Abspielen(QPainter& maler, const Bildliste& bild, const QRectF& ziel, double pixel = 0);

}  // namespace cgplan
