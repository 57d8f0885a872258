/*
 * A non-modal dialog that finds the centre of gravity from up to three scale readings and works
 * out the ballast or mass shift that reaches a chosen target. neuRechnen stores the caller's
 * Stand, and rechnen runs Berechnung, then Auswiegen on the filled rows, then Ballast or
 * Verschiebung. It writes plain-text lines to the result label and sets marken_. Every finished
 * edit, target change or radio toggle reruns rechnen and then calls geaendert if it is set; hiding
 * the dialog also calls it.
 */
#include "ui/Auswiegedialog.h"

#include "calc/Berechnung.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace cgplan {

namespace {

// The object name lets callers and tests find the field; the second name is what a screen reader
// speaks.
QLineEdit* feld(QWidget* eltern, const QString& name, const QString& sprechname, const QString& text = {}) {
    auto* f = new QLineEdit(text, eltern);
    f->setObjectName(name);
    f->setAccessibleName(sprechname);
    return f;
}

double zahl(const QLineEdit* f) { return Feldzahl(f->text()); }

}  // namespace

Auswiegedialog::Auswiegedialog(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Auswiegedialog"));
    setWindowTitle(QStringLiteral("Auswiegen und Trimmblei"));
    setModal(false);

    auto* auflagen = new QGridLayout;
    auflagen->addWidget(new QLabel(QStringLiteral("Lage (mm hinter der Flügelvorderkante)"), this), 0, 1);
    auflagen->addWidget(new QLabel(QStringLiteral("Waage (g)"), this), 0, 2);
    // Rows k = 0..2 are labelled 1..3, while the object names keep k, so "Auflage 1" is
    // Text_Auflage_x_0 and Text_Auflage_g_0.
    for (int k = 0; k < 3; ++k) {
        const QString nummer = QString::number(k + 1);
        auflagen->addWidget(new QLabel(QStringLiteral("Auflage %1").arg(nummer), this), k + 1, 0);
        lage_[static_cast<std::size_t>(k)] =
            feld(this, QStringLiteral("Text_Auflage_x_%1").arg(k), QStringLiteral("Auflage %1 Lage").arg(nummer));
        anzeige_[static_cast<std::size_t>(k)] =
            feld(this, QStringLiteral("Text_Auflage_g_%1").arg(k), QStringLiteral("Auflage %1 Waage").arg(nummer));
        auflagen->addWidget(lage_[static_cast<std::size_t>(k)], k + 1, 1);
        auflagen->addWidget(anzeige_[static_cast<std::size_t>(k)], k + 1, 2);
    }
    ziel_ = new QComboBox(this);
    ziel_->setObjectName(QStringLiteral("Ziel"));
    ziel_->addItems({QStringLiteral("Schwerpunkt für das Stabilitätsmaß"), QStringLiteral("vorderes Ende des Bereichs"),
                     QStringLiteral("hinteres Ende des Bereichs"), QStringLiteral("eingegeben (mm)")});
    zielWert_ = feld(this, QStringLiteral("Text_Ziel"), QStringLiteral("Ziel eingegeben"));
    blei_ = new QRadioButton(QStringLiteral("Trimmblei bei (mm)"), this);
    blei_->setObjectName(QStringLiteral("Opt_Blei"));
    blei_->setChecked(true);
    umsetzen_ = new QRadioButton(QStringLiteral("Masse verschieben (g)"), this);
    umsetzen_->setObjectName(QStringLiteral("Opt_Umsetzen"));
    station_ = feld(this, QStringLiteral("Text_Bleistation"), QStringLiteral("Trimmblei bei"));
    masse_ = feld(this, QStringLiteral("Text_Umsetzmasse"), QStringLiteral("Masse verschieben"));
    ergebnis_ = new QLabel(this);
    ergebnis_->setObjectName(QStringLiteral("Auswiegeergebnis"));
    ergebnis_->setTextFormat(Qt::PlainText);
    ergebnis_->setWordWrap(true);
    // Seven line heights are reserved; the result has at most six lines: three fixed, one for
    // ballast or shift, the weight, and the warning.
    ergebnis_->setMinimumHeight(7 * ergebnis_->fontMetrics().lineSpacing());

    auto* wahl = new QFormLayout;
    wahl->addRow(QStringLiteral("Ziel"), ziel_);
    wahl->addRow(QStringLiteral("Ziel (mm)"), zielWert_);
    wahl->addRow(blei_, station_);
    wahl->addRow(umsetzen_, masse_);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Schliessen"));
    // The only button has the reject role, and close() hides the dialog, which runs hideEvent.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(auflagen);
    spalte->addLayout(wahl);
    spalte->addWidget(ergebnis_, 1);
    spalte->addWidget(knoepfe);

    const auto neu = [this] {
        rechnen();
        if (geaendert) geaendert();
    };
    for (QLineEdit* f :
         {lage_[0], lage_[1], lage_[2], anzeige_[0], anzeige_[1], anzeige_[2], zielWert_, station_, masse_})
        connect(f, &QLineEdit::editingFinished, this, neu);
    connect(ziel_, &QComboBox::currentIndexChanged, this, neu);
    // The two radio buttons share a parent and exclude each other, so blei_ toggles whichever one
    // is picked; umsetzen_ needs no connection.
    connect(blei_, &QRadioButton::toggled, this, neu);
}

