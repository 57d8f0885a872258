/*
 * Compares the handbook's neutral point with a vortex-lattice one for the geometry the window
 * passes in, and plots the spanwise lift distribution. neuRechnen stores that Fensterstand, shows
 * the model's tail height, renames the second surface and calls rechnen. rechnen produces either a
 * result or a message, and zeigen turns that into the five-row table, a sentence and the curves in
 * Verteilungsbild. A typed height goes back through hoeheSetzen rather than being computed here.
 * geaendert is called after the dialog's own settings give a result and whenever the dialog is
 * hidden.
 */
#include "ui/extras/Wirbelgitterdialog.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Ergebniszeile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace cgplan {

/// The spanwise lift distribution of wing (black) and tail (blue) over the half span.
class Verteilungsbild : public QWidget {
public:
    explicit Verteilungsbild(QWidget* eltern) : QWidget(eltern) {
        setObjectName(QStringLiteral("Verteilung"));
        setMinimumSize(360, 180);
    }
    /// The curves run from the root to the tip at half the span, where the lift ends.
    /// The second surface's configuration, named in the legend.
    void formSetzen(Leitwerksform form) {
        form_ = form;
        update();
    }
    // Each curve that is not empty is padded at both ends. The front point repeats the first value
    // at s = 0, and the back point puts zero lift at the half span. Example: points (50, 1.1) and
    // (150, 0.9) with halbTF 500 become (0, 1.1), (50, 1.1), (150, 0.9), (500, 0). Empty curves
    // stay empty and are not drawn.
    void setzen(std::vector<Verteilungspunkt> fluegel, double halbTF, std::vector<Verteilungspunkt> leitwerk,
                double halbHLW) {
        fluegel_ = std::move(fluegel);
        leitwerk_ = std::move(leitwerk);
        for (auto [v, halb] : {std::pair{&fluegel_, halbTF}, std::pair{&leitwerk_, halbHLW}}) {
            if (v->empty()) continue;
            v->insert(v->begin(), {0.0, v->front().ccl});
            v->push_back({halb, 0.0});
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        // Without a wing curve the widget stays plain white, with no frame or axes.
        if (fluegel_.empty()) return;
        const QRectF feld = QRectF(rect()).adjusted(48, 12, -12, -36);
        // One scale serves both curves, taken from the largest span position and value of either.
        double sMax = 0, cMax = 0;
        for (const auto* v : {&fluegel_, &leitwerk_})
            for (const Verteilungspunkt& p : *v) sMax = std::max(sMax, p.s), cMax = std::max(cMax, p.ccl);
        // Written as !(x > 0) so that NaN returns too. A zero span or zero lift would otherwise
        // divide by zero in punkt.
        if (!(sMax > 0) || !(cMax > 0)) return;
        // 10 % headroom above the highest value, which is also the number printed at the top of
        // the axis.
        cMax *= 1.1;
        const auto punkt = [&](const Verteilungspunkt& p) {
            return QPointF(feld.left() + p.s / sMax * feld.width(), feld.bottom() - p.ccl / cMax * feld.height());
        };
        maler.setPen(Qt::gray);
        maler.drawRect(feld);
        maler.setPen(Qt::black);
        // Lengths without thousands separators, as everywhere else in the program: in German,
        // "1.000" would read as one.
        QLocale ort;
        ort.setNumberOptions(QLocale::OmitGroupSeparator);
        maler.drawText(QRectF(feld.left(), feld.bottom() + 4, feld.width(), 16), Qt::AlignRight,
                       MitEinheitenwoertern(Tr("Wirbelgitterdialog", "s (mm), Halbspannweite %1"))
                           .arg(Masstext(sMax, Groesse::Laenge, "0")));
        maler.drawText(QRectF(2, feld.top(), 44, 16), Qt::AlignLeft, ort.toString(cMax, 'f', 2));
        maler.drawText(QRectF(2, feld.bottom() - 16, 44, 16), Qt::AlignLeft, QStringLiteral("0"));
        // The legend names the blue curve after the second surface's form.
        maler.drawText(QRectF(feld.left(), feld.bottom() + 18, feld.width(), 16), Qt::AlignLeft,
                       form_ == Leitwerksform::Ente
                           ? Tr("Wirbelgitterdialog", "c_l·t / (c_A·t_m): Tragflügel schwarz, Ente blau")
                       : form_ == Leitwerksform::V
                           ? Tr("Wirbelgitterdialog", "c_l·t / (c_A·t_m): Tragflügel schwarz, V-Leitwerk blau")
                           : Tr("Wirbelgitterdialog", "c_l·t / (c_A·t_m): Tragflügel schwarz, Höhenleitwerk blau"));
        maler.setRenderHint(QPainter::Antialiasing);
        for (const auto& [v, farbe] :
             {std::pair{&fluegel_, QColor(Qt::black)}, std::pair{&leitwerk_, QColor(Qt::blue)}}) {
            if (v->empty()) continue;
            QPainterPath weg(punkt(v->front()));
            for (const Verteilungspunkt& p : *v) weg.lineTo(punkt(p));
            maler.setPen(QPen(farbe, 2));
            maler.drawPath(weg);
        }
    }

private:
    std::vector<Verteilungspunkt> fluegel_, leitwerk_;
    Leitwerksform form_ = Leitwerksform::Normal;
};

// The combo's items start empty and get their words from the binding below. Its index is the Netz
// value cast to int, here, in that binding and in rechnen, so the three items stand in the enum's
// order.
Wirbelgitterdialog::Wirbelgitterdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Wirbelgitterdialog")) {
    hoehe_ = new QLineEdit(QStringLiteral("0"), this);
    hoehe_->setObjectName(QStringLiteral("Text_zHLW"));
    Zahlenfeld(hoehe_, Groesse::Laenge);
    netz_ = new QComboBox(this);
    netz_->setObjectName(QStringLiteral("Netz"));
    netz_->addItems({QString(), QString(), QString()});
    netz_->setCurrentIndex(static_cast<int>(Netz::Normal));
    // Five rows by two columns, matching zeilen and werte in zeigen: column 0 holds the handbook,
    // column 1 the lattice.
    tabelle_ = new QTableWidget(5, 2, this);
    tabelle_->setObjectName(QStringLiteral("Vergleichstabelle"));
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One Tab stop: the arrow keys move within the table, Tab goes on to the next control.
    tabelle_->setTabKeyNavigation(false);
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelle_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // With no scroll bar and a fixed vertical policy, AdjustToContents sizes the table to show all
    // five rows.
    tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Room for the longest sentence and a warning, whatever the layout makes of wrapped text.
    satz_ = new Ergebniszeile(this, QStringLiteral("Vergleichssatz"), 6);
    verteilung_ = new Verteilungsbild(this);
    verteilung_->setObjectName(QStringLiteral("Auftriebsverteilung"));

