// The program as the desktop starts it: a file named on the command line, a file dropped on
// the window, the file dialog's folder remembered across runs.
#include "adapter/Dateiname.h"
#include "adapter/Einstellungen.h"
#include "adapter/Sprache.h"
#include "model/GeoDatei.h"
#include "tests/Beispiele.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cgplan;

namespace {

const QString trapez = QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO");

// Drags `daten` over `ziel` and drops it there, as a file manager does; whether it was taken.
bool ablegen(QWidget* ziel, const QMimeData& daten) {
    const QPoint mitte = ziel->rect().center();
    QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted()) return false;
    QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &fallen);
    return fallen.isAccepted();
}

QMimeData* dateien(const QStringList& pfade) {
    auto* daten = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : pfade) urls << QUrl::fromLocalFile(p);
    daten->setUrls(urls);
    daten->setText(pfade.join('\n'));  // as file managers add it
    return daten;
}

}  // namespace

class DesktopTest : public QObject, public Fensterzugriff {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() { fensterAbbauen(); }

    // What main() does with a file on the command line is what "Geometrie laden" does.
    void fileFromTheCommandLine() {
        fenster->GeometrieLaden(QStringLiteral("/gibt/es/nicht.GEO"));
        QCOMPARE(plattform->fehlermeldungen.size(), 2);
        QVERIFY(plattform->fehlermeldungen[1].startsWith(
            QStringLiteral("Die Datei /gibt/es/nicht.GEO kann nicht gelesen werden:")));
        QVERIFY(w("lblAbout")->isVisible());  // over the start screen, which stays
        QVERIFY(!fenster->geoAktiv());

        fenster->GeometrieLaden(trapez);
        QVERIFY(fenster->geoAktiv());
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("Übungssegler"));
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("2000.0"));
        QVERIFY(!w("lblAbout")->isVisible());
        QVERIFY(plattform->dialogTitel.isEmpty());  // no dialog was asked
    }

    void droppedFiles() {
        std::unique_ptr<QMimeData> text(dateien({QStringLiteral("/tmp/notiz.txt")}));
        QVERIFY(!ablegen(w("lblAbout"), *text));
        std::unique_ptr<QMimeData> zwei(dateien({trapez, trapez}));
        QVERIFY(!ablegen(fenster, *zwei));
        QVERIFY(!fenster->geoAktiv());

        std::unique_ptr<QMimeData> geo(dateien({trapez}));
        QVERIFY(ablegen(w("lblAbout"), *geo));
        QVERIFY(fenster->geoAktiv());
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("Übungssegler"));

        // Dropped on a field, a file is a geometry to load, not text to insert.
        menue("MGeoEditor");
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("0.0"));
        QVERIFY(ablegen(feld("Text_B"), *geo));
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("2000.0"));
        QVERIFY(!ablegen(feld("Text_t_0"), *text));
        QCOMPARE(feld("Text_t_0")->text(), QStringLiteral("250.0"));
    }

    void dialogFolderIsRemembered() {
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath("kopie.GEO");
        QVERIFY(QFile::copy(trapez, kopie));
        laden(kopie);
        // A window of a later run starts its dialogs there.
        fensterAbbauen();
        QVERIFY(fensterNeu());
        menue("MDateiLaden");
        QCOMPARE(plattform->dialogOrdner.last(), ordner.path());
    }

    // "E&xtras": the workshop sheet and the full-size plan of the geometry on screen.
    void workshopDrawingsFromTheWindow() {
        QTemporaryDir ordner;
        menue("MZeichnungExportieren");  // nothing on screen
        QCOMPARE(plattform->fehlermeldungen.size(), 2);
        QVERIFY(plattform->dialogTitel.isEmpty());

        laden(trapez);
        plattform->antwortSpeichern = ordner.filePath("blatt");  // no ending: a PDF
        menue("MZeichnungExportieren");
        QFile pdf(ordner.filePath("blatt.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        plattform->antwortSpeichern = ordner.filePath("blatt.dxf");
        menue("MZeichnungExportieren");
        QFile dxf(ordner.filePath("blatt.dxf"));
        QVERIFY(dxf.open(QIODevice::ReadOnly));
        QVERIFY(dxf.readAll().contains("KONTUR"));

        plattform->pdfZiel = ordner.filePath("plan.pdf");
        menue("MBauplanDrucken");
        QFile plan(plattform->pdfZiel);
        QVERIFY(plan.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch seiten =
            QRegularExpression("/Count (\\d+)").match(QString::fromLatin1(plan.readAll()));
        QVERIFY(seiten.hasMatch() && seiten.captured(1).toInt() > 2);  // the overview and the sheets
        QVERIFY2(plattform->auftrag.startsWith(QStringLiteral("cgplan – ")) &&
                     plattform->auftrag.endsWith(QStringLiteral(" – Bauplan 1:1")),
                 qPrintable(plattform->auftrag));
        QCOMPARE(plattform->fehlermeldungen.size(), 2);

        // A geometry with no wing area has nothing to draw.
        menue("MGeoEditor");
        plattform->antwortSpeichern = ordner.filePath("leer.pdf");
        menue("MZeichnungExportieren");
        QCOMPARE(plattform->fehlermeldungen.size(), 4);
        QVERIFY(plattform->fehlermeldungen[3].contains(QStringLiteral("Fläche ist Null")));
        QVERIFY(!QFile::exists(ordner.filePath("leer.pdf")));
    }

    // Files that are no geometry, loaded by a person: a message names the reason and the model
    // on screen stays exactly as it was, name, fields and record.
    void filesThatAreNoGeometryChangeNothing() {
        const Person person(fenster);
        laden(trapez);
        person.ausfuellen(feld("Text_Gew"), "2500");
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;  // asked before each load
        const Geometrie vorher = g();
        QStringList texte;
        const QStringList felder = {"Text_Modell", "Text_B", "Text_t_0", "Text_t_1", "Text_BH", "Text_Gew", "Text_RH"};
        for (const QString& name : felder) texte << feld(name)->text();

        QTemporaryDir ordner;
        const struct {
            const char* name;
            QByteArray bytes;
            const char* grund;
        } faelle[] = {
            {"kurz.GEO", "ModellNr ,\r\nModellName ,Fremd\r\nSpannweite , 3000\r\n", "keine Geometrie gefunden"},
            {"binaer.GEO", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "keine Geometrie gefunden"},
            {"json.GEO", "{\"model\": \"Fremd\", \"geometry\": {}}", "keine Geometrie gefunden"},
            {"typ9.GEO", "ModellNr ,\r\nModellName ,Fremd\r\nSpannweite , 3000\r\nFl\xfcgelTyp , 9 \r\n",
             "unbekannter Flügeltyp 9"},
            {"v-komma.GEO",
             lesen(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO")) + "Leitwerksform, V\r\nV-Winkel, 35,5\r\n",
             "Zeile »V-Winkel, 35,5«"},
        };
        for (const auto& f : faelle) {
            QFile datei(ordner.filePath(f.name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(f.bytes);
            datei.close();
            plattform->antwortOeffnen = datei.fileName();
            person.menue(Qt::Key_D, Qt::Key_L);
            QVERIFY(plattform->fehlermeldungen.last().contains(QString::fromUtf8(f.grund)));
            for (qsizetype i = 0; i < felder.size(); ++i) QCOMPARE(feld(felder[i])->text(), texte[i]);
            QCOMPARE(g().TF.B, vorher.TF.B);
            QCOMPARE(g().Gew, vorher.Gew);
            QCOMPARE(g().HLW.t[0], vorher.HLW.t[0]);
        }
        QCOMPARE(plattform->fehlermeldungen.size(), 2 * int(std::size(faelle)));
    }

    // A planform no aircraft can have stops the calculation with the field named in the message
    // line, as the other stops do.
    void impossiblePlanformStopsInTheMessageLine() {
        const Person person(fenster);
        QTemporaryDir ordner;
        Geometrie falsch = beispiele::Rechenbeispiel();
        falsch.TF.t[Aussen] = -150;
        QFile datei(ordner.filePath("negativ.GEO"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray::fromStdString(GeoSchreiben(falsch, "Negativ").bytes));
        datei.close();
        laden(datei.fileName());
        person.klicken(w("Bef_Berechnung"));
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  FEHLER : TF: Flügeltiefe Außen negativ ! "));
        QCOMPARE(plattform->pieptoene, 1);
    }

    // A model name that would not read back is refused by the save command with the reason, and
    // nothing is written.
    void modelNamesThatWouldNotReadBackAreRefused() {
        const Person person(fenster);
        laden(trapez);
        QTemporaryDir ordner;
        QApplication::clipboard()->setText(QStringLiteral("Mit\tTabulator"));
        person.klicken(feld("Text_Modell"));
        person.taste(Qt::Key_A, Qt::ControlModifier);
        person.taste(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("Mit\tTabulator"));
        plattform->antwortSpeichern = ordner.filePath("tab.GEO");
        person.menue(Qt::Key_D, Qt::Key_S);
        QVERIFY(plattform->fehlermeldungen.last().contains(QStringLiteral("Steuerzeichen")));
        QVERIFY(!QFile::exists(ordner.filePath("tab.GEO")));
    }

    // Without a remembered folder the first dialog opens in the installed examples while the home
    // holds no ".GEO", then in the home; never in a folder that does not exist (its name would
    // stand in the file-name box).
    void firstDialogFolder() {
        QTemporaryDir heim, daten;
        const QByteArray altHeim = qgetenv("HOME"), altDaten = qgetenv("XDG_DATA_DIRS");
        qputenv("HOME", heim.path().toUtf8());
        qputenv("XDG_DATA_DIRS", daten.path().toUtf8());
        menue("MDateiLaden");
        QCOMPARE(plattform->dialogOrdner.last(), heim.path());  // nothing installed: the home
        QVERIFY(QDir(daten.path()).mkpath(QStringLiteral("cgplan/examples")));
        menue("MDateiLaden");
        QCOMPARE(plattform->dialogOrdner.last(), daten.path() + QStringLiteral("/cgplan/examples"));
        QFile modell(heim.filePath(QStringLiteral("Segler.GEO")));
        QVERIFY(modell.open(QIODevice::WriteOnly));
        modell.close();
        menue("MDateiLaden");
        QCOMPARE(plattform->dialogOrdner.last(), heim.path());
        qputenv("HOME", altHeim);
        qputenv("XDG_DATA_DIRS", altDaten);
    }

    // A settings file that is a FIFO would hang the window at its first dialog; it is left alone.
    void settingsThatAreNoFileAreLeftAlone() {
        const QString einstellungen = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                      QStringLiteral("/cgplan/") + QCoreApplication::applicationName() +
                                      QStringLiteral(".conf");
        QDir().mkpath(QFileInfo(einstellungen).path());
        QFile::remove(einstellungen);
        QCOMPARE(mkfifo(QFile::encodeName(einstellungen).constData(), 0644), 0);
        fensterAbbauen();
        QVERIFY(fensterNeu());
        menue("MDateiLaden");
        QVERIFY(QFileInfo(plattform->dialogOrdner.last()).isDir());
        laden(trapez);  // remembering the folder does not touch the FIFO either
        QVERIFY(fenster->geoAktiv());
        // Nor does remembering a language: it is switched, just not kept.
        menue("MEnglish");
        QCOMPARE(AktuelleSprache(), Sprache::Englisch);
        menue("MDeutsch");
        QCOMPARE(AktuelleSprache(), Sprache::Deutsch);
        QFile::remove(einstellungen);

        // One of 2 MiB is not read, and not rewritten: the language is switched, not kept.
        QFile gross(einstellungen);
        QVERIFY(gross.open(QIODevice::WriteOnly));
        const QByteArray zeile = "[General]\nSprache=en\n" + QByteArray(2 * 1024 * 1024, '#');
        gross.write(zeile);
        gross.close();
        fensterAbbauen();
        QVERIFY(fensterNeu());
        QVERIFY(!Einstellungen());
        menue("MEnglish");
        menue("MDeutsch");
        QCOMPARE(lesen(einstellungen), zeile);
        QFile::remove(einstellungen);
    }

    // Names from elsewhere: a file name that is no UTF-8 loads by its bytes and is shown with
    // them escaped; a name that turns the text is set apart in every question.
    void namesFromElsewhere() {
        QTemporaryDir ordner;
        const QByteArray bytes = QFile::encodeName(ordner.path()) + "/Rh\xf6nadler.GEO";
        const QByteArray inhalt = lesen(trapez);
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size())), inhalt.size());
        ::close(fd);
        laden(NameAusBytes(bytes));
        QVERIFY(plattform->fehlermeldungen.isEmpty());
        QVERIFY(fenster->geoAktiv());
        QVERIFY(fenster->windowTitle().startsWith(QStringLiteral("Rh\\xf6nadler.GEO")));
        std::unique_ptr<QMimeData> abgelegt(new QMimeData);
        abgelegt->setUrls({QUrl(QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/")))});
        QVERIFY(ablegen(fenster, *abgelegt));
        QVERIFY(plattform->fehlermeldungen.isEmpty());

        const Person person(fenster);
        person.ausfuellen(feld("Text_Gew"), "999");
        feld("Text_Modell")->setText(QStringLiteral("Segler \u202Etxt.exe"));
        plattform->antwortFrage = Plattform::Antwort::Abbrechen;
        menue("MGeoEditor");
        QCOMPARE(plattform->fragen.last(),
                 QStringLiteral("Änderungen an »\u2068Segler \\u202etxt.exe\u2069« speichern?"));
        ::unlink(bytes.constData());
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
