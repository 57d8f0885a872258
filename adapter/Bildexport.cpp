#include "adapter/Bildexport.h"

#include "adapter/Abspielen.h"
#include "adapter/Dateien.h"
#include "adapter/Twips.h"
#include "graphics/GrundrissZeichnen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace cgplan {

namespace {

// The picture area of the window at 96 dpi.
const QSize bildPixel(Pixel(BildBreiteTwips), Pixel(BildHoeheTwips));

void malen(QPainter& maler, const Bildliste& bild, const QRectF& ziel) {
    maler.fillRect(ziel, QColor(Bildgrund.r, Bildgrund.g, Bildgrund.b));
    Abspielen(maler, bild, ziel);
}

}  // namespace

bool BildExportieren(const Bildliste& bild, const QString& pfad, QString& fehler) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    if (endung == "png") {
        QImage bildDatei(bildPixel * 2, QImage::Format_RGB32);
        QPainter maler(&bildDatei);
        malen(maler, bild, QRectF(QPointF(0, 0), bildDatei.size()));
        maler.end();
        bildDatei.save(&puffer, "PNG");
    } else if (endung == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(bildPixel);
        svg.setViewBox(QRect(QPoint(0, 0), bildPixel));
        svg.setTitle(QStringLiteral("cgplan"));
        QPainter maler(&svg);
        malen(maler, bild, QRectF(QPointF(0, 0), bildPixel));
    } else if (endung == "pdf") {
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(
            QPageSize(QSizeF(BildBreiteTwips / 1440.0 * 25.4, BildHoeheTwips / 1440.0 * 25.4), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("cgplan"));
        QPainter maler(&pdf);
        malen(maler, bild, QRectF(maler.viewport()));
    } else {
        fehler = QStringLiteral("nur .svg, .png und .pdf sind möglich");
        return false;
    }
    puffer.close();
    return DateiSchreiben(pfad, inhalt, fehler);
}

}  // namespace cgplan
