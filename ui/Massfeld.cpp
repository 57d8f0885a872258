#include "ui/Massfeld.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"

#include <QLineEdit>
#include <QVariant>

namespace cgplan {

namespace {

// The text the program showed and the exact value behind it.
constexpr const char* gezeigtEigenschaft = "massText";
constexpr const char* grundEigenschaft = "massGrund";

void merken(QLineEdit* feld, const QString& text, double grund) {
    feld->setProperty(gezeigtEigenschaft, text);
    feld->setProperty(grundEigenschaft, grund);
}

QString zweiStellen(double grund, Groesse groesse) {
    return QString::fromStdString(Muster(InEinheit(grund, groesse, Einheit::Zoll), "###0.00"));
}

}  // namespace

void MassZeigen(QLineEdit* feld, double grund, Groesse groesse, const QString& mmText) {
    const QString text = AktuelleEinheit() == Einheit::Millimeter ? mmText : zweiStellen(grund, groesse);
    feld->setText(text);
    merken(feld, text, grund);
}

std::optional<double> GemerkterWert(const QLineEdit* feld) {
    if (feld->property(gezeigtEigenschaft).toString() != feld->text() || !feld->property(grundEigenschaft).isValid())
        return std::nullopt;
    return feld->property(grundEigenschaft).toDouble();
}

std::string MassText(const QLineEdit* feld, Groesse groesse) {
    const QString text = feld->text();
    // A text the person did not change stands for the exact value behind it, in either units: a
    // file's 40.06 shown as "40.1" stays 40.06.
    if (const std::optional<double> gemerkt = GemerkterWert(feld)) return GenauText(*gemerkt);
    if (AktuelleEinheit() == Einheit::Millimeter) return text.toStdString();
    return GenauText(AusEinheit(ZahlAusText(text.toStdString()), groesse, Einheit::Zoll));
}

QString Masstext(double grund, Groesse groesse, const char* muster) {
    return QString::fromStdString(MassZahl(grund, groesse, AktuelleEinheit(), Dezimaltrenner(), muster));
}

void DialogMassZeigen(QLineEdit* feld, double grund, Groesse groesse) {
    const QString text = AktuelleEinheit() == Einheit::Millimeter ? Volltext(grund) : Dialogwert(grund, groesse);
    feld->setText(text);
    merken(feld, text, grund);
}

void MassfelderFolgen(std::initializer_list<QLineEdit*> felder, Groesse groesse, Einheit& einheit) {
    if (einheit == AktuelleEinheit()) return;
    for (QLineEdit* feld : felder) {
        if (feld->text().trimmed().isEmpty()) continue;
        Feldleser lies;
        if (const std::optional<double> grund = lies.mass(feld, groesse, einheit))
            DialogMassZeigen(feld, *grund, groesse);
    }
    einheit = AktuelleEinheit();
}

void MassKopieren(QLineEdit* nach, const QLineEdit* von) {
    nach->setText(von->text());
    nach->setProperty(gezeigtEigenschaft, von->property(gezeigtEigenschaft));
    nach->setProperty(grundEigenschaft, von->property(grundEigenschaft));
}

std::optional<double> MassGetippt(const QString& text, Groesse groesse, Einheit einheit) {
    const bool deutsch = AktuelleSprache() == Sprache::Deutsch;
    if (GetippteZahl(text.toStdString(), deutsch)) return std::nullopt;
    return BauerEingabe(text.toStdString(), groesse, einheit, deutsch);
}

void MassAusschreiben(QLineEdit* feld, Groesse groesse) {
    const std::optional<double> grund = MassGetippt(feld->text(), groesse, AktuelleEinheit());
    if (!grund) return;
    MassZeigen(feld, *grund, groesse, QString::fromStdString(GenauText(*grund)));
}

QString MitEinheit(const QString& titel) {
    if (AktuelleEinheit() == Einheit::Millimeter) return titel;
    QString text = titel;
    if (text.endsWith(QLatin1String("mm)"))) {
        text.chop(3);
        //: A frame's caption in inches: %1 is the caption up to its unit ("Tragflügel (Werte in ").
        return Tr("Massfeld", "%1Zoll)").arg(text);
    }
    if (text.endsWith(QLatin1String("(p)")) || text.endsWith(QLatin1String("(g)"))) {
        text.chop(3);
        return text + QStringLiteral("(oz)");
    }
    return text;
}

QString Dialogwert(double grund, Groesse groesse) {
    return QString::number(InEinheit(grund, groesse, AktuelleEinheit()), 'g', 6).replace('.', Dezimaltrenner());
}

}  // namespace cgplan
