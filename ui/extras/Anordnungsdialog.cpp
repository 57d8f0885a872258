/*
 * Builds and runs the wing-arrangement dialog: three arrangement buttons, four planform-type
 * buttons, a grid of station, sweep and chord fields for the second wing, and its offset from the
 * first. Every text change calls aktualisieren, which enables the fields the choice uses, relabels
 * them, validates through eingabe and redraws the side sketch. Finished edits and button choices
 * also call rechnen, which runs the full calculation with the lattice and writes the result line.
 * zeigen fills the fields from a record, neuRechnen supplies the window's state both methods read,
 * and the apply button hands eingabe's wing to uebernehmen.
 */
#include "ui/extras/Anordnungsdialog.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "calc/Berechnung.h"
#include "calc/Grundrisspruefung.h"
#include "calc/Wirbelgitter.h"
#include "calc/Zellentext.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Ergebniszeile.h"
#include "ui/extras/Seitenskizze.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace cgplan {

namespace {

// The grid's columns: the root, the two kinks, the tip; the record's station of each.
constexpr int station[4] = {Innen, Knick1, Knick2, Aussen};

// Whether a column is in use for a planform of `typ`: the kinks from two and three panels on,
// the tip from one.
bool spalteGenutzt(Trapeztyp typ, int spalte) {
    // Example: a type with Trapeze 2 uses columns 0, 1 and 3 (root, first kink, tip) and leaves
    // column 2 out; Trapeze 0 uses the root alone, and 3 uses all four columns.
    const int trapeze = Trapeze(typ);
    return spalte == 0 || (spalte == 3 ? trapeze >= 1 : trapeze >= spalte + 1);
}

// Every dimension field of this dialog is set up as a length, so reading and converting it uses
// Groesse::Laenge throughout.
QLineEdit* zahlenfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    Zahlenfeld(feld, Groesse::Laenge);
    return feld;
}

}  // namespace

