/*
 * Copies the text one UTF-16 unit at a time, replacing each C0 control, DEL and C1 control with a
 * two-digit hex escape.
 */
#include "app/cli/Terminal.h"

namespace cgplan {

QString Sichtbar(const QString& text) {
    QString sicher;
    sicher.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            sicher += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else
            sicher += c;
    }
    return sicher;
}

}  // namespace cgplan
