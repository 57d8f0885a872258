/*
 * Computes a model's balance from up to three scale readings: the CG they give, and the trim lead
 * at a chosen station, or the move of a mass, that brings it to a chosen target. neuRechnen hands
 * in the window's geometry and drops the cached evaluation; rechnen evaluates that geometry once,
 * reads the fields into an Auswiegeauftrag, resolves the target from the evaluation and shows
 * AuswiegenBerichten's lines. Each finished edit, target change and mode switch recomputes and
 * then calls geaendert, and the drawing reads the resulting marks through marken().
 */
#include "ui/extras/Auswiegedialog.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "calc/Auswiegebericht.h"
#include "calc/Berechnung.h"
#include "calc/Empfehlung.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Ergebniszeile.h"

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

// The Groesse given here must match the one used when the field is later read and converted.
QLineEdit* feld(QWidget* eltern, const QString& name, Groesse groesse) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    Zahlenfeld(f, groesse);
    return f;
}

}  // namespace

Auswiegedialog::Auswiegedialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Auswiegedialog")) {
    texte_.binden([this] { setWindowTitle(Tr("Auswiegen", "Auswiegen und Trimmblei")); });

    auto* auflagen = new QGridLayout;
    auto* lageKopf = new QLabel(this);
    auto* waageKopf = new QLabel(this);
    texte_.binden([=] {
        lageKopf->setText(MitEinheitenwoertern(Tr("Auswiegen", "Lage (mm hinter der Flügelvorderkante)")));
        waageKopf->setText(MitEinheitenwoertern(Tr("Auswiegen", "Waage (g)")));
    });
    auflagen->addWidget(lageKopf, 0, 1);
    auflagen->addWidget(waageKopf, 0, 2);
    // One row per support: name, position and reading; the text lambda captures its own row's
    // number and index.
    for (int k = 0; k < 3; ++k) {
        const QString nummer = QString::number(k + 1);
        const auto i = static_cast<std::size_t>(k);
        auto* name = new QLabel(this);
        lage_[i] = feld(this, QStringLiteral("Text_Auflage_x_%1").arg(k), Groesse::Laenge);
        anzeige_[i] = feld(this, QStringLiteral("Text_Auflage_g_%1").arg(k), Groesse::Gewicht);
        texte_.binden([=, this] {
            name->setText(Tr("Auswiegen", "Auflage %1").arg(nummer));
            lage_[i]->setAccessibleName(MitEinheitenwoertern(Tr("Auswiegen", "Auflage %1 Lage mm").arg(nummer)));
            anzeige_[i]->setAccessibleName(MitEinheitenwoertern(Tr("Auswiegen", "Auflage %1 Waage g").arg(nummer)));
        });
        auflagen->addWidget(name, k + 1, 0);
        auflagen->addWidget(lage_[i], k + 1, 1);
        auflagen->addWidget(anzeige_[i], k + 1, 2);
    }
    ziel_ = new QComboBox(this);
    ziel_->setObjectName(QStringLiteral("Ziel"));
    // Each entry carries its target; the texts follow the language.
    for (Waegeziel z : {Waegeziel::Stabilitaetsmass, Waegeziel::VordersteLage, Waegeziel::HintersteLageBereich,
                        Waegeziel::Eingegeben, Waegeziel::Erstflug, Waegeziel::HintersteLage})
        ziel_->addItem(QString(), static_cast<int>(z));
    // The first-flight CG first of all: the one to balance at before the first flight.
    ziel_->setCurrentIndex(ziel_->findData(static_cast<int>(Waegeziel::Erstflug)));
    zielWert_ = feld(this, QStringLiteral("Text_Ziel"), Groesse::Laenge);
    // blei_ and umsetzen_ share this dialog as parent and so exclude each other; blei_ toggles on
    // every switch, which is why only its signal is connected.
    blei_ = new QRadioButton(this);
    blei_->setObjectName(QStringLiteral("Opt_Blei"));
    blei_->setChecked(true);
    umsetzen_ = new QRadioButton(this);
    umsetzen_->setObjectName(QStringLiteral("Opt_Umsetzen"));
    station_ = feld(this, QStringLiteral("Text_Bleistation"), Groesse::Laenge);
    masse_ = feld(this, QStringLiteral("Text_Umsetzmasse"), Groesse::Gewicht);
    auto* zielName = new QLabel(this);
    auto* zielWertName = new QLabel(this);
    texte_.binden([=, this] {
        const auto text = [this](Waegeziel z, const QString& t) {
            ziel_->setItemText(ziel_->findData(static_cast<int>(z)), t);
        };
        text(Waegeziel::Stabilitaetsmass, Tr("Auswiegen", "Schwerpunkt für das Stabilitätsmaß"));
        text(Waegeziel::VordersteLage, Tr("Auswiegen", "vorderes Ende des Bereichs"));
        text(Waegeziel::HintersteLageBereich, Tr("Auswiegen", "hinteres Ende des Bereichs"));
        text(Waegeziel::Eingegeben, MitEinheitenwoertern(Tr("Auswiegen", "eingegeben (mm)")));
        text(Waegeziel::Erstflug, Tr("Auswiegen", "Erstflug-Schwerpunkt"));
        text(Waegeziel::HintersteLage, Tr("Auswiegen", "hinterste Lage (nach den ersten Flügen)"));
        zielName->setText(Tr("Auswiegen", "Ziel"));
        zielWertName->setText(MitEinheitenwoertern(Tr("Auswiegen", "Ziel (mm)")));
        zielWert_->setAccessibleName(MitEinheitenwoertern(Tr("Auswiegen", "Ziel eingegeben mm")));
        blei_->setText(MitEinheitenwoertern(Tr("Auswiegen", "Trimmblei bei (mm)")));
        umsetzen_->setText(MitEinheitenwoertern(Tr("Auswiegen", "Masse verschieben (g)")));
        station_->setAccessibleName(MitEinheitenwoertern(Tr("Auswiegen", "Trimmblei bei mm")));
        masse_->setAccessibleName(MitEinheitenwoertern(Tr("Auswiegen", "Masse verschieben g")));
    });
    ergebnis_ = new Ergebniszeile(this, QStringLiteral("Auswiegeergebnis"), 7);

    auto* wahl = new QFormLayout;
    // A combo box speaks its current item as its name: its label reaches the reader through
    // the labelled-by relation.
    zielName->setBuddy(ziel_);
    zielWertName->setBuddy(zielWert_);
    wahl->addRow(zielName, ziel_);
    wahl->addRow(zielWertName, zielWert_);
    wahl->addRow(blei_, station_);
    wahl->addRow(umsetzen_, masse_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(auflagen);
    spalte->addLayout(wahl);
    spalte->addWidget(ergebnis_, 1);
    spalte->addWidget(knoepfe());

    // Recompute first, then tell the window, so geaendert finds the new marks.
    const auto neu = [this] {
        rechnen();
        if (geaendert) geaendert();
    };
    for (QLineEdit* f :
         {lage_[0], lage_[1], lage_[2], anzeige_[0], anzeige_[1], anzeige_[2], zielWert_, station_, masse_})
        connect(f, &QLineEdit::editingFinished, this, neu);
    connect(ziel_, &QComboBox::currentIndexChanged, this, neu);
    connect(blei_, &QRadioButton::toggled, this, neu);
}

