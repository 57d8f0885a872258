/*
 * Converts between file-name bytes and QString without losing a byte. NameAusBytes walks the bytes
 * with utf8Laenge, decodes each valid UTF-8 sequence, and maps every other byte b to the lone
 * surrogate U+DC00 + b. NameBytes reverses this: surrogate pairs and ordinary characters go back
 * to UTF-8, and U+DC80…U+DCFF back to their single byte. Anzeigename prepares such a name for
 * display through Sichtbar and adds isolates where direction could change.
 */
#include "adapter/Dateiname.h"

#include "adapter/Druckbar.h"

namespace cgplan {

namespace {

// The length of the valid UTF-8 sequence at `i`, 0 where none starts (overlong forms,
// surrogates and values beyond U+10FFFF are none).
qsizetype utf8Laenge(QByteArrayView b, qsizetype i) {
    // Bytes are read as unsigned so comparisons with 0x80 and up hold on signed char.
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = u(i);
    if (c < 0x80) return 1;
    qsizetype n = 0;
    char32_t wert = 0, mindestens = 0;
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start 2, 3 and 4 bytes; a lone continuation byte
    // 10xxxxxx or 0xF8 and above starts nothing.
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        wert = c & 0x1F;
        mindestens = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        wert = c & 0x0F;
        mindestens = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        wert = c & 0x07;
        mindestens = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid.
    if (i + n > b.size()) return 0;
    for (qsizetype k = 1; k < n; ++k) {
        if ((u(i + k) & 0xC0) != 0x80) return 0;
        wert = (wert << 6) | (u(i + k) & 0x3F);
    }
    // E.g. C0 80 decodes to 0, below the minimum 0x80, so it is overlong and each byte becomes its
    // own surrogate.
    if (wert < mindestens || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

QString NameAusBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = utf8Laenge(bytes, i);
        if (n == 0) {
            // ASCII is always valid, so only bytes 0x80–0xFF land here, giving U+DC80…U+DCFF, the
            // range NameBytes turns back into bytes.
            name += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.sliced(i, n));
            i += n;
        }
    }
    return name;
}

QByteArray NameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A valid pair is one character beyond U+FFFF, written as four UTF-8 bytes.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += name.mid(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += static_cast<char>(c.unicode() - 0xDC00);
        } else {
            bytes += QString(c).toUtf8();
        }
    }
    return bytes;
}

QString Anzeigename(const QString& name) {
    const QString sichtbar = Sichtbar(name);
    // Isolated only where something in it could turn the sentence: a right-to-left letter or a
    // direction mark (shown as "\u202e" by Sichtbar, but isolated all the same).
    bool fremdeRichtung = false;
    // The original name is scanned because Sichtbar has already replaced direction marks with
    // escapes. IstRichtungszeichen catches marks whose class is not listed, such as U+200E of
    // class L.
    for (const QChar c : name) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI: fremdeRichtung = true; break;
            default: fremdeRichtung = fremdeRichtung || IstRichtungszeichen(c.unicode());
        }
    }
    // U+2068 (first strong isolate) and U+2069 (pop directional isolate) enclose the name.
    return fremdeRichtung ? QChar(0x2068) + sichtbar + QChar(0x2069) : sichtbar;
}

}  // namespace cgplan
