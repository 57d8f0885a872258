/*
 * Builds the non-modal tail-sizing dialog and keeps it in step with the window. The window hands
 * over its state through neuRechnen, which fills the CG and margin fields from that state on the
 * first call, and later only while the CG field is empty. rechnen then sizes the tail from the two
 * fields and the chosen option, stores the sized geometry in neu_, and enables "Übernehmen" only
 * when sizing succeeded. Finishing an edit in either field, switching the option, or a change of
 * language all recalculate.
 */
#include "ui/extras/Leitwerksdialog.h"

#include "adapter/Sprache.h"
#include "calc/Berechnung.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Ergebniszeile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cgplan {

Leitwerksdialog::Leitwerksdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Leitwerksdialog")) {
    schwerpunkt_ = new QLineEdit(this);
    schwerpunkt_->setObjectName(QStringLiteral("Text_Auslegung_CG"));
    stab_ = new QLineEdit(this);
    stab_->setObjectName(QStringLiteral("Text_Auslegung_Stab"));
    Zahlenfeld(schwerpunkt_, Groesse::Laenge);
    Zahlenfeld(stab_);
    flaeche_ = new QRadioButton(this);
    flaeche_->setObjectName(QStringLiteral("Opt_Flaeche"));
    // Both radio buttons have this dialog as parent, so Qt's auto-exclusive radio buttons pair
    // them; sizing by area is the default.
    flaeche_->setChecked(true);
    arm_ = new QRadioButton(this);
    arm_->setObjectName(QStringLiteral("Opt_Hebelarm"));
    ergebnis_ = new Ergebniszeile(this, QStringLiteral("Auslegungsergebnis"), 6);

    auto* eingaben = new QFormLayout;
    auto* schwerpunktName = new QLabel(this);
    auto* stabName = new QLabel(this);
    auto* aendernName = new QLabel(this);
    schwerpunktName->setBuddy(schwerpunkt_);
    stabName->setBuddy(stab_);
    eingaben->addRow(schwerpunktName, schwerpunkt_);
    eingaben->addRow(stabName, stab_);
    eingaben->addRow(aendernName, flaeche_);
    // An empty label puts the second choice in the field column right under the first.
    eingaben->addRow(QString(), arm_);
    uebernehmenKnopf_ = knopf(QStringLiteral("Uebernehmen"), QDialogButtonBox::ApplyRole);
    // Texts go through texte_.binden, so that changeEvent's texte_.anwenden writes them again
    // after a change of language.
    texte_.binden([=, this] {
        setWindowTitle(Tr("Leitwerksdialog", "Leitwerk auslegen"));
        flaeche_->setText(Tr("Leitwerksdialog", "Leitwerksfläche (alle Maße gleich gestreckt)"));
        //: HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
        arm_->setText(Tr("Leitwerksdialog", "Hebelarm (Abstand VK TF / VK HLW)"));
        schwerpunktName->setText(MitEinheitenwoertern(Tr("Leitwerksdialog", "Schwerpunkt (mm)")));
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        stabName->setText(Tr("Leitwerksdialog", "Stabilitätsmaß (% tE)"));
        aendernName->setText(Tr("Leitwerksdialog", "Ändern"));
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        schwerpunkt_->setAccessibleName(MitEinheitenwoertern(Tr("Leitwerksdialog", "Schwerpunkt (mm)")));
        stab_->setAccessibleName(Tr("Leitwerksdialog", "Stabilitätsmaß (% tE)"));
        uebernehmenKnopf_->setText(Tr("Leitwerksdialog", "Übernehmen"));
    });
    // neu_ holds a value only after a successful rechnen, and the callback may be unset.
    connect(uebernehmenKnopf_, &QPushButton::clicked, this, [this] {
        // A copy: taking it over changes the geometry, and this dialog computes anew meanwhile.
        if (neu_ && uebernehmen) uebernehmen(Geometrie(*neu_));
    });
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(eingaben);
    spalte->addWidget(ergebnis_, 1);
    spalte->addWidget(knoepfe());
    // editingFinished, not textChanged: the tail is sized once per finished edit (Enter or leaving
    // the field), not on every keystroke.
    for (QLineEdit* f : {schwerpunkt_, stab_}) connect(f, &QLineEdit::editingFinished, this, [this] { rechnen(); });
    // One connection covers both buttons: checking arm_ unchecks flaeche_, which emits toggled
    // too.
    connect(flaeche_, &QRadioButton::toggled, this, [this] { rechnen(); });
}

