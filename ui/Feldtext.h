#pragma once
// A length as the input fields show it.

#include "model/Einheiten.h"
#include "model/Zahl.h"

#include <QLocale>
#include <QString>

#include <limits>
#include <optional>

class QLineEdit;

namespace cgplan {

/// A length as the input fields show it: one decimal, the point as separator, so that the
/// number rule reads it back unchanged.
inline QString Laengentext(double wert) { return QString::fromStdString(Muster(wert, "###0.0")); }

/// The separator results are shown with: the user's regional settings (only "," and "."
/// occur there). Input fields always keep the point.
inline char Dezimaltrenner() { return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

/// A stored number in a dialog's field with every digit, so that taking the dialog over unchanged
/// changes nothing; the user's decimal separator.
inline QString Volltext(double wert) { return QString::number(wert, 'g', 15).replace('.', Dezimaltrenner()); }

/// A number as a dialog shows it: the pattern, the user's decimal separator.
inline QString Zahltext(double wert, const char* muster) {
    return QString::fromStdString(Muster(wert, muster, Dezimaltrenner()));
}

/// What a person typed into a number field: the number, or why there is none, worded for a
/// tooltip ("»abc« ist keine Zahl"). German takes the decimal comma; in English a comma groups
/// thousands, so "1,500" is refused ("»1,500«: Dezimalstellen mit Punkt") rather than read as 1.5.
struct Feldwert {
    std::optional<double> zahl;
    QString fehler;
};
/// A number beyond ±`grenze` is refused too, with the range.
Feldwert Feldlesen(const QString& text, double grenze = std::numeric_limits<double>::infinity());

/// Reads the number fields a dialog needs; the first one that holds no number is named, with
/// its spoken name and the reason, in `fehler()`, and the dialog shows that instead of a result.
class Feldleser {
public:
    /// The field's number; nothing when it holds none.
    std::optional<double> operator()(const QLineEdit* feld);
    /// A length or weight field's value in mm or g: its number in `einheit`, or a builder's
    /// form ("3 1/2", "30lb").
    std::optional<double> mass(const QLineEdit* feld, Groesse groesse, Einheit einheit);
    bool gut() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }

private:
    QString fehler_;
};

/// Gives a dialog's number field the main window's marks: a red frame and a tooltip naming what
/// is wrong while its text is no number. The dialog's own comma stays as typed. A length or
/// weight field takes a builder's form too and writes it out when it is left.
void Zahlenfeld(QLineEdit* feld, std::optional<Groesse> mass = std::nullopt);

/// A column head as part of a name: "Außen" reads "außen", "Knick 1" stays.
inline QString Spaltenwort(const QString& kopf) {
    const QString text = kopf.trimmed();
    return text.startsWith(QStringLiteral("Knick")) ? text : text.toLower();
}

/// The property that keeps a column cell's spoken name without its column.
inline constexpr const char* sprechnameEigenschaft = "sprechname";

}  // namespace cgplan
