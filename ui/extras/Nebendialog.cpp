#include "ui/extras/Nebendialog.h"

#include "adapter/Sprache.h"
#include "model/Zahl.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>

namespace cgplan {

Nebendialog::Nebendialog(QWidget* eltern, const QString& objektname) : QDialog(eltern) {
    setObjectName(objektname);
    setModal(false);
    knoepfe_ = new QDialogButtonBox(this);
    QPushButton* schliessen = knopf(QStringLiteral("Schliessen"), QDialogButtonBox::RejectRole);
    texte_.binden([schliessen] { schliessen->setText(Tr("Nebendialog", "Schließen")); });
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::close);
}

QPushButton* Nebendialog::knopf(const QString& objektname, QDialogButtonBox::ButtonRole rolle) {
    QPushButton* k = knoepfe_->addButton(QString(), rolle);
    k->setObjectName(objektname);
    return k;
}

std::optional<QString> Nebendialog::keineRechnung(const Fensterstand& stand) {
    if (!stand.geoAktiv) return Tr("Nebendialog", "Es ist keine Geometrie auf dem Bildschirm.");
    if (!stand.tippfehler.isEmpty()) return Tr("Nebendialog", "Keine Rechnung: %1").arg(stand.tippfehler.trimmed());
    return std::nullopt;
}

std::optional<Ergebnis> Nebendialog::standRechnen(const Fensterstand& stand, Geometrie& g, QString& grund) {
    if (const std::optional<QString> warum = keineRechnung(stand)) {
        grund = *warum;
        return std::nullopt;
    }
    g = stand.g;
    const Rechenlauf lauf = Berechnung(g, ZahlAusText(stand.stabilitaetsmass.toStdString()), stand.typTF, stand.typHLW);
    if (!lauf.ok()) {
        grund = Tr("Nebendialog", "Keine Rechnung: %1").arg(QString::fromStdString(FehlerText(lauf)).trimmed());
        return std::nullopt;
    }
    return lauf.ergebnis;
}

std::optional<Auswertung> Nebendialog::standAuswerten(const Fensterstand& stand, QString& grund) {
    if (const std::optional<QString> warum = keineRechnung(stand)) {
        grund = *warum;
        return std::nullopt;
    }
    Auswertung a = Auswerten(stand.g, ZahlAusText(stand.stabilitaetsmass.toStdString()), stand.typTF, stand.typHLW);
    if (!a.ok()) {
        grund = Tr("Nebendialog", "Keine Rechnung: %1").arg(QString::fromStdString(FehlerText(a.lauf)).trimmed());
        return std::nullopt;
    }
    return a;
}

// Wrapped lines (an explanation, a result of several lines) need more height the longer they are;
// a layout's minimum does not count them, and would squash the fields to a few pixels instead.
// The dialog grows to what its lines need at its width, and does not shrink below it.
bool Nebendialog::event(QEvent* ereignis) {
    const bool behandelt = QDialog::event(ereignis);
    if (ereignis->type() == QEvent::LayoutRequest && layout() && layout()->hasHeightForWidth()) {
        const int noetig = layout()->totalHeightForWidth(width());
        setMinimumHeight(noetig);
        if (noetig > height()) resize(width(), noetig);
    }
    return behandelt;
}

// Closed, the dialog hands the keyboard back to the window it belongs to: without a window
// manager nobody else would, and typing would go nowhere.
void Nebendialog::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    if (QWidget* eltern = parentWidget(); eltern && eltern->isVisible()) eltern->window()->activateWindow();
}

// The frame makes its buttons before the dialog makes its fields, so they lead the focus chain; a
// person (and a screen reader) starts in the first field instead.
void Nebendialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !knoepfe_->isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}

void Nebendialog::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) {
        texte_.anwenden();
        nachSprachwechsel();
    }
    QDialog::changeEvent(ereignis);
}

}  // namespace cgplan