void Leitwerksdialog::neuRechnen(const Stand& stand) {
    // The typed CG is converted to the current units before anything reads it.
    einheitenFolgen();
    // Read before stand_ is replaced: as long as the kept state had no active geometry, the fields
    // are filled from the new one.
    const bool erstesMal = !stand_.geoAktiv;
    stand_ = stand;
    if (erstesMal || schwerpunkt_->text().isEmpty()) {
        // At first the CG for the margin of the window: sized for it, the tail stays as it is.
        Geometrie g = stand.g;
        const Rechenlauf lauf =
            Berechnung(g, ZahlAusText(stand.stabilitaetsmass.toStdString()), stand.typTF, stand.typHLW);
        // In millimetres the CG is written with the format "0"; in other units DialogMassZeigen
        // shows it. If the calculation fails, the CG field keeps its text.
        if (lauf.ok() && AktuelleEinheit() == Einheit::Millimeter)
            schwerpunkt_->setText(Zahltext(lauf.ergebnis.RSP, "0"));
        else if (lauf.ok())
            DialogMassZeigen(schwerpunkt_, lauf.ergebnis.RSP, Groesse::Laenge);
        // The window's margin uses '.'; it is shown with the local separator, e.g. "10.5" becomes
        // "10,5".
        stab_->setText(QString(stand.stabilitaetsmass).replace('.', Dezimaltrenner()));
    }
    rechnen();
}

void Leitwerksdialog::rechnen() {
    // Cleared first, so every early return below leaves nothing to take over and the button off.
    neu_.reset();
    uebernehmenKnopf_->setEnabled(false);
    if (const std::optional<QString> grund = keineRechnung(stand_)) {
        ergebnis_->zeigen(*grund);
        return;
    }
    Feldleser lies;
    // The Feldleser collects the errors of both reads; they are checked once afterwards. The CG is
    // read in the units it was typed in.
    const std::optional<double> xCG = lies.mass(schwerpunkt_, Groesse::Laenge, einheit_), stab = lies(stab_);
    if (!lies.gut()) {
        ergebnis_->zeigen(lies.fehler());
        return;
    }
    const Auslegung art = flaeche_->isChecked() ? Auslegung::Flaeche : Auslegung::Hebelarm;
    std::string grund;
    // The sizing calculates with the selected types, as the button does.
    Geometrie g = stand_.g;
    g.TF.Typ = stand_.typTF;
    g.HLW.Typ = stand_.typHLW;
    const std::optional<Leitwerksgroesse> r = LeitwerkAuslegen(g, *xCG, *stab, art, grund, Dezimaltrenner(), einheit_);
    if (!r) {
        ergebnis_->zeigen(QString::fromStdString(grund).trimmed());
        return;
    }
    // By area, the whole tail is scaled by r->faktor; by arm, the geometry stays. In both cases
    // the arm RH comes from the result.
    Geometrie neu = art == Auslegung::Flaeche ? LeitwerkSkaliert(g, r->faktor) : g;
    neu.RH = r->RH;
    neu_ = neu;
    uebernehmenKnopf_->setEnabled(true);
    QStringList zeilen;
    // The explanation comes as separate lines and is shown joined by newlines.
    for (const std::string& z : AuslegungsText(g, *r, art, *xCG, Dezimaltrenner(), einheit_))
        zeilen << QString::fromStdString(z);
    ergebnis_->zeigen(zeilen.join('\n'));
}

void Leitwerksdialog::nachSprachwechsel() {
    // The CG field follows the units before the result is written again in the new language.
    einheitenFolgen();
    rechnen();
}

// The CG typed keeps its value when the units change.
void Leitwerksdialog::einheitenFolgen() { MassfelderFolgen({schwerpunkt_}, Groesse::Laenge, einheit_); }

}  // namespace cgplan