Anordnungsdialog::Anordnungsdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Anordnungsdialog")) {
    auto* spalte = new QVBoxLayout(this);
    auto* anordnung = new QGroupBox(this);
    anordnung->setObjectName(QStringLiteral("fra_Anordnung"));
    auto* anordnungZeile = new QHBoxLayout(anordnung);
    // The three buttons share the group box as parent and so exclude each other; a switch emits
    // toggled twice, false for the old button and true for the new one, and the guard below lets
    // only the new one recompute.
    for (int i = 0; i < 3; ++i) {
        anordnung_[i] = new QRadioButton(anordnung);
        anordnung_[i]->setObjectName(QStringLiteral("Anordnung_%1").arg(i));
        anordnungZeile->addWidget(anordnung_[i]);
        // The result line follows at once: a biplane chosen is no longer "Eindecker".
        connect(anordnung_[i], &QRadioButton::toggled, this, [this](bool an) {
            if (!an) return;
            aktualisieren();
            rechnen();
        });
    }
    spalte->addWidget(anordnung);
    erklaerung_ = new QLabel(this);
    erklaerung_->setObjectName(QStringLiteral("Anordnungserklaerung"));
    erklaerung_->setWordWrap(true);
    erklaerung_->setTextFormat(Qt::PlainText);
    spalte->addWidget(erklaerung_);

    auto* grundriss = new QGroupBox(this);
    grundriss->setObjectName(QStringLiteral("fra_Fluegel2"));
    auto* grundrissSpalte = new QVBoxLayout(grundriss);
    auto* typZeile = new QHBoxLayout;
    // Same exclusivity as the arrangement buttons; a button's index is the Trapeztyp value typ()
    // returns for it.
    for (int i = 0; i < 4; ++i) {
        typ_[i] = new QRadioButton(grundriss);
        typ_[i]->setObjectName(QStringLiteral("Typ2_%1").arg(i));
        typZeile->addWidget(typ_[i]);
        connect(typ_[i], &QRadioButton::toggled, this, [this](bool an) {
            if (!an) return;
            aktualisieren();
            rechnen();
        });
    }
    grundrissSpalte->addLayout(typZeile);
    auto* massZeilen = new QFormLayout;
    spannweite_ = zahlenfeld(grundriss, QStringLiteral("Text_B2"));
    spannweiteBez_ = new QLabel(grundriss);
    spannweiteBez_->setBuddy(spannweite_);
    massZeilen->addRow(spannweiteBez_, spannweite_);
    grundrissSpalte->addLayout(massZeilen);
    auto* gitter = new QGridLayout;
    // Row 0 holds the column heads and column 0 the row names; rows 1 to 3 hold s, x and t of the
    // four stations in columns 1 to 4.
    for (int r = 0; r < 3; ++r) {
        zeilen_[r] = new QLabel(grundriss);
        gitter->addWidget(zeilen_[r], r + 1, 0);
    }
    for (int k = 0; k < 4; ++k) {
        spalten_[static_cast<std::size_t>(k)] = new QLabel(grundriss);
        gitter->addWidget(spalten_[static_cast<std::size_t>(k)], 0, k + 1, Qt::AlignCenter);
        const auto i = static_cast<std::size_t>(k);
        s_[i] = zahlenfeld(grundriss, QStringLiteral("Text_s2_%1").arg(k));
        x_[i] = zahlenfeld(grundriss, QStringLiteral("Text_x2_%1").arg(k));
        t_[i] = zahlenfeld(grundriss, QStringLiteral("Text_t2_%1").arg(k));
        gitter->addWidget(s_[i], 1, k + 1);
        gitter->addWidget(x_[i], 2, k + 1);
        gitter->addWidget(t_[i], 3, k + 1);
    }
    // Each mnemonic leads to a field that is not read-only, since s_[0], x_[0] and s_[3] cannot be
    // typed into.
    zeilen_[0]->setBuddy(s_[1]);
    zeilen_[1]->setBuddy(x_[3]);
    zeilen_[2]->setBuddy(t_[0]);
    // The root lies at the axis and at the leading edge; the tip at half the span.
    s_[0]->setReadOnly(true);
    x_[0]->setReadOnly(true);
    s_[3]->setReadOnly(true);
    // These zeros are never rewritten: zeigen, eingabe and the unit conversion in
    // nachSprachwechsel all leave s_[0] and x_[0] out.
    s_[0]->setText(QStringLiteral("0"));
    x_[0]->setText(QStringLiteral("0"));
    grundrissSpalte->addLayout(gitter);
    auto* lage = new QFormLayout;
    dx_ = zahlenfeld(grundriss, QStringLiteral("Text_dx2"));
    dz_ = zahlenfeld(grundriss, QStringLiteral("Text_dz2"));
    dxBez_ = new QLabel(grundriss);
    dxBez_->setBuddy(dx_);
    dzBez_ = new QLabel(grundriss);
    dzBez_->setBuddy(dz_);
    lage->addRow(dxBez_, dx_);
    lage->addRow(dzBez_, dz_);
    grundrissSpalte->addLayout(lage);
    spalte->addWidget(grundriss);

    skizze_ = new Seitenskizze(this);
    skizze_->setObjectName(QStringLiteral("Seitenansicht"));
    spalte->addWidget(skizze_, 1);
    ergebnis_ = new Ergebniszeile(this, QStringLiteral("Anordnungsergebnis"), 7);
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Wide enough for about sixty average characters of the current font.
    ergebnis_->setMinimumWidth(60 * ergebnis_->fontMetrics().averageCharWidth());
    spalte->addWidget(ergebnis_);
    ok_ = knopf(QStringLiteral("Uebernehmen"), QDialogButtonBox::ApplyRole);
    spalte->addWidget(knoepfe());

    // Typing refreshes only the light state (enabling, labels, sketch, apply button); the full
    // calculation with the lattice waits for editingFinished, that is Return or leaving the field.
    for (QLineEdit* feld : {spannweite_, dx_, dz_}) {
        connect(feld, &QLineEdit::textChanged, this, [this] { aktualisieren(); });
        connect(feld, &QLineEdit::editingFinished, this, [this] { rechnen(); });
    }
    for (const auto* reihe : {&s_, &x_, &t_})
        for (QLineEdit* feld : *reihe) {
            connect(feld, &QLineEdit::textChanged, this, [this] { aktualisieren(); });
            connect(feld, &QLineEdit::editingFinished, this, [this] { rechnen(); });
        }
    // eingabe runs again at the click; a monoplane is gut with no wing, so uebernehmen then
    // receives nullopt, and nothing happens while no callback is set.
    connect(ok_, &QPushButton::clicked, this, [this] {
        QString fehler;
        if (const Eingabe e = eingabe(fehler); e.gut && uebernehmen) uebernehmen(e.z);
    });
    texte_.binden([this, anordnung, grundriss] {
        setWindowTitle(Tr("Anordnungsdialog", "Flügelanordnung"));
        anordnung->setTitle(Tr("Anordnungsdialog", "Anordnung"));
        grundriss->setTitle(Tr("Anordnungsdialog", "Flügel 2"));
        ok_->setText(Tr("Anordnungsdialog", "Übernehmen"));
        beschriften();
    });
    // Starts as a monoplane on a default planform; checking the first arrangement button inside
    // zeigen already runs aktualisieren and rechnen.
    zeigen(std::nullopt, Grundriss{});
}