void Auswiegedialog::neuRechnen(const Stand& stand) {
    // The ballast goes to the nose unless the user chose a station.
    if (station_->text().isEmpty() || !stand_.geoAktiv || stand.g.NA != stand_.g.NA)
        station_->setText(QString::fromStdString(Muster(-stand.g.NA, "0")));
    stand_ = stand;
    rechnen();
}

void Auswiegedialog::rechnen() {
    // Cleared first, so every early return leaves no markers.
    marken_.reset();
    if (!stand_.geoAktiv) {
        ergebnis_->setText(QStringLiteral("Es ist keine Geometrie auf dem Bildschirm."));
        return;
    }
    // Berechnung is given a copy, so stand_.g stays as the caller supplied it.
    Geometrie g = stand_.g;
    const Rechenlauf lauf = Berechnung(g, stand_.stabilitaetsmass.toStdString(), stand_.typTF, stand_.typHLW);
    if (!lauf.ok()) {
        ergebnis_->setText(QStringLiteral("Keine Rechnung: ") + QString::fromStdString(FehlerText(lauf)).trimmed());
        return;
    }
    std::vector<Auflage> auflagen;
    for (std::size_t k = 0; k < 3; ++k)
        if (!anzeige_[k]->text().trimmed().isEmpty()) auflagen.push_back({zahl(lage_[k]), zahl(anzeige_[k])});
    std::string grund;
    // On failure Auswiegen leaves its reason in grund, and that reason is all the label shows.
    const std::optional<Waegung> w = Auswiegen(auflagen, grund);
    if (!w) {
        ergebnis_->setText(QString::fromStdString(grund));
        return;
    }
    const Ergebnis& e = lauf.ergebnis;
    const double ziele[] = {e.RSP, e.RSP2, e.RSP1, zahl(zielWert_)};
    // The order matches the combo items. An index of -1, when nothing is chosen, is clamped to 0,
    // the stability-measure target.
    const double ziel = ziele[std::clamp(ziel_->currentIndex(), 0, 3)];
    const double te = g.TF.te;
    // Example: xCG 100, xe 50, te 200 gives "25.0 % tE"; with RNPGes 140 the stability measure is
    // (140 - 100) / 200 = 20.0 %.
    QStringList zeilen{QStringLiteral("Schwerpunkt gewogen: %1 mm = %2 % tE")
                           .arg(Zahltext(w->xCG, "0"), Zahltext(100 * (w->xCG - g.TF.xe) / te, "0.0")),
                       QStringLiteral("Stabilitätsmaß jetzt: %1 % (Neutralpunkt %2 mm)")
                           .arg(Zahltext(100 * (e.RNPGes - w->xCG) / te, "0.0"), Zahltext(e.RNPGes, "0")),
                       QStringLiteral("Ziel: %1 mm").arg(Zahltext(ziel, "0"))};
    double gew = w->M;
    // The weighed CG is marked even if the ballast or shift below fails.
    marken_ = Marken{w->xCG, std::nullopt};
    if (blei_->isChecked()) {
        const double station = zahl(station_);
        if (const std::optional<double> m = Ballast(*w, ziel, station, grund)) {
            zeilen << QStringLiteral("Trimmblei bei %1 mm: %2 g").arg(Zahltext(station, "0"), Zahltext(*m, "0"));
            gew += *m;
        } else {
            zeilen << QString::fromStdString(grund);
        }
        // The ballast station is marked whether or not Ballast found a mass.
        marken_->xBallast = station;
    } else if (const std::optional<double> d = Verschiebung(*w, ziel, zahl(masse_), grund)) {
        zeilen << QStringLiteral("%1 g um %2 mm verschieben (positiv nach hinten)")
                      .arg(Zahltext(zahl(masse_), "0"), Zahltext(*d, "0"));
    } else {
        zeilen << QString::fromStdString(grund);
    }
    // gew includes ballast only on the ballast path, since a shift does not change the mass.
    // Example: 1000 g and F = 500000 give 20.0.
    zeilen << QStringLiteral("Gewicht danach: %1 g, Flächenbelastung %2 p/dm²")
                  .arg(Zahltext(gew, "0"), Zahltext(gew / g.TF.F * 10000, "0.0"));
    // The warning line appears only above EmpfindlichkeitGrenze.
    if (w->empfindlichkeit > EmpfindlichkeitGrenze)
        zeilen << QStringLiteral("Achtung: 1 g Ablesefehler verschiebt den Schwerpunkt um bis zu %1 mm")
                      .arg(Zahltext(w->empfindlichkeit, "0.0"));
    ergebnis_->setText(zeilen.join('\n'));
}

void Auswiegedialog::hideEvent(QHideEvent* ereignis) {
    // Any hide, by the button or the window frame, notifies after Qt's own handling.
    QDialog::hideEvent(ereignis);
    if (geaendert) geaendert();
}

}  // namespace cgplan
