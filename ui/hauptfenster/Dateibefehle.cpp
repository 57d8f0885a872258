// "Geometrie laden", "Geometrie speichern unter ..." and "Geometrie-Neueingabe".
#include "adapter/Dateien.h"
#include "adapter/Dateiname.h"
#include "adapter/Einstellungen.h"
#include "adapter/Sprache.h"
#include "model/GeoDatei.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

#include <memory>

namespace cgplan {

namespace {

const QString ordnerSchluessel = QStringLiteral("Dateidialog/Ordner");
const char* const dialogTitel = QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie laden");
const char* const speicherTitel = QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie speichern");
// ".geo" as well, for file systems that tell the cases apart.
const char* const dialogFilter = QT_TRANSLATE_NOOP("Hauptfenster", "Geometriedateien *.GEO (*.GEO *.geo)");

// The hourglass for as long as the object lives.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace

// The folder of the last file loaded or saved, also from an earlier run.
// The folder last used; without one, the home, or the installed examples where the home holds no
// ".GEO" yet. Always a folder that exists: a path that does not would stand in the dialog's
// file-name box.
QString Hauptfenster::dialogOrdner() const {
    const std::unique_ptr<QSettings> s = Einstellungen();
    const QString ordner = s ? s->value(ordnerSchluessel).toString() : QString();
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) return ordner;
    const QDir heim = QDir::home();
    if (!heim.entryList({QStringLiteral("*.GEO"), QStringLiteral("*.geo")}, QDir::Files).isEmpty()) return heim.path();
    const QString beispiele = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("cgplan/examples"), QStandardPaths::LocateDirectory);
    return beispiele.isEmpty() ? heim.path() : beispiele;
}

void Hauptfenster::ordnerMerken(const QString& pfad) {
    if (const std::unique_ptr<QSettings> s = Einstellungen())
        s->setValue(ordnerSchluessel, QFileInfo(pfad).absolutePath());
}

void Hauptfenster::MDateiLaden_Click() {
    if (!aenderungenSichern()) return;
    // A cancelled dialog or an unreadable file leaves everything as it was.
    const QString pfad = plattform_.dateiOeffnen(this, Tr("Hauptfenster", dialogTitel),
                                                 Tr("Hauptfenster", dialogFilter), dialogOrdner());
    if (!pfad.isEmpty()) GeometrieLaden(pfad);
    fensterZurueckholen();
}

// After a modal dialog the window manager may leave the window inactive (openbox does, now and
// then; without one nobody activates it): the keyboard road goes on in this window.
void Hauptfenster::fensterZurueckholen() {
    if (QApplication::activeModalWidget() || !isVisible()) return;
    raise();
    activateWindow();
    fokusRetten();
}

void Hauptfenster::GeometrieLaden(const QString& pfad) {
    QString fehler;
    std::optional<QByteArray> bytes;
    {
        Sanduhr sanduhr;
        // A byte more than a geometry file may have: a longer one is refused, not cut.
        bytes = DateiLesen(pfad, static_cast<qint64>(GeoLeseGrenze) + 1, fehler);
    }
    // A file that holds no geometry changes nothing: decoding it would leave the previous
    // model's values under the new name.
    const Werte werte =
        bytes ? GeoItemsLesen(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))) : Werte{};
    if (const std::optional<std::string> keine = bytes ? KeineGeometrie(werte) : std::nullopt)
        fehler = QString::fromStdString(*keine);
    if (!fehler.isEmpty()) {
        plattform_.fehler(
            this, Tr("Hauptfenster", dialogTitel),
            Tr("Hauptfenster", "Die Datei %1 kann nicht gelesen werden:\n%2").arg(Anzeigename(pfad), fehler));
        return;
    }
    ordnerMerken(pfad);
    zuletztMerken(pfad);

    Umbau umbau(*this);
    // The start screen goes as a whole; its "OK" would otherwise stand over the picture.
    ui.lblAbout->hide();
    ui.cmdAbout->hide();
    geoAktivSetzen(true);
    Sanduhr sanduhr;
    werte_ = werte;
    std::int16_t alle = Bereich::Alle;
    BereicheEinblenden(alle);
    GeoDekodieren(werte_, ui.Text_Stabopt->text().toStdString(), geo_, kennung_);
    ui.Text_Modell->setText(QString::fromStdString(kennung_.Modell));
    ui.Text_Modell->setCursorPosition(0);
    TypenEinstellen();
    GeoInFelder();
    ErgebnisLoeschen();
    ui.Bef_Berechnung->show();
    ui.fra_Ergebnis->hide();
    dialogeAuffrischen();
    datei_ = pfad;
    standMerken();
    // The keyboard road starts in the first field, where the focus shows.
    ui.Text_Modell->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::MSaveas_Click() {
    if (GeoAktiv_) geometrieSpeichern();
}

