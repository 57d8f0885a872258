// The calculation button and the result grid of the main window.
#include "adapter/Einheitenwahl.h"
#include "calc/Auswertung.h"
#include "calc/Ergebnistexte.h"
#include "model/Zahl.h"
#include "ui/Ansage.h"
#include "ui/Feldtext.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollArea>

namespace cgplan {

double Hauptfenster::stabilitaetsmass() const { return ZahlAusText(ui.Text_Stabopt->text().toStdString()); }

void Hauptfenster::Bef_Berechnung_Click() {
    ui.ChkGrafik->setChecked(false);
    ui.picGrafik->hide();
    ui.fra_Ergebnis->show();

    // A field that holds no number stops the calculation, as an impossible value does: the
    // number rule would read it as 0 or as its leading digits, a builder reads the result line.
    tippfehlerZeile_ = tippfehler();
    if (!tippfehlerZeile_.isEmpty()) {
        for (QLineEdit* box : ui.Ergebnis) box->clear();
        ui.Text1->setText(tippfehlerZeile_);
        ui.Text2->clear();
        plattform_.piepen();
        letzterLauf_.reset();
        konfigurationZeigen(std::nullopt);
        empfehlungSetzen(std::nullopt);
        dialogeAuffrischen();
        Ansagen(this, tippfehlerZeile_.trimmed(), true);
        return;
    }
    Auswertung auswertung = Auswerten(geo_, stabilitaetsmass(), gewaehlt(ui.Trap), gewaehlt(ui.HTrap));
    // The record keeps what the calculation derived, as the window has always shown it.
    geo_ = auswertung.g;
    const Rechenlauf& lauf = auswertung.lauf;
    const Meldungen meldungen = MeldungenFuer(lauf, Dezimaltrenner(), AktuelleEinheit());
    for (int i = 0; i < meldungen.pieptoene; ++i) plattform_.piepen();
    if (lauf.ok()) {
        ErgebnisAnzeigen(lauf.ergebnis);
    } else {
        // No number of an earlier run may stand beside the new stop.
        for (QLineEdit* box : ui.Ergebnis) box->clear();
    }
    if (meldungen.Text1) ui.Text1->setText(QString::fromStdString(*meldungen.Text1));
    if (meldungen.Text2) ui.Text2->setText(QString::fromStdString(*meldungen.Text2));
    letzterLauf_ = lauf;
    meldung1_ = meldungen.Text1 ? ui.Text1->text() : QString();
    meldung2_ = meldungen.Text2 ? ui.Text2->text() : QString();
    if (lauf.ok()) ui.chkErsatz->setEnabled(true);
    konfigurationZeigen(lauf);
    empfehlungSetzen(std::move(auswertung.beurteilung));
    dialogeAuffrischen();
    Ansagen(this, ansageText(), !lauf.ok());
}

// What a sighted builder reads first after a calculation: the message lines and the recommendation.
QString Hauptfenster::ansageText() const {
    QStringList ansage;
    for (const QString& zeile : {ui.Text1->text(), ui.Text2->text(), empfehlung_->text()})
        if (!zeile.trimmed().isEmpty()) ansage << zeile.simplified();
    return ansage.join('\n');
}

void Hauptfenster::ErgebnisAnzeigen(const Ergebnis& e) {
    RSP_ = e.RSP;
    GzuF_ = e.GzuF;
    // The boxes were created in the order the texts come.
    const std::vector<ErgebnisFeld> texte = ErgebnisTexte(geo_, e, Dezimaltrenner(), AktuelleEinheit());
    for (std::size_t i = 0; i < texte.size(); ++i) ui.Ergebnis[i]->setText(QString::fromStdString(texte[i].second));
    // In inches the wing's area in square feet as well, as kits and plans give it: the first
    // row of the grid holds the areas, the wing's and the whole aircraft's.
    for (const auto& [box, mm2] : {std::pair{ui.Gitter.at(0).boxen[0], double{geo_.TF.F}},
                                   std::pair{ui.Gitter.at(0).boxen[2], Tragflaeche(geo_, e) + geo_.HLW.F}}) {
        const QString fuss =
            AktuelleEinheit() == Einheit::Zoll
                ? QStringLiteral("%1 ft²").arg(Zahltext(InEinheit(mm2, Groesse::Flaeche, Einheit::Zoll) / 144, "0.00"))
                : QString();
        box->setToolTip(fuss);
        box->setAccessibleDescription(fuss);
    }
}

// After a change of language: the lines and boxes a calculation wrote, in the new words and
// number format, where they still show what it wrote. A typing-mistake line is checked anew.
void Hauptfenster::meldungenUebersetzen() {
    if (!tippfehlerZeile_.isEmpty() && ui.Text1->text() == tippfehlerZeile_) {
        tippfehlerZeile_ = tippfehler();
        ui.Text1->setText(tippfehlerZeile_);
    }
    if (!letzterLauf_) return;
    const Meldungen m = MeldungenFuer(*letzterLauf_, Dezimaltrenner(), AktuelleEinheit());
    const auto zeile = [](QLineEdit* feld, const std::optional<std::string>& neu, QString& gezeigt) {
        if (!neu || feld->text() != gezeigt) return;
        gezeigt = QString::fromStdString(*neu);
        feld->setText(gezeigt);
    };
    zeile(ui.Text1, m.Text1, meldung1_);
    zeile(ui.Text2, m.Text2, meldung2_);
    if (letzterLauf_->ok() && !ui.Ergebnis.front()->text().isEmpty()) ErgebnisAnzeigen(letzterLauf_->ergebnis);
    if (konfigurationRahmen_->isVisible()) konfigurationZeigen(letzterLauf_);
    empfehlungZeigen();
    // The last announcement, for the reader to find again, in the new words; not spoken again.
    AnsageErneuern(this, ansageText());
}

// The CG position stays: the fuselage outline narrows at it until the next calculation.
void Hauptfenster::ErgebnisLoeschen() {
    for (Grundriss* f : {&geo_.TF, &geo_.HLW}) f->F = f->be = f->te = f->xe = f->la = f->ca = f->RNP = 0;
    GzuF_ = 0;
    for (QLineEdit* box : ui.Ergebnis) box->clear();
    konfigurationZeigen(std::nullopt);
    empfehlungSetzen(std::nullopt);
}

}  // namespace cgplan
