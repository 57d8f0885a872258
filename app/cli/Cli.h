#pragma once
// cgplan-cli: the parsing of a call and its dispatch to the command it names (app/cli/befehle/).

#include <QStringList>
#include <QTextStream>

namespace cgplan {

/// Runs cgplan-cli with `argumente` (program name first). Exit status: 0 every file
/// calculated or written, 1 a file could not be read or written, held no geometry, or a
/// calculation stopped, 2 the call itself is wrong.
int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err);

}  // namespace cgplan
