// What goes beyond the program's own commands: the "E&xtras" menu and files dropped on the
// window. Nothing here changes a control, text or number of the window; the comparison only
// adds a marker and its legend entry to the picture while its dialog is open.
#include "adapter/Bauplan.h"
#include "adapter/Dateiname.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "calc/ErsatzRechteck.h"
#include "graphics/GrundrissZeichnen.h"
#include "model/Typen.h"
#include "ui/Feldtext.h"
#include "ui/Feldwaechter.h"
#include "ui/Massfeld.h"
#include "ui/Rollzeile.h"
#include "ui/extras/Anordnungsdialog.h"
#include "ui/extras/Wirbelgitterdialog.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Steuertabelle.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QUrl>

#include <tuple>

namespace cgplan {

namespace {

// The overlap of a printed plan's sheets, mm, as cgplan-cli plan takes it by default.
constexpr double planUeberlappung = 10;

// A ".GEO" dropped anywhere on the window loads; any other drop of files is refused there, so
// that no field takes a file's path as text. Text dragged between fields is left alone.
class Dateiablage : public QObject {
public:
    Dateiablage(QObject* eltern, std::function<void(const QString&)> laden)
        : QObject(eltern), laden_(std::move(laden)) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
                if (!ziehen->mimeData()->hasUrls()) return false;
                if (geoDatei(ziehen->mimeData()).isEmpty())
                    ziehen->ignore();
                else
                    ziehen->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* ablegen = static_cast<QDropEvent*>(ereignis);
                if (!ablegen->mimeData()->hasUrls()) return false;
                const QString pfad = geoDatei(ablegen->mimeData());
                if (pfad.isEmpty()) {
                    ablegen->ignore();
                } else {
                    ablegen->acceptProposedAction();
                    laden_(pfad);
                }
                return true;
            }
            default: return false;
        }
    }

private:
    // The one local file with the ending .GEO (any case), else nothing.
    static QString geoDatei(const QMimeData* daten) {
        const QList<QUrl> urls = daten->urls();
        if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
        // By its bytes: a name that is no UTF-8 stays percent-encoded in the URL.
        const QString pfad =
            NameAusBytes(QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1()));
        return QFileInfo(pfad).suffix().compare(QStringLiteral("geo"), Qt::CaseInsensitive) == 0 ? pfad : QString();
    }

    std::function<void(const QString&)> laden_;
};

}  // namespace

void Hauptfenster::extrasAnlegen() {
    setAcceptDrops(true);
    auto* ablage = new Dateiablage(this, [this](const QString& pfad) {
        if (aenderungenSichern()) GeometrieLaden(pfad);
    });
    installEventFilter(ablage);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(ablage);

    // Bottom right in the picture, above the other legend: the wing's tip reaches down on the
    // left, the tail stays narrow on the right.
    npLegende_ = new QLabel(ui.picGrafik);
    npLegende_->setObjectName(QStringLiteral("Bez_NPWirbelgitter"));
    npLegende_->setGeometry(Pixel(3000), Pixel(5880), Pixel(2460), Pixel(252));
    QPalette farbe = npLegende_->palette();
    farbe.setColor(QPalette::WindowText, QColor(Blau.r, Blau.g, Blau.b));
    npLegende_->setPalette(farbe);
    npLegende_->hide();
    // Above it, the weighing's marks while the weighing is open.
    waegungLegende_ = new QLabel(ui.picGrafik);
    waegungLegende_->setObjectName(QStringLiteral("Bez_Waegung"));
    waegungLegende_->setGeometry(Pixel(3000), Pixel(4620), Pixel(2460), Pixel(756));
    // Our own words only: the red of the calculated CG's dot needs a span of colour.
    waegungLegende_->setTextFormat(Qt::RichText);
    farbe.setColor(QPalette::WindowText, QColor(Dunkelgruen.r, Dunkelgruen.g, Dunkelgruen.b));
    waegungLegende_->setPalette(farbe);
    waegungLegende_->hide();
    // Below the arm's row, where the grid leaves three lines free; it scrolls where more are needed.
    konfiguration_ =
        Rollzeile(ui.fra_Ergebnis, QStringLiteral("Bez_Leitwerksform"), QStringLiteral("Leitwerksformrahmen"),
                  QRect(Pixel(120), Pixel(3200), Pixel(4812), Pixel(636)), konfigurationRahmen_);
    empfehlungAnlegen();
    tastaturwegEinrichten();
    legendenBeschriften();
}

