// The calculation button and the result grid of the main window.
#include "ui/Hauptfenster.h"

#include "calc/Ergebnistexte.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

namespace cgplan {

char Hauptfenster::dezimaltrenner() const {
    // The grid follows the user's regional settings; only "," and "." occur there.
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void Hauptfenster::Bef_Berechnung_Click() {
    kaestchen("ChkGrafik")->setChecked(false);
    element("picGrafik")->hide();
    element("fra_Ergebnis")->show();

    const Rechenlauf lauf = Berechnung(geo_, feld("Text_Stabopt")->text().toStdString(), gewaehlt("Trap", 4),
                                       gewaehlt("HTrap", 3));
    const Meldungen meldungen = MeldungenFuer(lauf, dezimaltrenner());
    for (int i = 0; i < meldungen.pieptoene; ++i) plattform_.piepen();
    if (lauf.ok()) ErgebnisAnzeigen(lauf.ergebnis);
    if (meldungen.Text1) feld("Text1")->setText(QString::fromStdString(*meldungen.Text1));
    if (meldungen.Text2) feld("Text2")->setText(QString::fromStdString(*meldungen.Text2));
    if (lauf.ok()) kaestchen("chkErsatz")->setEnabled(true);
}

void Hauptfenster::ErgebnisAnzeigen(const Ergebnis& e) {
    RSP_ = e.RSP;
    GzuF_ = e.GzuF;
    for (const auto& [name, text] : ErgebnisTexte(geo_, e, dezimaltrenner()))
        feld(QString::fromStdString(name))->setText(QString::fromStdString(text));
}

void Hauptfenster::ErgebnisLoeschen() {
    for (Grundriss* f : {&geo_.TF, &geo_.HLW}) f->F = f->be = f->te = f->xe = f->la = f->ca = f->RNP = 0;
    GzuF_ = 0;
    for (const std::string& name : ErgebnisFeldNamen()) feld(QString::fromStdString(name))->clear();
}

}  // namespace cgplan
