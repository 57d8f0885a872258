#pragma once

#include "calc/Berechnung.h"
#include "graphics/Bildliste.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace cgplan {

/// The picture `cgplan-cli draw` writes, and the calculation behind it.
struct Zeichnung {
    Bildliste bild;
    Rechenlauf lauf;
    QString vergleichsmeldung;  ///< why the vortex-lattice marker is missing, when it was asked for
};

struct Vergleichswahl;

/// The picture the window shows after loading `pfad`, calculating with the static margin
/// `textStabopt`, ticking "Grafikdarstellung" and then, as asked, "Gesamtansicht" and
/// "Ersatzgeometrie", and with `wahl.an` the vortex-lattice neutral point as the comparison
/// dialog adds it. Nothing, with the reason in `fehler`, when the file cannot be read.
std::optional<Zeichnung> ZeichnungWieImFenster(const QString& pfad, const QString& textStabopt, bool gesamt,
                                               bool ersatz, QString& fehler, const Vergleichswahl& wahl);

/// Runs cgplan-cli with `argumente` (program name first). Exit status: 0 every file
/// calculated or written, 1 a file could not be read or written, held no geometry, or a
/// calculation stopped, 2 the call itself is wrong.
int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err);

}  // namespace cgplan
