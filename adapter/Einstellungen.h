#pragma once
// The program's settings file, opened only where it is a plain file.

#include <QSettings>

#include <memory>

namespace cgplan {

/// The program's settings, in the file QSettings would choose for it (~/.config/cgplan/cgplan.conf),
/// but only when that is a plain file or none yet: QSettings would open a FIFO there and wait for
/// a writer for ever. Nothing when it is something else, or larger than 1 MiB (said once on
/// standard error, the file left as it is); the program then remembers nothing.
std::unique_ptr<QSettings> Einstellungen();

inline constexpr qint64 EinstellungenHoechstens = 1024 * 1024;

}  // namespace cgplan
