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

/// A number as a dialog shows it: the pattern, the user's decimal separator.
inline QString Zahltext(double wert, const char* muster) {
    return QString::fromStdString(Muster(wert, muster, Dezimaltrenner()));
}

/// The number of a dialog field by the number rule, a decimal comma taken as the point.
inline double Feldzahl(const QString& text) { return ZahlAusText(QString(text).replace(',', '.').toStdString()); }

/// A column head as part of a name: "Außen" reads "außen", "Knick 1" stays.
inline QString Spaltenwort(const QString& kopf) {
    const QString text = kopf.trimmed();
    return text.startsWith(QStringLiteral("Knick")) ? text : text.toLower();
}

/// The property that keeps a column cell's spoken name without its column.
inline constexpr const char* sprechnameEigenschaft = "sprechname";

}  // namespace cgplan
