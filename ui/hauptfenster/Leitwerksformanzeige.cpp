// The second surface's configuration in the window: the dialog that sets it, the captions of
// the tail frame that say what its fields mean, and the line beside the result grid that says
// what counts of it. With the plain tail every specified text is back exactly.
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "calc/Ergebnistexte.h"
#include "calc/Zellentext.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Leitwerksformdialog.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Steuertabelle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace cgplan {

void Hauptfenster::MLeitwerksform_Click() {
    if (!formDialog_) {
        formDialog_ = new Leitwerksformdialog(this);
        formDialog_->uebernehmen = [this](const Leitwerk& lw) { leitwerksformSetzen(lw); };
    }
    formDialog_->zeigen(geo_.LW);
    nebenZeigen(formDialog_);
}

void Hauptfenster::leitwerksformSetzen(const Leitwerk& lw) {
    if (!ohneTippfehler(Tr("Hauptfenster", "Leitwerksform"))) return;
    if (lw == geo_.LW) return;
    geo_.LW = lw;
    leitwerksformZeigen();
    titelSetzen();
    dialogeAuffrischen();
    bildAuffrischen();
}

// A canard's distance is shown positive ahead of the wing; the record keeps RH negative.
void Hauptfenster::abstandZeigen(double RH) {
    const double gezeigt = geo_.LW.Form == Leitwerksform::Ente ? -RH : RH;
    MassZeigen(ui.Text_RH, gezeigt, Groesse::Laenge, Laengentext(gezeigt));
}

double Hauptfenster::abstandAusFeld() const {
    const double wert = ZahlAusText(MassText(ui.Text_RH, Groesse::Laenge));
    return geo_.LW.Form == Leitwerksform::Ente ? -wert : wert;
}

void Hauptfenster::leitwerksformBeschriften() {
    const Flaechenwoerter b = FlaechenwoerterFuer(geo_.LW.Form);
    ui.fra_HLW->setTitle(MitEinheit(Tr("Hauptfenster", b.rahmen)));
    ui.Bez_tH->setText(Tr("Hauptfenster", b.tiefe));
    ui.Bez_RH[0]->setText(Tr("Hauptfenster", b.abstand));
    ui.Bez_Spalte[1]->setText(Tr("Ergebnisse", b.spalte));
    // The rows' captions for the configuration (the rows that name the surface change), and the
    // spoken names of their boxes.
    const std::span<const Gitterzeile> gitter = Ergebnisgitter();
    for (std::size_t z = 0; z < gitter.size() && z < ui.Gitter.size(); ++z) {
        if (QLabel* titel = ui.Gitter[z].titel) titel->setText(Tr("Ergebnisse", Zeilentitel(gitter[z], geo_.LW.Form)));
        for (std::size_t s = 0; s < 3; ++s)
            if (QLineEdit* box = ui.Gitter[z].boxen[s]) box->setAccessibleName(Ergebnisname(z, s, geo_.LW.Form));
    }
}

void Hauptfenster::leitwerksformZeigen() {
    leitwerksformBeschriften();
    abstandZeigen(geo_.RH);
    konfigurationZeigen(std::nullopt);
    if (formDialog_ && formDialog_->isVisible()) formDialog_->zeigen(geo_.LW);
}

// Beside the grid after a calculation: which area counted and how, and a biplane's or tandem's
// reference chord; nothing for the plain tail of a monoplane.
void Hauptfenster::konfigurationZeigen(const std::optional<Rechenlauf>& lauf) {
    const bool zeigen = lauf && !geo_.LW.Standard() && geo_.HLW.B > 0;
    // A biplane or tandem says which chord its margins refer to.
    const bool zelle = lauf && lauf->ok() && lauf->ergebnis.zelle;
    QStringList zeilen;
    if (zeigen)
        zeilen << QString::fromStdString(Konfigurationszeile(geo_.LW, *lauf, Dezimaltrenner(), AktuelleEinheit()));
    if (zelle) zeilen << QString::fromStdString(ZellenZeile(lauf->ergebnis, Dezimaltrenner(), AktuelleEinheit()));
    konfiguration_->setText(zeilen.join('\n'));
    konfigurationRahmen_->setVisible(zeigen || zelle);
}

}  // namespace cgplan