    auto* eingaben = new QFormLayout;
    hoeheName_ = new QLabel(this);
    auto* netzName = new QLabel(this);
    hoeheName_->setBuddy(hoehe_);
    netzName->setBuddy(netz_);
    eingaben->addRow(hoeheName_, hoehe_);
    eingaben->addRow(netzName, netz_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(eingaben);
    spalte->addWidget(tabelle_);
    spalte->addWidget(satz_);
    spalte->addWidget(verteilung_, 1);
    // netzName is a local pointer, so it is captured by copy. beschriften needs stand_ and is
    // called here so that a language change renames the height field too.
    texte_.binden([=, this] {
        setWindowTitle(Tr("Wirbelgitterdialog", "Wirbelgitter-Vergleich"));
        for (const Netz n : {Netz::Grob, Netz::Normal, Netz::Fein})
            netz_->setItemText(static_cast<int>(n), Tr("Meldungen", NetzName(n)));
        tabelle_->setHorizontalHeaderLabels(
            {Tr("Wirbelgitterdialog", "Handbuchverfahren"), Tr("Wirbelgitterdialog", "Wirbelgitter")});
        beschriften();
        netzName->setText(Tr("Wirbelgitterdialog", "Wirbelgitter"));
        netz_->setAccessibleName(netzName->text());
        tabelle_->setAccessibleName(Tr("Wirbelgitterdialog", "Handbuchverfahren und Wirbelgitter im Vergleich"));
        verteilung_->setAccessibleName(Tr("Wirbelgitterdialog", "Auftriebsverteilung über der Halbspannweite"));
        verteilung_->update();
    });
    spalte->addWidget(knoepfe());
    resize(560, 600);

    // The height is read by the number rule when the field is left, as the panel fields are;
    // it is the model's, so the window stores it and hands the geometry back.
    connect(hoehe_, &QLineEdit::editingFinished, this, [this] {
        Feldleser lies;
        const std::optional<double> gelesen = lies.mass(hoehe_, Groesse::Laenge, AktuelleEinheit());
        // An unreadable height is not passed on: rechnen reads the field again and shows the
        // reader's error.
        if (!gelesen) {
            rechnen();
            return;
        }
        const double z = *gelesen;
        // A new height goes only to the window and this handler computes nothing. An unchanged
        // height, or one with no receiver, is computed here and reported.
        if (hoeheSetzen && z != stand_.g.LW.Hoehe) {
            hoeheSetzen(z);
            return;
        }
        rechnen();
        if (geaendert) geaendert();
    });
    connect(netz_, &QComboBox::currentIndexChanged, this, [this] {
        rechnen();
        if (geaendert) geaendert();
    });
    // Before any stand arrives there is no result and no message, so the no-geometry sentence
    // shows.
    zeigen();
}

void Wirbelgitterdialog::neuRechnen(const Stand& stand) {
    stand_ = stand;
    // Without a receiver for the height, the field keeps what the user typed instead of the
    // model's value.
    if (hoeheSetzen) DialogMassZeigen(hoehe_, stand.g.LW.Hoehe, Groesse::Laenge);
    beschriften();
    rechnen();
}

void Wirbelgitterdialog::beschriften() {
    // A second surface of zero span is named as a normal tail, whatever LW.Form says.
    const Leitwerksform form = stand_.g.HLW.B > 0 ? stand_.g.LW.Form : Leitwerksform::Normal;
    hoeheName_->setText(MitEinheitenwoertern(
        form == Leitwerksform::Ente ? Tr("Wirbelgitterdialog", "Höhe der Ente über der Flügelebene (mm)")
        : form == Leitwerksform::V  ? Tr("Wirbelgitterdialog", "Höhe des V-Leitwerks über der Flügelebene (mm)")
                                   : Tr("Wirbelgitterdialog", "Höhe des Höhenleitwerks über der Flügelebene (mm)")));
    hoehe_->setAccessibleName(hoeheName_->text());
    verteilung_->formSetzen(form);
}

// The result and message are cleared first, so any failure leaves no old numbers. The checks run
// in order: no geometry, a typing mistake in the window, an unreadable height, then the lattice.
// The height is dereferenced only in the last branch, after the reader reported no error.
void Wirbelgitterdialog::rechnen() {
    ergebnis_.reset();
    meldung_.clear();
    Feldleser lies;
    const std::optional<double> hoehe = lies.mass(hoehe_, Groesse::Laenge, AktuelleEinheit());
    if (!stand_.geoAktiv) {
        meldung_ = Tr("Wirbelgitterdialog", "Kein Vergleich: es ist keine Geometrie auf dem Bildschirm.");
    } else if (!stand_.tippfehler.isEmpty()) {
        meldung_ = Tr("Wirbelgitterdialog", "Kein Vergleich: %1").arg(stand_.tippfehler.trimmed());
    } else if (!lies.gut()) {
        meldung_ = lies.fehler();
    } else {
        const Wirbelgitterlauf lauf = WirbelgitterRechnen(stand_.g, stand_.typTF, stand_.typHLW,
                                                          ZahlAusText(stand_.stabilitaetsmass.toStdString()), *hoehe,
                                                          static_cast<Netz>(netz_->currentIndex()));
        ergebnis_ = lauf.ergebnis;
        meldung_ = QString::fromStdString(lauf.meldung);
    }
    zeigen();
}

void Wirbelgitterdialog::zeigen() {
    // Without a result only the sentence shows; it carries the message or the no-geometry text.
    tabelle_->setVisible(ergebnis_.has_value());
    verteilung_->setVisible(ergebnis_.has_value());
    if (!ergebnis_) {
        satz_->zeigen(meldung_.isEmpty()
                          ? Tr("Wirbelgitterdialog", "Kein Vergleich: es ist keine Geometrie auf dem Bildschirm.")
                          : meldung_);
        // Empty curves make the hidden plot blank for when it shows again.
        verteilung_->setzen({}, 0, {}, 0);
        return;
    }
    const Wirbelgitterergebnis& r = *ergebnis_;
    // Parsed again for the label of the last row.
    const double stab = ZahlAusText(stand_.stabilitaetsmass.toStdString());
    // The lattice has no up- or downwash factor of its own for a canard: the handbook's alone.
    const bool ente = r.ente;
    const QString zeilen[] = {
        MitEinheitenwoertern(Tr("Wirbelgitterdialog", "Neutralpunkt (mm)")),
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        Tr("Wirbelgitterdialog", "Neutralpunkt (% tE)"),
        Tr("Wirbelgitterdialog", "Auftriebsanstieg (1/rad)"),
        ente ? Tr("Wirbelgitterdialog", "Aufwindfaktor") : Tr("Wirbelgitterdialog", "Abwindfaktor"),
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        MitEinheitenwoertern(Tr("Wirbelgitterdialog", "Schwerpunkt für %1 % tE (mm)")).arg(Zahltext(stab, "0.0")),
    };
    // Example for row 1: RNPGes 120, xe 20 and te 200 give 100·100/200, that is "50.0" % tE.
    const QString werte[5][2] = {
        {Masstext(r.RNPGes, Groesse::Laenge, "0.0"), Masstext(r.NP, Groesse::Laenge, "0.0")},
        {Zahltext(100 * (r.RNPGes - r.xe) / r.te, "0.0"), Zahltext(r.NPP, "0.0")},
        {Zahltext(r.caGes, "0.00"), Zahltext(r.CLa, "0.00")},
        {Zahltext(r.dedaHandbuch, "0.00"), ente ? QStringLiteral("–") : Zahltext(r.deda, "0.00")},
        {Masstext(r.RSPHandbuch, Groesse::Laenge, "0"), Masstext(r.RSP, Groesse::Laenge, "0")},
    };
    tabelle_->setVerticalHeaderLabels({zeilen[0], zeilen[1], zeilen[2], zeilen[3], zeilen[4]});
    for (int z = 0; z < 5; ++z)
        for (int s = 0; s < 2; ++s) {
            // Fresh items on each call, each handed to the table at its cell.
            auto* zelle = new QTableWidgetItem(werte[z][s]);
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle_->setItem(z, s, zelle);
        }
    QString satz = QString::fromStdString(Vergleichssatz(r, Dezimaltrenner(), AktuelleEinheit()));
    // A second line is added when the result carries a neutral point from another mesh.
    if (r.NPAnderesNetz)
        satz += QStringLiteral("\n") + QString::fromStdString(Unsicherheit(r, Dezimaltrenner(), AktuelleEinheit()));
    satz_->zeigen(satz);
    verteilung_->setzen(r.verteilungTF, stand_.g.TF.B / 2.0, r.verteilungHLW, stand_.g.HLW.B / 2.0);
    // The curves in words: where each surface carries most.
    const auto gipfel = [](const std::vector<Verteilungspunkt>& v) {
        return *std::max_element(v.begin(), v.end(),
                                 [](const Verteilungspunkt& a, const Verteilungspunkt& b) { return a.ccl < b.ccl; });
    };
    QStringList beschreibung;
    if (!r.verteilungTF.empty()) {
        const Verteilungspunkt p = gipfel(r.verteilungTF);
        beschreibung << MitEinheitenwoertern(
                            Tr("Wirbelgitterdialog", "Tragflügel: größter Wert %1 bei %2 mm von der Wurzel"))
                            .arg(Zahltext(p.ccl, "0.00"), Masstext(p.s, Groesse::Laenge, "0"));
    }
    if (!r.verteilungHLW.empty()) {
        const Verteilungspunkt p = gipfel(r.verteilungHLW);
        beschreibung << MitEinheitenwoertern(
                            Tr("Wirbelgitterdialog", "Leitwerk: größter Wert %1 bei %2 mm von der Wurzel"))
                            .arg(Zahltext(p.ccl, "0.00"), Masstext(p.s, Groesse::Laenge, "0"));
    }
    // An empty description when neither surface has a curve.
    verteilung_->setAccessibleDescription(beschreibung.join(QStringLiteral("; ")));
}

// The results keep their numbers; the words and the number format follow the language.
void Wirbelgitterdialog::nachSprachwechsel() { rechnen(); }

// The base class runs first, then the window is told.
void Wirbelgitterdialog::hideEvent(QHideEvent* ereignis) {
    Nebendialog::hideEvent(ereignis);
    if (geaendert) geaendert();
}

}  // namespace cgplan