void Anordnungsdialog::beschriften() {
    anordnung_[0]->setText(Tr("Anordnungsdialog", "Eindecker"));
    anordnung_[1]->setText(Tr("Anordnungsdialog", "Doppeldecker (Flügel 2 unter Flügel 1)"));
    anordnung_[2]->setText(Tr("Anordnungsdialog", "Tandem (Flügel 2 hinter Flügel 1)"));
    // QT_TRANSLATE_NOOP only marks the source strings for extraction; Tr translates them in the
    // loops below.
    const char* typen[] = {
        QT_TRANSLATE_NOOP("Anordnungsdialog", "Rechteck"), QT_TRANSLATE_NOOP("Anordnungsdialog", "Einfachtrapez"),
        QT_TRANSLATE_NOOP("Anordnungsdialog", "Doppeltrapez"), QT_TRANSLATE_NOOP("Anordnungsdialog", "Dreifachtrapez")};
    for (int i = 0; i < 4; ++i) typ_[i]->setText(Tr("Anordnungsdialog", typen[i]));
    const char* spalten[] = {
        QT_TRANSLATE_NOOP("Anordnungsdialog", "Innen"), QT_TRANSLATE_NOOP("Anordnungsdialog", "Knick 1"),
        QT_TRANSLATE_NOOP("Anordnungsdialog", "Knick 2"), QT_TRANSLATE_NOOP("Anordnungsdialog", "Außen")};
    const char* zeilen[] = {QT_TRANSLATE_NOOP("Anordnungsdialog", "s-Koordinate"),
                            QT_TRANSLATE_NOOP("Anordnungsdialog", "Pfeilung"),
                            QT_TRANSLATE_NOOP("Anordnungsdialog", "Flügeltiefe")};
    for (int r = 0; r < 3; ++r) zeilen_[r]->setText(Tr("Anordnungsdialog", zeilen[r]));
    for (std::size_t k = 0; k < 4; ++k) {
        const QString kopf = Tr("Anordnungsdialog", spalten[k]);
        spalten_[k]->setText(kopf);
        const QString wort = Spaltenwort(kopf);
        s_[k]->setAccessibleName(
            MitEinheitenwoertern(Tr("Anordnungsdialog", "Flügel 2 s-Koordinate %1 in mm")).arg(wort));
        x_[k]->setAccessibleName(MitEinheitenwoertern(Tr("Anordnungsdialog", "Flügel 2 Pfeilung %1 in mm")).arg(wort));
        t_[k]->setAccessibleName(
            MitEinheitenwoertern(Tr("Anordnungsdialog", "Flügel 2 Flügeltiefe %1 in mm")).arg(wort));
    }
    spannweiteBez_->setText(MitEinheitenwoertern(Tr("Anordnungsdialog", "Spannweite (mm)")));
    spannweite_->setAccessibleName(MitEinheitenwoertern(Tr("Anordnungsdialog", "Flügel 2 Spannweite in mm")));
    // art() also answers Doppeldecker for the monoplane, so the monoplane shows the biplane
    // labels, on fields that are disabled then.
    const bool tandem = art() == Anordnung::Tandem;
    // What the two position fields mean depends on the arrangement; the record keeps dx and dz.
    dxBez_->setText(
        tandem ? MitEinheitenwoertern(Tr("Anordnungsdialog", "Abstand der Wurzelvorderkanten (mm, Flügel 2 dahinter)"))
               : MitEinheitenwoertern(Tr("Anordnungsdialog", "Staffelung (mm, positiv: Flügel 1 vorn)")));
    dzBez_->setText(
        tandem ? MitEinheitenwoertern(Tr("Anordnungsdialog", "Höhe von Flügel 2 über Flügel 1 (mm)"))
               : MitEinheitenwoertern(Tr("Anordnungsdialog", "Spalt zwischen den Flügeln (mm, Flügel 2 darunter)")));
    // The accessible names copy the labels just set, so they too change with the arrangement.
    dx_->setAccessibleName(dxBez_->text());
    dz_->setAccessibleName(dzBez_->text());
    erklaerung_->setText(MitEinheitenwoertern(
        Tr("Anordnungsdialog",
           "Flügel 1 ist der Flügel des Hauptfensters: beim Doppeldecker der obere, beim Tandem der vordere. "
           "Alle Lagen gelten in mm hinter seiner Wurzelvorderkante; Stabilitätsmaß und % tE beziehen sich "
           "auf die Bezugsflügeltiefe beider Flügel.")));
}

