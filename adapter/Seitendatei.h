#pragma once
// One page painted into a PNG, SVG or PDF of a given size.

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace cgplan {

/// The largest PNG a page becomes, in pixels (an A4 sheet at 1200 dpi is 139 million).
inline constexpr double PngPixelHoechstens = 150e6;

/// Paints one page of `groesse` (mm) into a PNG (at `dpi`), an SVG or a PDF, chosen by the
/// ending of `pfad`; `malen` works with the painter's units in mm, the page's top left at 0.
/// The file is replaced only once complete, and only when painting and encoding went through.
/// False, with the reason, for another ending, a PNG beyond PngPixelHoechstens, or a failure.
bool SeiteSchreiben(const QString& pfad, QSizeF groesse, int dpi, const QString& titel,
                    const std::function<void(QPainter&)>& malen, QString& fehler);

/// The same page as the bytes of a file of the format `endung` ("png", "svg", "pdf").
std::optional<QByteArray> SeitenInhalt(const QString& endung, QSizeF groesse, int dpi, const QString& titel,
                                       const std::function<void(QPainter&)>& malen, QString& fehler);

/// Whether SeiteSchreiben takes this ending (lower case, without the point).
bool SeitenEndung(const QString& endung);

}  // namespace cgplan
