#include "ui/extras/Ergebniszeile.h"

#include "ui/Ansage.h"

namespace cgplan {

Ergebniszeile::Ergebniszeile(QWidget* eltern, const QString& objektname, int zeilen) : QLabel(eltern) {
    setObjectName(objektname);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMinimumHeight(zeilen * fontMetrics().lineSpacing() + 4);
}

void Ergebniszeile::zeigen(const QString& text) {
    if (text == QLabel::text()) return;
    setText(text);
    // The open dialogs follow every change in the window; only the one in use speaks.
    if (window()->isActiveWindow()) Ansagen(window(), text, false);
}

}  // namespace cgplan
