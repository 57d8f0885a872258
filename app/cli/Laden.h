#pragma once
// A model file (.GEO or .json) loaded as cgplan-cli reads it.

#include "model/GeoDatei.h"

#include <QString>

#include <optional>

namespace cgplan {

/// A model file as cgplan-cli reads it: the record, what decoding hands on, the model name.
struct Geladen {
    Geometrie g;
    GeoKennung kennung;
    QString modell;
};

/// Reads a model file, ".json" by its ending or by a first non-blank byte "{", ".GEO"
/// otherwise. With `wieImFenster` the record is made what the window makes of a loaded file
/// (types applied, unused kinks on the tip, the static margin from `textStabopt`); without,
/// it stays as the file has it, for converting. Nothing, with the reason in `fehler`
/// (German), when the file cannot be read or holds no geometry.
std::optional<Geladen> ModellLaden(const QString& pfad, const QString& textStabopt, bool wieImFenster, QString& fehler);

/// Whether a file name ends in ".json" (any case).
bool IstJsonName(const QString& pfad);

/// Whether a file name ends in ".geo" (any case).
bool IstGeoName(const QString& pfad);

}  // namespace cgplan
