#pragma once

#include <QString>

namespace cgplan {

/// A text from a file or the command line as it may go to a terminal: every control
/// character (C0, DEL, C1) is shown as an escape such as "\x1b", so that no name can move the
/// cursor, clear the screen or set the window title.
QString Sichtbar(const QString& text);

}  // namespace cgplan