void Hauptfenster::MSpeichern_Click() {
    if (!GeoAktiv_) return;
    if (datei_.isEmpty()) {
        geometrieSpeichern();
        return;
    }
    if (!ohneTippfehler(Tr("Hauptfenster", speicherTitel))) return;
    // Said where the user looks, without a box to click away.
    if (geometrieSchreiben(datei_))
        statusBar()->showMessage(Tr("Hauptfenster", "Gespeichert: %1").arg(Anzeigename(datei_)), 10000);
}

void Hauptfenster::geoAktivSetzen(bool aktiv) {
    GeoAktiv_ = aktiv;
    for (QAction* speichern : {speichern_, speichernUnter_})
        if (speichern) speichern->setEnabled(aktiv);
}

bool Hauptfenster::geometrieSpeichern() {
    // What the user sees is what gets saved; a field marked as a typing mistake is not saved as
    // whatever number the number rule finds in it.
    if (!ohneTippfehler(Tr("Hauptfenster", speicherTitel))) return false;
    // The name of the file on screen stands in the dialog, to be kept or changed, in the folder
    // last used.
    const QString vorschlag =
        datei_.isEmpty() ? dialogOrdner() : QDir(dialogOrdner()).filePath(QFileInfo(datei_).fileName());
    QString pfad =
        plattform_.dateiSpeichern(this, Tr("Hauptfenster", speicherTitel), Tr("Hauptfenster", dialogFilter), vorschlag);
    if (pfad.isEmpty()) return false;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".GEO");
    return geometrieSchreiben(pfad);
}

bool Hauptfenster::geometrieSchreiben(const QString& pfad) {
    DateiName_ = pfad;
    ordnerMerken(pfad);

    const GeoText text = GeoSchreiben(geo_, ui.Text_Modell->text().toStdString());
    QString fehler;
    if (text.fehler) {
        fehler = QString::fromStdString(*text.fehler);
    } else if (DateiSchreiben(DateiName_, QByteArray::fromStdString(text.bytes), fehler)) {
        datei_ = pfad;
        standMerken();
        zuletztMerken(pfad);
        return true;
    }
    plattform_.fehler(
        this, Tr("Hauptfenster", speicherTitel),
        Tr("Hauptfenster", "Die Datei %1 wurde nicht gespeichert:\n%2").arg(Anzeigename(DateiName_), fehler));
    return false;
}

void Hauptfenster::MGeoEditor_Click() {
    if (!aenderungenSichern()) return;
    Umbau umbau(*this);
    // The start or info text goes as a whole, as on loading: pieces of it would show between the
    // panels.
    ui.lblAbout->hide();
    ui.cmdAbout->hide();
    werte_ = Werte{};
    werte_[8 - 1].assign(1, '5');  // code 5: every input column on show
    geoAktivSetzen(true);
    {
        Sanduhr sanduhr;
        GeoDekodieren(werte_, ui.Text_Stabopt->text().toStdString(), geo_, kennung_);
        ui.Text_Modell->setText(QString::fromStdString(kennung_.Modell));
        TypenEinstellen();
        GeoInFelder();
        ErgebnisLoeschen();
    }
    std::int16_t alle = Bereich::Alle;
    BereicheEinblenden(alle);
    ui.Bef_Berechnung->show();
    ui.fra_Ergebnis->hide();
    dialogeAuffrischen();
    datei_.clear();
    standMerken();
    // Typing starts in the first field, as after loading.
    ui.Text_Modell->setFocus(Qt::OtherFocusReason);
}

// What saving would write: the record as the file holds it, and the model name.
QByteArray Hauptfenster::stand() const {
    return QByteArray::fromStdString(GeoSchreiben(geo_, "").bytes) + '\n' + ui.Text_Modell->text().toUtf8();
}

void Hauptfenster::standMerken() {
    gespeichert_ = stand();
    titelSetzen();
}

bool Hauptfenster::geaendert() const { return GeoAktiv_ && stand() != gespeichert_; }

// "MUE28.GEO* – Schwerpunktsermittlung von Flugmodellen" once a file is on screen; the start
// title as long as none is.
void Hauptfenster::titelSetzen() {
    const QString titel = Tr("Hauptfenster", "Schwerpunktsermittlung von Flugmodellen");
    setWindowTitle(datei_.isEmpty() ? titel
                                    : Anzeigename(QFileInfo(datei_).fileName()) + QStringLiteral("[*] – ") + titel);
    setWindowModified(!datei_.isEmpty() && geaendert());
}

bool Hauptfenster::aenderungenSichern() {
    eingabeUebernehmen();
    if (!geaendert()) return true;
    const QString name = ui.Text_Modell->text().isEmpty() ? Tr("Hauptfenster", "(ohne Namen)") : ui.Text_Modell->text();
    switch (plattform_.aenderungenFragen(this, Tr("Hauptfenster", speicherTitel),
                                         Tr("Hauptfenster", "Änderungen an »%1« speichern?").arg(Anzeigename(name)))) {
        case Plattform::Antwort::Speichern: return geometrieSpeichern();
        case Plattform::Antwort::Verwerfen: return true;
        case Plattform::Antwort::Abbrechen: return false;
    }
    return false;
}

}  // namespace cgplan
