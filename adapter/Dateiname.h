#pragma once
// File names as bytes and as text, losing no byte either way.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cgplan {

/// A file name's bytes as text, losing none: valid UTF-8 is decoded, every other byte b (a name
/// from an older Windows machine, "Rh\xf6nadler.GEO") stands as the lone surrogate U+DC00 + b,
/// as other programs keep such names, so that the file can be opened and written by its bytes.
QString NameAusBytes(QByteArrayView bytes);

/// The bytes of such a name: the inverse of NameAusBytes.
QByteArray NameBytes(const QString& name);

/// A name for the window: control characters and undecodable bytes shown as "\x1b", "\xf6", and
/// a name with right-to-left text or direction marks set apart by Unicode isolates (U+2068 …
/// U+2069), so that it cannot reverse the sentence around it.
QString Anzeigename(const QString& name);

}  // namespace cgplan
