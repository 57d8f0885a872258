#pragma once
// The vortex-lattice comparison as cgplan-cli's --vlm options ask for it.

#include "calc/Wirbelgitter.h"

#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace cgplan {

/// What `--vlm`, `--tail-height` and `--mesh` ask for.
struct Vergleichswahl {
    bool an = false;
    std::optional<double> z;  ///< the second surface's height; the model's own when not given
    Netz netz = Netz::Normal;
};

/// The vortex-lattice comparison of one file and the time its analysis took.
struct Vergleich {
    Wirbelgitterlauf lauf;
    double ms = 0;
};

Vergleich VergleichRechnen(const Geometrie& g, Trapeztyp fluegelTyp, Trapeztyp hlwTyp, const QString& textStabopt,
                           const Vergleichswahl& wahl);

/// The `vlm` object of `calc --json`: the results, or `ok: false` and the message. With
/// `ohneProzentlage` (a tandem's combined chord starting between its wings) no position as a
/// percentage of that chord.
QJsonObject VergleichAlsJson(const Vergleich& v, bool ohneProzentlage = false);

/// A few lines for the text output of `calc`, likewise.
void VergleichDrucken(QTextStream& out, const Vergleich& v, bool ohneProzentlage = false);

}  // namespace cgplan
