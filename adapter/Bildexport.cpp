#include "adapter/Bildexport.h"

#include "adapter/Abspielen.h"
#include "adapter/Seitendatei.h"
#include "graphics/GrundrissZeichnen.h"

#include <QPainter>

namespace cgplan {

bool BildExportieren(const Bildliste& bild, const QString& pfad, QString& fehler) {
    // The window's picture area: its size at 96 dpi on screen, PNG at twice that.
    const QSizeF groesse(BildBreiteTwips / 1440.0 * 25.4, BildHoeheTwips / 1440.0 * 25.4);
    return SeiteSchreiben(
        pfad, groesse, 2 * 96, QStringLiteral("cgplan"),
        [&](QPainter& maler) {
            const QRectF ziel(QPointF(0, 0), groesse);
            maler.fillRect(ziel, QColor(Bildgrund.r, Bildgrund.g, Bildgrund.b));
            // A window pixel at 96 dpi, in the page's millimetres.
            Abspielen(maler, bild, ziel, 25.4 / 96);
        },
        fehler);
}

}  // namespace cgplan