void Auswiegedialog::neuRechnen(const Stand& stand) {
    // Units first, so the station written below and every field read later are in the current
    // units.
    einheitenFolgen();
    // The ballast goes to the nose unless the user chose a station.
    if (station_->text().isEmpty() || !stand_.geoAktiv || stand.g.NA != stand_.g.NA) {
        // Millimetres are written as a whole number; other units go through DialogMassZeigen's
        // conversion.
        if (AktuelleEinheit() == Einheit::Millimeter)
            station_->setText(Zahltext(-stand.g.NA, "0"));
        else
            DialogMassZeigen(station_, -stand.g.NA, Groesse::Laenge);
    }
    stand_ = stand;
    // The cache and its reason are cleared together, so the next rechnen evaluates the new
    // geometry.
    auswertung_.reset();
    keineAuswertung_.clear();
    rechnen();
}

void Auswiegedialog::rechnen() {
    // Cleared first, so every early return leaves no marks for the drawing.
    marken_.reset();
    // The lattice runs once for the geometry on screen, not for every typed reading.
    if (!auswertung_ && keineAuswertung_.isEmpty()) auswertung_ = standAuswerten(stand_, keineAuswertung_);
    // A failed evaluation keeps its reason and is not retried until neuRechnen or a language
    // change clears it.
    if (!auswertung_) {
        ergebnis_->zeigen(keineAuswertung_);
        return;
    }
    const Geometrie& g = auswertung_->g;
    const Empfehlung& emp = *auswertung_->empfehlung();
    // Every number the result needs, read whole; a support without a reading is not used.
    Feldleser lies;
    Auswiegeauftrag auftrag;
    for (std::size_t k = 0; k < 3; ++k) {
        if (anzeige_[k]->text().trimmed().isEmpty()) continue;
        const std::optional<double> x = lies.mass(lage_[k], Groesse::Laenge, einheit_),
                                    masse = lies.mass(anzeige_[k], Groesse::Gewicht, einheit_);
        // An unreadable value becomes 0 here, but lies has recorded it and the lies.gut() check
        // stops before the report.
        auftrag.auflagen.push_back({x.value_or(0), masse.value_or(0)});
    }
    const Ergebnis& e = auswertung_->lauf.ergebnis;
    // The combo's data holds the Waegeziel value; targets come from the evaluation's result and
    // recommendation, or from zielWert_ for a typed one.
    switch (static_cast<Waegeziel>(ziel_->currentData().toInt())) {
        case Waegeziel::Stabilitaetsmass: auftrag.ziel = e.RSP; break;
        case Waegeziel::VordersteLage: auftrag.ziel = e.RSP2; break;
        case Waegeziel::HintersteLageBereich: auftrag.ziel = e.RSP1; break;
        case Waegeziel::Eingegeben: auftrag.ziel = lies.mass(zielWert_, Groesse::Laenge, einheit_).value_or(0); break;
        case Waegeziel::Erstflug: auftrag.ziel = emp.erstflug; break;
        case Waegeziel::HintersteLage: auftrag.ziel = emp.RSP; break;
    }
    // Lead mode sends a station; move mode sends only the mass, as the optional lies.mass returns.
    if (blei_->isChecked())
        auftrag.station = lies.mass(station_, Groesse::Laenge, einheit_).value_or(0);
    else
        auftrag.umsetzen = lies.mass(masse_, Groesse::Gewicht, einheit_);
    if (!lies.gut()) {
        ergebnis_->zeigen(lies.fehler());
        return;
    }
    const Auswiegebericht b = AuswiegenBerichten(g, e, emp, auftrag, Dezimaltrenner(), AktuelleEinheit());
    // Without a weighing the report's reason replaces the result.
    if (!b.waegung) {
        ergebnis_->zeigen(QString::fromStdString(b.grund));
        return;
    }
    marken_ = Marken{b.waegung->xCG, std::nullopt};
    // The ballast mark is set in lead mode only; moving a mass leaves the CG mark alone.
    if (blei_->isChecked()) marken_->xBallast = auftrag.station;
    QStringList zeilen;
    for (const std::string& z : b.zeilen) zeilen << QString::fromStdString(z);
    ergebnis_->zeigen(zeilen.join('\n'));
}

void Auswiegedialog::nachSprachwechsel() {
    einheitenFolgen();
    // The reason is worded anew; an evaluation holds numbers only.
    keineAuswertung_.clear();
    // With the reason cleared, a geometry that could not be evaluated is evaluated again, so its
    // new reason comes in the new language.
    rechnen();
}

// What was typed keeps its value when the units change.
void Auswiegedialog::einheitenFolgen() {
    // The lengths get a copy: should MassfelderFolgen update the units it is given, the weights
    // still convert from the units both groups were typed in.
    Einheit laengen = einheit_;
    MassfelderFolgen({lage_[0], lage_[1], lage_[2], zielWert_, station_}, Groesse::Laenge, laengen);
    MassfelderFolgen({anzeige_[0], anzeige_[1], anzeige_[2], masse_}, Groesse::Gewicht, einheit_);
}

void Auswiegedialog::hideEvent(QHideEvent* ereignis) {
    Nebendialog::hideEvent(ereignis);
    // So the window also learns that the dialog closed.
    if (geaendert) geaendert();
}

}  // namespace cgplan
