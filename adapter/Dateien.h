#pragma once
// Reading and safely replacing files, and why an operation failed in the user's words.

#include <QByteArray>
#include <QString>

#include <optional>

namespace cgplan {

/// Why a file operation failed (errno), in the program's language: the reasons a user meets
/// (a full disk, no permission, a file too large) in its own words, others as the system says.
QString Fehlergrund(int fehlernummer);

/// Reads at most `grenze` bytes of `pfad`; nothing, with the reason in `fehler` (German),
/// when it cannot be opened or read or is no plain file (a folder, FIFO or device).
std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler);

/// Writes `inhalt` to `pfad` through a temporary file beside it that replaces the target only
/// when every byte is on the disk, so a failed write (a full disk included) leaves the old
/// file as it was and no temporary file behind. A target that exists but is no plain file,
/// one the user may not write, and a link that leads to no file are refused; a link to a
/// file is written through; the replaced file's permissions, owner and group are kept. The
/// reason of a failure goes to `fehler` (German).
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler);

/// Whether both names lead to the same existing file (through links too).
bool DieselbeDatei(const QString& a, const QString& b);

}  // namespace cgplan