// Only the third button gives Tandem and both others give Doppeldecker, so callers test
// anordnung_[0] first, as eingabe and aktualisieren do.
Anordnung Anordnungsdialog::art() const {
    return anordnung_[2]->isChecked() ? Anordnung::Tandem : Anordnung::Doppeldecker;
}

// The buttons' order must match Trapeztyp's values. While the constructor's first zeigen checks
// the arrangement button no type button is checked yet, and Rechteck is returned.
Trapeztyp Anordnungsdialog::typ() const {
    for (int i = 0; i < 4; ++i)
        if (typ_[i]->isChecked()) return static_cast<Trapeztyp>(i);
    return Trapeztyp::Rechteck;
}

// Order matters: checking the buttons fires aktualisieren and rechnen while the fields still hold
// older text, and each setText fires textChanged; only the explicit calls at the end run rechnen
// on the final values, as setText never emits editingFinished.
void Anordnungsdialog::zeigen(const std::optional<Zweitfluegel>& z, const Grundriss& ersterFluegel) {
    // A new second wing starts as a copy of the first, a chord below it.
    Zweitfluegel vorlage;
    vorlage.G = ersterFluegel;
    // Example: a first-wing root chord of 180 gives dz = -180, one chord below; this template is
    // only shown while z is empty, which also checks the monoplane button.
    vorlage.dz = -ersterFluegel.t[Innen];
    const Zweitfluegel& w = z ? *z : vorlage;
    // A stored wing selects button Art + 1, one of the two-wing buttons; no wing selects button 0,
    // the monoplane.
    anordnung_[z ? static_cast<int>(w.Art) + 1 : 0]->setChecked(true);
    // clamp keeps the index on one of the four buttons whatever Trapeze returns.
    typ_[std::clamp(Trapeze(w.G.Typ), 0, 3)]->setChecked(true);
    // From here on the fields are written and read in these units until a unit change converts
    // them.
    einheit_ = AktuelleEinheit();
    const auto eintragen = [](QLineEdit* feld, double mm) { DialogMassZeigen(feld, mm, Groesse::Laenge); };
    eintragen(spannweite_, w.G.B);
    // All four columns are filled whether used or not, so a later type switch shows the stored
    // values; the root's x and s and the tip's s keep their fixed or derived texts.
    for (std::size_t k = 0; k < 4; ++k) {
        const int st = station[k];
        eintragen(t_[k], w.G.t[st]);
        if (k > 0) eintragen(x_[k], w.G.x[st]);
        if (k == 1 || k == 2) eintragen(s_[k], w.G.s[st]);
    }
    // The fields say what the arrangement means: a biplane's gap downwards.
    const bool doppeldecker = w.Art == Anordnung::Doppeldecker;
    eintragen(dx_, w.dx);
    // The record's dz is the second wing's height above the first, so a biplane's lower wing has a
    // negative dz and is shown as a positive gap: dz = -120 shows 120; eingabe undoes the sign.
    eintragen(dz_, doppeldecker ? -w.dz : w.dz);
    aktualisieren();
    rechnen();
}

