#pragma once

#include "model/Zahl.h"

#include <QLocale>
#include <QString>

namespace cgplan {

/// A length as the input fields show it: one decimal, the point as separator, so that the
/// number rule reads it back unchanged.
inline QString Laengentext(double wert) { return QString::fromStdString(Muster(wert, "###0.0")); }

/// The separator results are shown with: the user's regional settings (only "," and "."
/// occur there). Input fields always keep the point.
inline char Dezimaltrenner() { return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

/// A column head as part of a name: "Außen" reads "außen", "Knick 1" stays.
inline QString Spaltenwort(const QString& kopf) {
    const QString text = kopf.trimmed();
    return text.startsWith(QStringLiteral("Knick")) ? text : text.toLower();
}

/// The property that keeps a column cell's spoken name without its column.
inline constexpr const char* sprechnameEigenschaft = "sprechname";

}  // namespace cgplan