void Hauptfenster::legendenBeschriften() {
    // The empty work area, where the focus rests while no control shows, says how to go on.
    flaeche_->setAccessibleName(Tr("Hauptfenster", "Arbeitsfläche"));
    flaeche_->setAccessibleDescription(Tr("Hauptfenster",
                                          "Datei → Geometrie laden (Strg+O), oder Bearbeiten → "
                                          "Geometrie-Neueingabe (Alt+B, N)"));
    // F5 calculates from anywhere (a window shortcut, not the button's): a screen reader learns
    // it from the button's description.
    ui.Bef_Berechnung->setAccessibleDescription(Tr("Hauptfenster", "Tastenkürzel F5"));
    npLegende_->setText(Tr("Hauptfenster", "⊕ Neutralpunkt (Wirbelgitter)"));
    // The marks as the picture draws them: hollow rhombus and triangle, the calculated CG's
    // filled red dot.
    waegungLegende_->setText(QStringLiteral("%1<br>%2<br><span style=\"color:#ff0000\">●</span> %3")
                                 .arg(Tr("Hauptfenster", "◇ Schwerpunkt gewogen").toHtmlEscaped(),
                                      Tr("Hauptfenster", "▽ Trimmblei").toHtmlEscaped(),
                                      Tr("Hauptfenster", "Schwerpunkt berechnet").toHtmlEscaped()));
}

void Hauptfenster::MAuswiegen_Click() {
    if (!waegung_) {
        waegung_ = new Auswiegedialog(this);
        // New inputs move the marks; closing the dialog removes them.
        waegung_->geaendert = [this] { bildAuffrischen(); };
    }
    nebenZeigen(waegung_);
}

void Hauptfenster::MLeitwerkAuslegen_Click() {
    if (!auslegung_) {
        auslegung_ = new Leitwerksdialog(this);
        auslegung_->uebernehmen = [this](const Geometrie& neu) { leitwerkUebernehmen(neu); };
    }
    nebenZeigen(auslegung_);
}

// The sized tail goes into the fields as a person would type it, each through its check: the
// record, the picture, the title and the open dialogs follow.
void Hauptfenster::leitwerkUebernehmen(Geometrie neu) {
    if (!ohneTippfehler(Tr("Hauptfenster", "Leitwerk auslegen"))) return;
    // A value the field already shows is left alone; in inches by the value behind the rounded text.
    const auto eintragen = [](QLineEdit* feld, double mm, const QString& mmText) {
        const bool gleich = AktuelleEinheit() == Einheit::Millimeter
                                ? feld->text() == mmText
                                : ZahlAusText(MassText(feld, Groesse::Laenge)) == mm;
        if (feld->isReadOnly() || gleich) return;
        MassZeigen(feld, mm, Groesse::Laenge, mmText);
        if (Feldwaechter* waechter = Feldwaechter::von(feld)) waechter->verlassen();
    };
    const double abstand = neu.LW.Form == Leitwerksform::Ente ? -neu.RH : neu.RH;
    eintragen(ui.Text_RH, abstand, Laengentext(abstand));
    eintragen(ui.Text_BH, neu.HLW.B, Laengentext(neu.HLW.B));
    const Spaltentexte spalten = SpaltenTexte(neu.HLW, neu.HLW.Typ, 3, "0");
    const Spaltenwerte werte = SpaltenWerte(neu.HLW, neu.HLW.Typ, 3);
    for (std::size_t k = 0; k < 3; ++k)
        for (const auto& [feld, wert, text] :
             {std::tuple{ui.Text_sH[k], werte.s[k], spalten.s[k]}, std::tuple{ui.Text_xH[k], werte.x[k], spalten.x[k]},
              std::tuple{ui.Text_tH[k], werte.t[k], spalten.t[k]}})
            eintragen(feld, wert, QString::fromStdString(text));
}

