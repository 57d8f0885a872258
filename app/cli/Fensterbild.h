#pragma once
// The window's own picture for cgplan-cli draw --as-window.

#include "app/cli/Vergleich.h"
#include "calc/Berechnung.h"
#include "graphics/Bildliste.h"

#include <QString>

#include <optional>

namespace cgplan {

/// The picture `cgplan-cli draw --as-window` writes, and the calculation behind it.
struct Zeichnung {
    Bildliste bild;
    Rechenlauf lauf;
    QString vergleichsmeldung;  ///< why the vortex-lattice marker is missing, when it was asked for
};

/// The picture the window shows after loading `pfad`, calculating with the static margin
/// `textStabopt`, ticking "Grafikdarstellung" and then, as asked, "Gesamtansicht" and
/// "Ersatzgeometrie", and with `wahl.an` the vortex-lattice neutral point as the comparison
/// dialog adds it; drawn by the window's own FensterbildZeichnen. Nothing, with the reason in
/// `fehler`, when the file cannot be read.
std::optional<Zeichnung> ZeichnungWieImFenster(const QString& pfad, const QString& textStabopt, bool gesamt,
                                               bool ersatz, QString& fehler, const Vergleichswahl& wahl);

}  // namespace cgplan
