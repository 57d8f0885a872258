#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cgplan {

/// Reads at most `grenze` bytes of `pfad`; nothing, with the reason in `fehler`, when the
/// file cannot be opened or read.
std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler);

/// Writes `inhalt` to `pfad` through a temporary file that replaces the target only when
/// every byte is written, so a failed write never leaves a damaged file.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler);

}  // namespace cgplan
