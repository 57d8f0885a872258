/*
 * Builds the non-modal fuselage dialog: one height field, where empty means the width stands in,
 * and a result line. neuRechnen stores the window's state and fills the field from the geometry
 * only on its first call. It shows the width Dmax as the placeholder and calls rechnen. rechnen
 * checks the height with hoeheLesen, runs the window's calculation through standRechnen, and
 * passes the result with the typed height to RumpfeinflussRechnen. "Übernehmen" is enabled only
 * while the field is valid, and hands the height, or nothing, to uebernehmen.
 */
#include "ui/extras/Rumpfdialog.h"

#include "adapter/Sprache.h"
#include "calc/Berechnung.h"
#include "calc/Rumpfeinfluss.h"
#include "model/Leitwerksform.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Ergebniszeile.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cgplan {

Rumpfdialog::Rumpfdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Rumpfdialog")) {
    hoehe_ = new QLineEdit(this);
    hoehe_->setObjectName(QStringLiteral("Text_Rumpfhoehe"));
    Zahlenfeld(hoehe_, Groesse::Laenge);
    auto* bezeichnung = new QLabel(this);
    bezeichnung->setBuddy(hoehe_);
    auto* eingaben = new QFormLayout;
    eingaben->addRow(bezeichnung, hoehe_);
    // Room for both estimates and the sentence, wrapped, at any font size.
    ergebnis_ = new Ergebniszeile(this, QStringLiteral("Rumpfergebnis"), 8);
    // At least 55 average characters wide, so the wrapped text does not form a narrow column.
    ergebnis_->setMinimumWidth(55 * ergebnis_->fontMetrics().averageCharWidth());
    ok_ = knopf(QStringLiteral("Uebernehmen"), QDialogButtonBox::ApplyRole);
    texte_.binden([=, this] {
        setWindowTitle(Tr("Rumpfdialog", "Rumpf"));
        bezeichnung->setText(MitEinheitenwoertern(Tr("Rumpfdialog", "Rumpfhöhe (mm, leer: wie die Breite)")));
        hoehe_->setAccessibleName(MitEinheitenwoertern(Tr("Rumpfdialog", "Rumpfhöhe in mm")));
        ok_->setText(Tr("Rumpfdialog", "Übernehmen"));
    });
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(eingaben);
    spalte->addWidget(ergebnis_, 1);
    spalte->addWidget(knoepfe());
    connect(hoehe_, &QLineEdit::editingFinished, this, [this] { rechnen(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        std::optional<double> hoehe;
        // The field is read again on the click; if it is invalid, hoeheLesen shows the reason and
        // nothing is taken over.
        if (hoeheLesen(hoehe) && uebernehmen) uebernehmen(hoehe);
    });
}

void Rumpfdialog::neuRechnen(const Fensterstand& stand) {
    stand_ = stand;
    einheitenFolgen();
    // Only the first call fills the field; later calls keep what the user typed.
    if (!gezeigt_) {
        gezeigt_ = true;
        if (stand.g.Rumpfhoehe)
            DialogMassZeigen(hoehe_, *stand.g.Rumpfhoehe, Groesse::Laenge);
        else
            hoehe_->clear();
    }
    // The placeholder is the width in the current units, the value an empty field stands for.
    hoehe_->setPlaceholderText(
        QString::fromStdString(MassZahl(stand.g.Dmax, Groesse::Laenge, AktuelleEinheit(), Dezimaltrenner(), "0.0")));
    rechnen();
}

void Rumpfdialog::nachSprachwechsel() {
    einheitenFolgen();
    rechnen();
}

// The height typed keeps its value when the units change.
void Rumpfdialog::einheitenFolgen() { MassfelderFolgen({hoehe_}, Groesse::Laenge, einheit_); }

bool Rumpfdialog::hoeheLesen(std::optional<double>& hoehe) {
    hoehe.reset();
    // An empty or blank field is valid and leaves hoehe empty: the width stands in.
    if (hoehe_->text().trimmed().isEmpty()) return true;
    Feldleser lies;
    const std::optional<double> zahl = lies.mass(hoehe_, Groesse::Laenge, einheit_);
    if (!lies.gut()) {
        ergebnis_->zeigen(lies.fehler());
        return false;
    }
    // Written as a negated comparison, so a NaN height is rejected too.
    if (!(*zahl >= 0 && *zahl <= HoeheHoechstens)) {
        ergebnis_->zeigen(MitEinheitenwoertern(Tr("Rumpfdialog", "Die Rumpfhöhe liegt zwischen 0 und %1 mm."))
                              .arg(InEinheit(HoeheHoechstens, Groesse::Laenge, einheit_), 0, 'f', 0));
        return false;
    }
    hoehe = zahl;
    return true;
}

void Rumpfdialog::rechnen() {
    std::optional<double> hoehe;
    const bool gut = hoeheLesen(hoehe);
    ok_->setEnabled(gut);
    if (!gut) return;
    Geometrie g;
    QString keine;
    const std::optional<Ergebnis> e = standRechnen(stand_, g, keine);
    if (!e) {
        ergebnis_->zeigen(keine);
        return;
    }
    // The typed height replaces the window's on the copy g, after the window's calculation that
    // gave e.
    g.Rumpfhoehe = hoehe;
    std::optional<Rumpfgrund> grund;
    const std::optional<Rumpfeinfluss> r = RumpfeinflussRechnen(g, *e, grund);
    // When neither an estimate nor a reason comes back, the line is emptied.
    ergebnis_->zeigen(QString::fromStdString(r       ? RumpfText(*r, e->tBezug, Dezimaltrenner(), AktuelleEinheit())
                                             : grund ? RumpfgrundText(*grund, AktuelleEinheit())
                                                     : std::string()));
}

}  // namespace cgplan