void Hauptfenster::MSchraenkung_Click() {
    if (!schraenkung_) schraenkung_ = new Schraenkungsdialog(this);
    nebenZeigen(schraenkung_);
}

void Hauptfenster::MRumpf_Click() {
    if (!rumpf_) {
        rumpf_ = new Rumpfdialog(this);
        rumpf_->uebernehmen = [this](std::optional<double> hoehe) { rumpfhoeheSetzen(hoehe); };
    }
    nebenZeigen(rumpf_);
}

void Hauptfenster::MFluegelanordnung_Click() {
    if (!anordnung_) {
        anordnung_ = new Anordnungsdialog(this);
        anordnung_->uebernehmen = [this](const std::optional<Zweitfluegel>& z) { zweiterFluegelSetzen(z); };
    }
    eingabeUebernehmen();
    anordnung_->zeigen(geo_.ZweiterFluegel, geo_.TF);
    nebenZeigen(anordnung_);
}

// The second wing goes into the record; the picture, the title and the open dialogs follow.
void Hauptfenster::zweiterFluegelSetzen(const std::optional<Zweitfluegel>& z) {
    if (!ohneTippfehler(Tr("Hauptfenster", "Flügelanordnung"))) return;
    if (z == geo_.ZweiterFluegel) return;
    geo_.ZweiterFluegel = z;
    titelSetzen();
    dialogeAuffrischen();
    bildAuffrischen();
}

void Hauptfenster::rumpfhoeheSetzen(std::optional<double> hoehe) {
    if (!ohneTippfehler(Tr("Hauptfenster", "Rumpf"))) return;
    if (hoehe == geo_.Rumpfhoehe) return;
    geo_.Rumpfhoehe = hoehe;
    titelSetzen();
    dialogeAuffrischen();
}

bool Hauptfenster::waegungZeigen() const { return waegung_ && waegung_->isVisible() && waegung_->marken(); }

void Hauptfenster::MWirbelgitter_Click() {
    if (!vergleich_) {
        vergleich_ = new Wirbelgitterdialog(this);
        // A new height or mesh moves the marker; closing the dialog removes it.
        vergleich_->geaendert = [this] { bildAuffrischen(); };
        vergleich_->hoeheSetzen = [this](double z) {
            Leitwerk lw = geo_.LW;
            lw.Hoehe = z;
            leitwerksformSetzen(lw);
        };
    }
    nebenZeigen(vergleich_);
}

// A dialog beside the window: shown with the geometry on screen, its marks in the picture.
void Hauptfenster::nebenZeigen(QDialog* dialog) {
    dialog->show();
    dialog->raise();
    // The keyboard goes to the dialog, also where no window manager hands it over.
    dialog->activateWindow();
    dialogeAuffrischen();
    bildAuffrischen();
}

// The picture drawn anew where it shows, so that the dialogs' marks follow them.
void Hauptfenster::bildAuffrischen() {
    if (ui.picGrafik->isVisible()) ChkGrafik_Click();
}

// The open dialogs follow the geometry on screen.
void Hauptfenster::dialogeAuffrischen() {
    const Fensterstand stand{GeoAktiv_,   geo_, gewaehlt(ui.Trap), gewaehlt(ui.HTrap), ui.Text_Stabopt->text(),
                             tippfehler()};
    if (vergleich_ && vergleich_->isVisible()) vergleich_->neuRechnen(stand);
    if (waegung_ && waegung_->isVisible()) waegung_->neuRechnen(stand);
    if (auslegung_ && auslegung_->isVisible()) auslegung_->neuRechnen(stand);
    if (schraenkung_ && schraenkung_->isVisible()) schraenkung_->neuRechnen(stand);
    if (rumpf_ && rumpf_->isVisible()) rumpf_->neuRechnen(stand);
    if (anordnung_ && anordnung_->isVisible()) anordnung_->neuRechnen(stand);
}

Trapeztyp Hauptfenster::gewaehlt(std::span<QRadioButton* const> optionen) {
    for (std::size_t i = 0; i < optionen.size(); ++i)
        if (optionen[i]->isChecked()) return static_cast<Trapeztyp>(i);
    return Trapeztyp::Rechteck;
}

