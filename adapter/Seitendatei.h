#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace cgplan {

/// Paints one page of `groesse` (mm) into a PNG (at `dpi`), an SVG or a PDF, chosen by the
/// ending of `pfad`; `malen` works with the painter's units in mm, the page's top left at 0.
/// The file is replaced only once complete. False, with the reason, for another ending.
bool SeiteSchreiben(const QString& pfad, QSizeF groesse, int dpi, const QString& titel,
                    const std::function<void(QPainter&)>& malen, QString& fehler);

/// Whether SeiteSchreiben takes this ending (lower case, without the point).
bool SeitenEndung(const QString& endung);

}  // namespace cgplan
