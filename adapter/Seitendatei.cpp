#include "adapter/Seitendatei.h"

#include "adapter/Dateien.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace cgplan {

bool SeitenEndung(const QString& endung) { return endung == "png" || endung == "svg" || endung == "pdf"; }

bool SeiteSchreiben(const QString& pfad, QSizeF groesse, int dpi, const QString& titel,
                    const std::function<void(QPainter&)>& malen, QString& fehler) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    if (endung == "png") {
        if (dpi < 10 || dpi > 1200) {
            fehler = QStringLiteral("die Auflösung braucht 10 bis 1200 dpi");
            return false;
        }
        // Whole pixels; the page is stretched onto them exactly, so no edge stays unpainted.
        QImage bild(static_cast<int>(std::lround(groesse.width() / 25.4 * dpi)),
                    static_cast<int>(std::lround(groesse.height() / 25.4 * dpi)), QImage::Format_RGB32);
        bild.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        bild.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        QPainter m(&bild);
        m.scale(bild.width() / groesse.width(), bild.height() / groesse.height());
        malen(m);
        m.end();
        bild.save(&puffer, "PNG");
    } else if (endung == "svg") {
        // At 72 dpi a user unit is a point; the view box is in mm.
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setResolution(72);
        svg.setSize(QSize(static_cast<int>(std::lround(groesse.width() / 25.4 * 72)),
                          static_cast<int>(std::lround(groesse.height() / 25.4 * 72))));
        svg.setViewBox(QRectF(QPointF(0, 0), groesse));
        svg.setTitle(titel);
        QPainter m(&svg);
        malen(m);
    } else if (endung == "pdf") {
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(groesse, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("cgplan"));
        pdf.setTitle(titel);
        QPainter m(&pdf);
        m.scale(pdf.logicalDpiX() / 25.4, pdf.logicalDpiY() / 25.4);
        malen(m);
    } else {
        fehler = QStringLiteral("nur .pdf, .svg und .png sind möglich");
        return false;
    }
    puffer.close();
    return DateiSchreiben(pfad, inhalt, fehler);
}

}  // namespace cgplan
