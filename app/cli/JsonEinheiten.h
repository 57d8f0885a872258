#pragma once
// cgplan-cli's JSON results in inches and ounces, when asked for them.

#include "model/Einheiten.h"

#include <QJsonObject>

namespace cgplan::cli {

/// The object with every length in inches, every area in square inches, every weight in ounces,
/// the wing loading in oz/ft² and the weighing's sensitivity in in/oz, at every depth, and
/// "Einheiten": "in"; per cent, angles, coefficients and counts as they are. In millimetres the
/// object as it is, without that key.
QJsonObject InEinheiten(const QJsonObject& o, Einheit einheit);

}  // namespace cgplan::cli
