/*
 * Builds the non-modal twist dialog for a flying wing, with only the frame's close button. Six
 * number fields each recalculate on editingFinished: zero-moment coefficients and zero-lift angles
 * at root and tip, the design lift coefficient and the static margin. neuRechnen stores the
 * window's state and fills the margin from the window only while that field is empty. rechnen
 * reads all six fields into a Schraenkungsvorgabe and calls SchraenkungRechnen on a copy of the
 * wing with the selected wing type. The line shows the result text, or the reason when there is
 * none.
 */
#include "ui/extras/Schraenkungsdialog.h"

#include "adapter/Sprache.h"
#include "calc/Schraenkung.h"
#include "ui/Feldtext.h"
#include "ui/extras/Ergebniszeile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace cgplan {

Schraenkungsdialog::Schraenkungsdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Schraenkungsdialog")) {
    texte_.binden([this] { setWindowTitle(Tr("Schraenkungsdialog", "Schränkung (Nurflügel)")); });
    auto* eingaben = new QFormLayout;
    // `bez` is marked for translation where it is written.
    const auto feld = [&](QLineEdit*& f, const char* name, const char* bez, const char* start) {
        // The start text uses '.', which is replaced by the local decimal separator, e.g. "0.3"
        // becomes "0,3".
        f = new QLineEdit(QString::fromLatin1(start).replace('.', Dezimaltrenner()), this);
        f->setObjectName(QString::fromLatin1(name));
        Zahlenfeld(f);
        auto* beschriftung = new QLabel(this);
        beschriftung->setBuddy(f);
        // The bound lambda keeps the literal bez and translates it each time the texts are
        // applied, for the label and the spoken name alike.
        texte_.binden([beschriftung, f, bez] {
            beschriftung->setText(Tr("Schraenkungsdialog", bez));
            f->setAccessibleName(Tr("Schraenkungsdialog", bez));
        });
        eingaben->addRow(beschriftung, f);
        connect(f, &QLineEdit::editingFinished, this, [this] { rechnen(); });
    };
    feld(cm0Wurzel_, "Text_Cm0_Wurzel",
         QT_TRANSLATE_NOOP("Schraenkungsdialog", "Nullmomentenbeiwert Cm0 an der Wurzel"), "0");
    feld(cm0Spitze_, "Text_Cm0_Spitze",
         QT_TRANSLATE_NOOP("Schraenkungsdialog", "Nullmomentenbeiwert Cm0 an der Spitze"), "0");
    feld(alpha0Wurzel_, "Text_Alpha0_Wurzel",
         QT_TRANSLATE_NOOP("Schraenkungsdialog", "Nullauftriebswinkel an der Wurzel (Grad)"), "0");
    feld(alpha0Spitze_, "Text_Alpha0_Spitze",
         QT_TRANSLATE_NOOP("Schraenkungsdialog", "Nullauftriebswinkel an der Spitze (Grad)"), "0");
    feld(ca_, "Text_Entwurfs_cA", QT_TRANSLATE_NOOP("Schraenkungsdialog", "Auftriebsbeiwert im Entwurfspunkt"), "0.3");
    //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
    feld(stab_, "Text_Schraenkung_Stab", QT_TRANSLATE_NOOP("Schraenkungsdialog", "Stabilitätsmaß (% tE)"), "");
    // Four lines of room for the result at any font size.
    ergebnis_ = new Ergebniszeile(this, QStringLiteral("Schraenkungsergebnis"), 4);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(eingaben);
    spalte->addWidget(ergebnis_, 1);
    spalte->addWidget(knoepfe());
}

void Schraenkungsdialog::neuRechnen(const Fensterstand& stand) {
    // At first the window's margin; afterwards the one typed here.
    if (stab_->text().isEmpty()) stab_->setText(QString(stand.stabilitaetsmass).replace('.', Dezimaltrenner()));
    stand_ = stand;
    rechnen();
}

void Schraenkungsdialog::nachSprachwechsel() { rechnen(); }

void Schraenkungsdialog::rechnen() {
    if (const std::optional<QString> grund = keineRechnung(stand_)) {
        ergebnis_->zeigen(*grund);
        return;
    }
    // A copy of the wing, with the wing type selected in the window rather than the one stored in
    // the geometry.
    Grundriss fluegel = stand_.g.TF;
    fluegel.Typ = stand_.typTF;
    Feldleser lies;
    Schraenkungsvorgabe v;
    // Each field is written through a pointer to its member. value_or(0) keeps the loop going, so
    // every field's error is collected and checked once after the loop.
    for (const auto& [feld, wert] :
         {std::pair{cm0Wurzel_, &v.cm0Wurzel}, std::pair{cm0Spitze_, &v.cm0Spitze},
          std::pair{alpha0Wurzel_, &v.alpha0Wurzel}, std::pair{alpha0Spitze_, &v.alpha0Spitze}, std::pair{ca_, &v.CA},
          std::pair{stab_, &v.stab}})
        *wert = lies(feld).value_or(0);
    if (!lies.gut()) {
        ergebnis_->zeigen(lies.fehler());
        return;
    }
    std::string grund;
    const std::optional<Schraenkung> s = SchraenkungRechnen(fluegel, stand_.g, v, grund);
    // On failure, SchraenkungRechnen's reason is shown instead of the result.
    ergebnis_->zeigen(QString::fromStdString(s ? SchraenkungsText(*s, Dezimaltrenner()) : grund));
}

}  // namespace cgplan
