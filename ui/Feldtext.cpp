#include "ui/Feldtext.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "ui/Feldwaechter.h"
#include "ui/Massfeld.h"

#include <QLineEdit>

#include <cmath>

namespace cgplan {

Feldwert Feldlesen(const QString& text, double grenze) {
    const bool deutsch = AktuelleSprache() == Sprache::Deutsch;
    if (const std::optional<double> zahl = GetippteZahl(text.toStdString(), deutsch)) {
        if (std::fabs(*zahl) <= grenze) return {zahl, {}};
        return {std::nullopt,
                Tr("Hauptfenster", "»%1« liegt nicht zwischen -%2 und %2").arg(text).arg(grenze, 0, 'f', 0)};
    }
    if (!deutsch && text.contains(',') && GetippteZahl(QString(text).replace(',', '.').toStdString(), false))
        return {std::nullopt, Tr("Hauptfenster", "»%1«: Dezimalstellen mit Punkt").arg(text)};
    if (text.trimmed().isEmpty()) return {std::nullopt, Tr("Hauptfenster", "leer, hier gehört eine Zahl hin")};
    return {std::nullopt, Tr("Hauptfenster", "»%1« ist keine Zahl").arg(text)};
}

std::optional<double> Feldleser::operator()(const QLineEdit* feld) {
    const Feldwert wert = Feldlesen(feld->text());
    if (!wert.zahl && fehler_.isEmpty())
        fehler_ = Tr("Hauptfenster", "%1: %2").arg(feld->accessibleName(), wert.fehler);
    return wert.zahl;
}

std::optional<double> Feldleser::mass(const QLineEdit* feld, Groesse groesse, Einheit einheit) {
    // The value behind a text the program wrote, whichever units it wrote it in.
    if (const std::optional<double> gemerkt = GemerkterWert(feld)) return gemerkt;
    if (const std::optional<double> getippt = MassGetippt(feld->text(), groesse, einheit)) return getippt;
    const std::optional<double> zahl = (*this)(feld);
    if (!zahl) return std::nullopt;
    return AusEinheit(*zahl, groesse, einheit);
}

void Zahlenfeld(QLineEdit* feld, std::optional<Groesse> mass) {
    // A dialog rearranges nothing while the user is in it.
    static const int keinUmbau = 0;
    Feldwaechter::Handler handler;
    handler.punktSetzen = false;
    // A field the dialog does not need (a third support, a typed target) may stay empty; where
    // it needs one, the dialog says so instead of a result.
    handler.leerErlaubt = true;
    handler.mass = mass;
    new Feldwaechter(feld, std::move(handler), keinUmbau);
}

}  // namespace cgplan
