#pragma once

#include <QStringList>
#include <QTextStream>

namespace cgplan {

/// Runs cgplan-cli with `argumente` (program name first). Exit status: 0 every file
/// calculated or written, 1 a calculation stopped, 2 usage error or unreadable or
/// unwritable file.
int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err);

}  // namespace cgplan
