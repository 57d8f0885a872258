#pragma once
// The .json form of a geometry: reading, writing and the configuration object.

#include "calc/Berechnung.h"
#include "model/Geometrie.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace cgplan {

/// The configuration of the second surface: {"Form": "Normal"|"V"|"Ente", "Winkel": degrees, "Hoehe": mm}.
QJsonObject LeitwerkAlsJson(const Leitwerk& lw);

/// The whole record, every field under its own name (surfaces as objects, stations as
/// arrays in record order root, tip, Knick 1, Knick 2); the configuration as "Leitwerk" when
/// it is not the plain tail in the wing's plane.
QJsonObject GeometrieAlsJson(const Geometrie& g);

/// A biplane's or tandem's second wing as given: arrangement, planform (as a wing's record,
/// without derived values) and place.
QJsonObject ZweiterFluegelAlsJson(const Zweitfluegel& z);

/// Reads what GeometrieAlsJson writes. Missing fields are 0; an unknown field, a value of
/// the wrong kind, a number outside its field's range or a type outside the surface's
/// types is refused with the reason in `fehler`.
std::optional<Geometrie> GeometrieAusJson(const QJsonObject& objekt, QString& fehler);

/// A surface's derived values as the calculation leaves them.
QJsonObject FlaecheAlsJson(const Grundriss& f);

}  // namespace cgplan