bool Hauptfenster::vergleichZeigen() const { return vergleich_ && vergleich_->isVisible() && vergleich_->ergebnis(); }

// The geometry on screen, calculated on a copy as "Weiter mit Berechnung" would calculate
// it; the comparison's neutral point joins while its dialog shows one. A calculation that
// stops leaves nothing to draw and says why.
std::optional<Werkstattdaten> Hauptfenster::werkstattDaten(const QString& titel) {
    eingabeUebernehmen();
    const Auswertung a = Auswerten(geo_, stabilitaetsmass(), gewaehlt(ui.Trap), gewaehlt(ui.HTrap));
    const Rechenlauf& lauf = a.lauf;
    const QString tippfehlerGrund = tippfehler();
    if (!GeoAktiv_ || !lauf.ok() || !tippfehlerGrund.isEmpty()) {
        const QString grund = !tippfehlerGrund.isEmpty() ? tippfehlerGrund : QString::fromStdString(FehlerText(lauf));
        plattform_.fehler(this, titel,
                          GeoAktiv_
                              ? Tr("Hauptfenster", "Keine Zeichnung: %1").arg(grund.trimmed())
                              : Tr("Hauptfenster", "Keine Zeichnung: es ist keine Geometrie auf dem Bildschirm."));
        return std::nullopt;
    }
    const std::optional<double> NP = vergleichZeigen() ? std::optional(vergleich_->ergebnis()->NP) : std::nullopt;
    return WerkstattDaten(a, ui.Text_Modell->text(), datei_, NP);
}

void Hauptfenster::MZeichnungExportieren_Click() {
    const QString titel = Tr("Hauptfenster", "Zeichnung exportieren");
    const std::optional<Werkstattdaten> d = werkstattDaten(titel);
    if (!d) return;
    // One filter a format, so that a name typed without an ending gets the chosen one.
    QString pfad = plattform_.dateiSpeichern(
        this, titel, QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;DXF (*.dxf)"), dialogOrdner());
    if (pfad.isEmpty()) return;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    QString fehler;
    if (WerkstattExportieren(d->zeichnung, d->titel, pfad, 150, fehler, PapierDesOrts())) {
        ordnerMerken(pfad);
        // Said where the user looks, without a box to click away.
        statusBar()->showMessage(Tr("Hauptfenster", "Zeichnung geschrieben: %1").arg(Anzeigename(pfad)), 10000);
        return;
    }
    plattform_.fehler(this, titel,
                      Tr("Hauptfenster", "Die Datei %1 wurde nicht geschrieben:\n%2").arg(Anzeigename(pfad), fehler));
}

void Hauptfenster::MBauplanDrucken_Click() {
    const QString titel = Tr("Hauptfenster", "Bauplan 1:1 drucken");
    const std::optional<Werkstattdaten> d = werkstattDaten(titel);
    if (!d) return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(Tr("Hauptfenster", "cgplan – %1 – Bauplan 1:1").arg(Anzeigename(d->titel.modell)));
    drucker.setCreator(QStringLiteral("cgplan"));
    // The dialog offers the plan's pages on the printer's paper, and says how many there are.
    const int seiten = BauplanSeiten(d->zeichnung, drucker.pageLayout().pageSize(), planUeberlappung);
    if (!plattform_.druckerWaehlen(this, drucker, Tr("Hauptfenster", "%1: %2 Blätter").arg(titel).arg(seiten), seiten))
        return;
    // The paper the user chose; a plan needs the printer not to scale, which its check bar shows.
    const std::pair<int, int> bereich =
        drucker.printRange() == QPrinter::PageRange ? std::pair{drucker.fromPage(), drucker.toPage()} : std::pair{0, 0};
    QString fehler;
    if (!BauplanMalen(drucker, d->zeichnung, d->titel, drucker.pageLayout().pageSize(), planUeberlappung, fehler,
                      bereich))
        plattform_.fehler(this, titel, Tr("Hauptfenster", "Der Bauplan wurde nicht gedruckt:\n%1").arg(fehler));
}

}  // namespace cgplan
