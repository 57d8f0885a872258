#include "adapter/Druckbar.h"

namespace cgplan {

QString Druckbar(const QString& text) {
    QString sauber;
    sauber.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t zeichen = QChar::surrogateToUcs4(c, text[i + 1]);
            // E.g. U+1FFFE, a non-character, becomes a single '?' for its two units.
            if (QChar::isNonCharacter(zeichen)) {
                sauber += QLatin1Char('?');
            } else {
                sauber += c;
                sauber += text[i + 1];
            }
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        // C0 includes tab and newline, so these also become '?'.
        const bool steuer = u < 0x20 || (u >= 0x7F && u < 0xA0);
        sauber += steuer || c.isSurrogate() || c.isNonCharacter() ? QLatin1Char('?') : c;
    }
    return sauber;
}

bool IstRichtungszeichen(char32_t u) {
    // ALM, LRM, RLM, the embeddings and overrides U+202A–U+202E, and the isolates U+2066–U+2069.
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString Sichtbar(const QString& text) {
    QString sicher;
    sicher.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            // Two hex digits, e.g. ESC 0x1B gives "\x1b".
            sicher += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            // A byte of a file name that is no UTF-8 (see NameAusBytes).
            sicher += QStringLiteral("\\x%1").arg(static_cast<int>(u - 0xDC00), 2, 16, QLatin1Char('0'));
        } else if (IstRichtungszeichen(u)) {
            // Direction marks are checked before the surrogate branches, as four hex digits.
            sicher += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            sicher += c;
            sicher += text[++i];
        } else if (c.isSurrogate()) {
            sicher += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        } else {
            sicher += c;
        }
    }
    return sicher;
}

}  // namespace cgplan