// stand_ supplies the main wing's root chord for the sketch and the geometry rechnen adds the
// second wing to.
void Anordnungsdialog::neuRechnen(const Fensterstand& stand) {
    stand_ = stand;
    aktualisieren();
    rechnen();
}

void Anordnungsdialog::nachSprachwechsel() {
    // What was typed keeps its value when the units change.
    if (AktuelleEinheit() != einheit_) {
        // Only typed fields are converted: s_[3] is rewritten from the converted span by
        // aktualisieren just after, and the fixed zeros need no conversion.
        MassfelderFolgen({spannweite_, s_[1], s_[2], x_[1], x_[2], x_[3], t_[0], t_[1], t_[2], t_[3], dx_, dz_},
                         Groesse::Laenge, einheit_);
        aktualisieren();
    }
    // rechnen runs in any case, since its texts follow the language.
    rechnen();
}

// Fields are read in einheit_, the units they were typed in, not necessarily the current ones.
Anordnungsdialog::Eingabe Anordnungsdialog::eingabe(QString& fehler) const {
    Eingabe e;
    // A monoplane needs no field: gut with an empty z.
    if (anordnung_[0]->isChecked()) {
        e.gut = true;
        return e;
    }
    Zweitfluegel z;
    z.Art = art();
    z.G.Typ = typ();
    Feldleser lies;
    std::vector<double> werte;
    // An unreadable field counts as 0 here while Feldleser records the failure, which the
    // lies.gut() check after the reads reports; the remaining fields are still read.
    const auto wert = [&](const QLineEdit* feld) {
        const double w = lies.mass(feld, Groesse::Laenge, einheit_).value_or(0);
        werte.push_back(w);
        return w;
    };
    z.G.B = static_cast<float>(wert(spannweite_));
    for (std::size_t k = 0; k < 4; ++k) {
        // Columns the type leaves out are neither read nor range-checked, so leftover text in
        // their disabled fields cannot block the input.
        if (!spalteGenutzt(z.G.Typ, static_cast<int>(k))) continue;
        const int st = station[k];
        z.G.t[st] = static_cast<float>(wert(t_[k]));
        if (k > 0) z.G.x[st] = static_cast<float>(wert(x_[k]));
        if (k == 1 || k == 2) z.G.s[st] = static_cast<float>(wert(s_[k]));
    }
    z.dx = wert(dx_);
    const double dz = wert(dz_);
    // Back to the record's sign: a biplane's typed gap of 120 becomes dz = -120.
    z.dz = z.Art == Anordnung::Doppeldecker ? -dz : dz;
    if (!lies.gut()) {
        fehler = lies.fehler();
        return e;
    }
    for (double w : werte)
        if (!(std::fabs(w) <= HoeheHoechstens)) {
            fehler = MitEinheitenwoertern(Tr("Anordnungsdialog", "Die Maße liegen zwischen -%1 und %1 mm."))
                         .arg(InEinheit(HoeheHoechstens, Groesse::Laenge, einheit_), 0, 'f', 0);
            return e;
        }
    // GrundrissUnmoeglich judges the planform after RechteckAlsTrapez and KnickeAufSpitze have
    // changed z.G, and gives a reason string when it cannot exist.
    RechteckAlsTrapez(z.G);
    KnickeAufSpitze(z.G, z.G.Typ, 2);
    if (const auto grund = GrundrissUnmoeglich(z.G, Ue("Meldungen", "Flügel 2"), Ue("Meldungen", "Flügeltiefe"))) {
        fehler = QString::fromStdString(*grund);
        return e;
    }
    e.gut = true;
    e.z = z;
    return e;
}

void Anordnungsdialog::aktualisieren() {
    // zwei means a second wing is chosen; for the monoplane everything the second wing uses is
    // disabled.
    const bool zwei = !anordnung_[0]->isChecked();
    for (QRadioButton* r : typ_) r->setEnabled(zwei);
    spannweite_->setEnabled(zwei);
    for (std::size_t k = 0; k < 4; ++k) {
        const bool genutzt = zwei && spalteGenutzt(typ(), static_cast<int>(k));
        t_[k]->setEnabled(genutzt);
        x_[k]->setEnabled(genutzt && k > 0);
        s_[k]->setEnabled(genutzt && k > 0);
    }
    // Overrides the loop for the root's fixed zeros, which stay enabled whenever there is a second
    // wing.
    s_[0]->setEnabled(zwei);
    x_[0]->setEnabled(zwei);
    for (QLineEdit* f : {dx_, dz_}) f->setEnabled(zwei);
    // The tip's station is half the span.
    Feldleser lies;
    // Example: a span of 1500 mm shows 750 at the tip; an empty or unreadable span empties the
    // tip. Millimetres use Laengentext, other units Masstext with the format "0.0".
    const std::optional<double> B = lies.mass(spannweite_, Groesse::Laenge, einheit_);
    s_[3]->setText(!B                                ? QString()
                   : einheit_ == Einheit::Millimeter ? Laengentext(*B / 2)
                                                     : Masstext(*B / 2, Groesse::Laenge, "0.0"));
    // Relabelled on every update so the dx and dz labels follow the arrangement.
    beschriften();
    QString fehler;
    // The same validation gates the apply button and the sketch; the sketch is only updated while
    // the input is gut.
    const Eingabe e = eingabe(fehler);
    ok_->setEnabled(e.gut);
    if (e.gut) skizze_->setzen(stand_.g.TF.t[Innen], e.z);
}

// Reports in this order: the input error, the monoplane, a calculation failure, a second wing
// without span, and otherwise the cell text.
void Anordnungsdialog::rechnen() {
    QString fehler;
    const Eingabe e = eingabe(fehler);
    if (!e.gut) {
        ergebnis_->zeigen(fehler);
        return;
    }
    if (!e.z) {
        ergebnis_->zeigen(Tr("Anordnungsdialog", "Eindecker: der Flügel des Hauptfensters allein."));
        return;
    }
    // A copy: the trial wing never reaches stand_ or the main window.
    Fensterstand stand = stand_;
    stand.g.ZweiterFluegel = e.z;
    Geometrie g;
    QString grund;
    const std::optional<Ergebnis> ergebnis = standRechnen(stand, g, grund);
    if (!ergebnis) {
        ergebnis_->zeigen(grund);
        return;
    }
    if (!ergebnis->zelle) {
        ergebnis_->zeigen(Tr("Anordnungsdialog", "Flügel 2 hat keine Spannweite: gerechnet wird der Eindecker."));
        return;
    }
    // The lattice gives each wing's share of the lift; where it cannot run, the handbook's alone.
    const Wirbelgitterlauf gitter =
        WirbelgitterRechnen(stand.g, stand.typTF, stand.typHLW, ergebnis->StabRSP, stand.g.LW.Hoehe, Netz::Normal);
    ergebnis_->zeigen(QString::fromStdString(
        ZellenText(*ergebnis, gitter.ergebnis ? &*gitter.ergebnis : nullptr, Dezimaltrenner(), AktuelleEinheit())));
}

}  // namespace cgplan
