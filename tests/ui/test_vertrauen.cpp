// What makes a careful builder trust the window: typing mistakes that are said, the decimal
// comma, chords that never type, unsaved changes that are asked for, the keyboard road, a
// screen smaller than the window. Every step as a person takes it.
#include "adapter/Sprache.h"
#include "tests/Gebietsschema.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Feldwaechter.h"
#include "ui/Plattform.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

using namespace cgplan;

namespace {

const QString trapez = QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO");

}  // namespace

class VertrauenTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    std::unique_ptr<Person> person;

    // The title the desktop shows, with the unsaved-changes mark in place.
    QString titel() const { return fenster->windowHandle()->title(); }
    bool markiert(const char* name) const { return Feldwaechter::von(feld(name))->fehlerhaft(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        QVERIFY(fensterAufbauen());
        person = std::make_unique<Person>(fenster);
    }
    void cleanup() {
        person.reset();
        fensterAbbauen();
        // A test that switched the language leaves German, and the point of the other tests.
        SpracheSetzen(Sprache::Deutsch);
        QLocale::setDefault(QLocale::c());
    }

    // "abc" would read as 0 by the number rule of files, "5OO" as 5: the field is marked and
    // the calculation stops with the field named, the grid empty, instead of a CG of a model
    // nobody typed.
    void typingMistakesStopTheCalculation() {
        laden(trapez);
        person->klicken(w("Bef_Berechnung"));
        QVERIFY(!feld("Text_F_1")->text().isEmpty());
        person->ausfuellen(feld("Text_t_1"), "abc");
        QVERIFY(markiert("Text_t_1"));
        QCOMPARE(feld("Text_t_1")->toolTip(), QStringLiteral("»abc« ist keine Zahl"));
        const int piep = plattform->pieptoene;
        person->klicken(w("Bef_Berechnung"));
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  FEHLER : Flügeltiefe außen »abc« ist keine Zahl ! "));
        QVERIFY(feld("Text2")->text().isEmpty());
        QVERIFY(feld("Text_F_1")->text().isEmpty());
        QVERIFY(feld("Text_RSP_1")->text().isEmpty());
        QCOMPARE(plattform->pieptoene, piep + 1);
        QToolTip::showText(feld("Text_t_1")->mapToGlobal(QPoint(4, 4)), feld("Text_t_1")->toolTip(), feld("Text_t_1"));
        bild(fenster, "tippfehler");
        for (QWidget* tip : QApplication::topLevelWidgets())
            if (tip->inherits("QTipLabel") && tip->isVisible()) bild(tip, "tippfehler_tooltip");

        // What was typed is shown as text, never as markup.
        person->ausfuellen(feld("Text_t_0"), "<b>x");
        QCOMPARE(feld("Text_t_0")->toolTip(), QStringLiteral("<qt>»&lt;b&gt;x« ist keine Zahl</qt>"));
        person->ausfuellen(feld("Text_t_0"), "250");

        // A number with something after it, or a letter O among the digits, is no number either.
        const struct {
            const char* feld;
            const char* text;
            const char* zeile;
        } faelle[] = {
            {"Text_Gew", "2000 p", "  FEHLER : Gewicht »2000 p« ist keine Zahl ! "},
            {"Text_Gew", "5OO", "  FEHLER : Gewicht »5OO« ist keine Zahl ! "},
            {"Text_RH", "1e999", "  FEHLER : Abstand VK TF / VK HLW »1e999« ist keine Zahl ! "},
            {"Text_RH", "1E+30",
             "  FEHLER : Abstand VK TF / VK HLW »1E+30« liegt nicht zwischen -1000000 und 1000000 ! "},
        };
        person->ausfuellen(feld("Text_t_1"), "150");
        QVERIFY(!markiert("Text_t_1"));
        QVERIFY(feld("Text_t_1")->toolTip().isEmpty());
        for (const auto& f : faelle) {
            const QString vorher = feld(f.feld)->text();
            person->ausfuellen(feld(f.feld), QString::fromUtf8(f.text));
            person->klicken(w("Bef_Berechnung"));
            QCOMPARE(feld("Text1")->text(), QString::fromUtf8(f.zeile));
            person->ausfuellen(feld(f.feld), vorher);
        }
        // Mended, the calculation runs again; the typographic minus and a leading "+" are numbers.
        person->ausfuellen(feld("Text_x_1"), QStringLiteral("\u2212") + "50");
        QCOMPARE(feld("Text_x_1")->text(), QStringLiteral("-50"));
        person->ausfuellen(feld("Text_Gew"), "+2000");
        QVERIFY(!markiert("Text_Gew"));
        person->klicken(w("Bef_Berechnung"));
        QVERIFY(feld("Text1")->text().contains(QStringLiteral("Schwerpunktlage")));
        QCOMPARE(feld("Text_F_1")->text().trimmed(), QStringLiteral("40.00"));
    }

    // A field marked as a typing mistake is never saved as the number the number rule finds in
    // it ("5OO" as 5, "5 lbs" as 127 mm), nor drawn, nor taken over from a side dialog: the save
    // is refused naming the field, and its dialog does not open.
    void aMarkedFieldIsNeitherSavedNorDrawn() {
        QTemporaryDir dir;
        laden(trapez);
        person->klicken(w("ChkGrafik"));
        const std::string vorher = fenster->bild().alsText();
        const struct {
            const char* feld;
            const char* text;
            bool zoll;
        } faelle[] = {{"Text_t_0", "5OO", false}, {"Text_B", "5 lbs", true}, {"Text_B", "1/0", true}};
        for (const auto& f : faelle) {
            menue(f.zoll ? "MZoll" : "MMillimeter");
            person->ausfuellen(feld(f.feld), QString::fromUtf8(f.text));
            QVERIFY2(markiert(f.feld), f.text);
            QVERIFY(fenster->bild().alsText() == vorher);
            plattform->antwortSpeichern = dir.filePath("x.GEO");
            const int dialoge = static_cast<int>(plattform->dialogTitel.size());
            plattform->fehlermeldungen.clear();
            menue("MSaveas");
            QCOMPARE(plattform->dialogTitel.size(), dialoge);  // no file dialog
            QVERIFY(!QFile::exists(dir.filePath("x.GEO")));
            QCOMPARE(plattform->fehlermeldungen.size(), 2);
            QVERIFY2(plattform->fehlermeldungen[1].contains(QStringLiteral("»%1«").arg(QString::fromUtf8(f.text))),
                     qPrintable(plattform->fehlermeldungen[1]));
            // A side dialog's "Übernehmen" is refused just so: the fuselage height stays unset.
            person->menue(Qt::Key_X, Qt::Key_R);
            auto* rumpf = fenster->findChild<QDialog*>(QStringLiteral("Rumpfdialog"));
            QVERIFY(rumpf);
            rumpf->findChild<QLineEdit*>(QStringLiteral("Text_Rumpfhoehe"))->setText(QStringLiteral("70"));
            rumpf->findChild<QPushButton*>(QStringLiteral("Uebernehmen"))->click();
            QVERIFY(!g().Rumpfhoehe);
            rumpf->close();
            person->ausfuellen(feld(f.feld), f.zoll ? "78.74" : "250");
        }
        menue("MMillimeter");
    }

    // A value no field shows exactly passes through the field unchanged: loaded, clicked into
    // and out again, saved, in millimetres and in inches.
    void untouchedValuesStayExact() {
        QTemporaryDir dir;
        QByteArray bytes = lesen(trapez);
        bytes.replace(
            "\nPfeilung au\xDF"
            "en, 100 ",
            "\nPfeilung au\xDF"
            "en, 40.06 ");
        bytes.replace(
            "Fl\xFC"
            "geltiefe innen, 250 ",
            "Fl\xFC"
            "geltiefe innen, 250.825 ");
        QVERIFY(bytes.contains("40.06"));
        QVERIFY(bytes.contains("250.825"));
        QFile datei(dir.filePath("genau.GEO"));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size());
        datei.close();
        for (const char* einheiten : {"MMillimeter", "MZoll"}) {
            menue(einheiten);
            laden(dir.filePath("genau.GEO"));
            for (const char* name : {"Text_x_1", "Text_t_0", "Text_B"}) {
                person->klicken(feld(name));
                QTest::keyClick(feld(name), Qt::Key_Tab);
            }
            QCOMPARE(g().TF.x[Aussen], 40.06f);
            QCOMPARE(g().TF.t[Innen], 250.825f);
            plattform->antwortSpeichern = dir.filePath("zurueck.GEO");
            menue("MSaveas");
            const QByteArray gespeichert = lesen(dir.filePath("zurueck.GEO"));
            QVERIFY2(gespeichert.contains("en, 40.06 \r\n") && gespeichert.contains("innen, 250.825 \r\n"),
                     gespeichert.constData());
        }
        menue("MMillimeter");
    }

    // In English a comma groups thousands: "1,500" is not taken as 1.5, the field says so.
    void englishCommaIsNoDecimalMark() {
        laden(trapez);
        SpracheSetzen(Sprache::Englisch);
        person->ausfuellen(feld("Text_Gew"), "1,500");
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("1,500"));
        QVERIFY(markiert("Text_Gew"));
        QVERIFY(feld("Text_Gew")->toolTip().contains(QStringLiteral("point")));
        person->klicken(w("Bef_Berechnung"));
        QVERIFY(feld("Text1")->text().contains(QStringLiteral("1,500")));
        QVERIFY(feld("Text_F_1")->text().isEmpty());
        person->ausfuellen(feld("Text_Gew"), "1500.5");
        QCOMPARE(g().Gew, 1500.5);
        SpracheSetzen(Sprache::Deutsch);
    }

    // A German hand types the comma; the fields, like the files, keep the point.
    void decimalCommaBecomesThePoint() {
        laden(trapez);
        person->ausfuellen(feld("Text_Gew"), "500,5");
        QCOMPARE(g().Gew, 500.5);
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("500.5"));
        QVERIFY(!markiert("Text_Gew"));
        person->ausfuellen(feld("Text_Stabopt"), "10,5");
        QCOMPARE(feld("Text_Stabopt")->text(), QStringLiteral("10.5"));
        person->klicken(w("Bef_Berechnung"));
        QVERIFY(feld("Text1")->text().contains(QStringLiteral("Stabilitätsmaß 10.5 %")));
    }

    // An Alt or Ctrl chord that is no shortcut never types its letter; the field's own ones work.
    void chordsNeverType() {
        laden(trapez);
        person->klicken(feld("Text_B"));
        person->taste(Qt::Key_End);
        for (const auto& [taste, mod] : {std::pair{Qt::Key_W, Qt::AltModifier}, std::pair{Qt::Key_Q, Qt::AltModifier},
                                         std::pair{Qt::Key_W, Qt::ControlModifier}})
            person->taste(taste, mod);
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("2000.0"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->taste(Qt::Key_C, Qt::ControlModifier);
        person->taste(Qt::Key_End);
        person->taste(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("2000.02000.0"));
    }

    // Edits since the last load, new entry or save are asked for before they would go.
    void unsavedChangesAreAsked() {
        QCOMPARE(titel(), QStringLiteral("Schwerpunktsermittlung von Flugmodellen"));
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath("MUE28.GEO");
        QVERIFY(QFile::copy(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"), kopie));
        laden(kopie);
        QCOMPARE(titel(), QStringLiteral("MUE28.GEO – Schwerpunktsermittlung von Flugmodellen"));
        person->ausfuellen(feld("Text_Gew"), "2500");
        QCOMPARE(titel(), QStringLiteral("MUE28.GEO* – Schwerpunktsermittlung von Flugmodellen"));

        // Abbrechen: everything stays as it was.
        plattform->antwortFrage = Plattform::Antwort::Abbrechen;
        person->menue(Qt::Key_B, Qt::Key_N);
        QCOMPARE(plattform->fragen, (QStringList{"Geometrie speichern", "Änderungen an »MÜ 28« speichern?"}));
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("2500"));
        QCOMPARE(g().Gew, 2500.0);
        bild(fenster, "aenderungen");
        person->menue(Qt::Key_D, Qt::Key_B);
        QVERIFY(!plattform->beendet);
        fenster->close();
        QVERIFY(fenster->isVisible());

        // Speichern: the dialog saves, then the new entry goes on.
        plattform->antwortFrage = Plattform::Antwort::Speichern;
        plattform->antwortSpeichern = kopie;
        person->menue(Qt::Key_B, Qt::Key_N);
        QVERIFY(lesen(kopie).contains("Gewicht, 2500 "));
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("0.00"));
        QCOMPARE(titel(), QStringLiteral("Schwerpunktsermittlung von Flugmodellen"));

        // Verwerfen: the load goes on without saving; an unchanged model asks nothing.
        person->ausfuellen(feld("Text_B"), "1000");
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        const int gefragt = static_cast<int>(plattform->fragen.size());
        laden(kopie);
        QCOMPARE(plattform->fragen.size(), gefragt + 2);
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("2500.00"));
        laden(kopie);
        QCOMPARE(plattform->fragen.size(), gefragt + 2);
        person->menue(Qt::Key_D, Qt::Key_B);
        QVERIFY(plattform->beendet);
    }

    // The desktop's question itself: its three buttons, Escape cancels.
    void theQuestionAsTheDesktopShowsIt() {
        QtPlattform echt;
        QStringList knoepfe;
        QTimer::singleShot(0, [&] {
            QWidget* frage = QApplication::activeModalWidget();
            QVERIFY(frage);
            for (const QPushButton* k : frage->findChildren<QPushButton*>()) knoepfe << k->text();
            bild(frage, "aenderungen_frage");
            QTest::keyClick(frage, Qt::Key_Escape);
        });
        QCOMPARE(echt.aenderungenFragen(fenster, QStringLiteral("Geometrie speichern"),
                                        QStringLiteral("Änderungen an »MÜ 28« speichern?")),
                 Plattform::Antwort::Abbrechen);
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
    }

    // A German desktop with the English window: saving, the unsaved mark and the question work
    // as under C, and the file holds the point.
    void englishWindowOnAGermanDesktopSavesAndAsks() {
        const testhilfe::Gebietsschema deutsch("de_DE.UTF-8");
        if (!deutsch.gesetzt()) QSKIP("de_DE.UTF-8 fehlt (scripts/test erzeugt es)");
        SpracheSetzen(Sprache::Englisch);
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath("MUE28.GEO");
        QVERIFY(QFile::copy(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"), kopie));
        laden(kopie);
        QVERIFY(!titel().contains('*'));
        person->ausfuellen(feld("Text_Gew"), "2500.5");
        QVERIFY(titel().startsWith(QStringLiteral("MUE28.GEO* ")));
        plattform->antwortFrage = Plattform::Antwort::Speichern;
        plattform->antwortSpeichern = kopie;
        person->menue(Qt::Key_E, Qt::Key_N);
        QCOMPARE(plattform->fragen.size(), 2);
        QVERIFY(plattform->fehlermeldungen.isEmpty());
        QVERIFY(lesen(kopie).contains("Gewicht, 2500.5 \r\n"));
        laden(kopie);
        QCOMPARE(g().Gew, 2500.5);
        QVERIFY(!titel().contains('*'));
        SpracheSetzen(Sprache::Deutsch);
    }

    // The save dialog is titled for saving; a name typed without an ending takes the chosen
    // filter's, in the real dialog too.
    void saveDialogTitleAndEnding() {
        laden(trapez);
        QTemporaryDir ordner;
        plattform->antwortSpeichern = ordner.filePath("neu");
        person->menue(Qt::Key_D, Qt::Key_S);
        QCOMPARE(plattform->dialogTitel.last(), QStringLiteral("Geometrie speichern"));
        QVERIFY(QFile::exists(ordner.filePath("neu.GEO")));

        QtPlattform echt;
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(filter);
            filter->setCurrentIndex(1);
            // As a click on the list chooses it.
            emit filter->activated(1);
            emit filter->textActivated(filter->currentText());
            dialog->selectFile(QStringLiteral("ohneendung"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString pfad = echt.dateiSpeichern(fenster, QStringLiteral("Zeichnung exportieren"),
                                                 QStringLiteral("PDF (*.pdf);;SVG (*.svg)"), ordner.path());
        QCOMPARE(QFileInfo(pfad).fileName(), QStringLiteral("ohneendung.svg"));
    }

    // The workshop sheet from the window names its file (or says it has none) and the window
    // says where it went.
    void exportsNameTheirFile() {
        QTemporaryDir ordner;
        menue("MGeoEditor");
        person->ausfuellen(feld("Text_B"), "2000");
        for (const char* tiefe : {"Text_t_0", "Text_t_1", "Text_t_2", "Text_t_3"})
            person->ausfuellen(feld(tiefe), "200");
        plattform->antwortSpeichern = ordner.filePath("blatt.svg");
        menue("MZeichnungExportieren");
        QVERIFY(lesen(ordner.filePath("blatt.svg")).contains("Datei: (nicht gespeichert)"));
        QCOMPARE(fenster->statusBar()->currentMessage(),
                 QStringLiteral("Zeichnung geschrieben: ") + QDir::toNativeSeparators(ordner.filePath("blatt.svg")));
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        laden(trapez);
        menue("MZeichnungExportieren");
        QVERIFY(lesen(ordner.filePath("blatt.svg")).contains("Datei: Beispiel-Trapez.GEO"));
    }

    // The printed plan offers its real pages and prints the range a person picks.
    void planPrintOffersItsPages() {
        QTemporaryDir ordner;
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        plattform->pdfZiel = ordner.filePath("plan.pdf");
        plattform->druckbereich = {2, 4};
        menue("MBauplanDrucken");
        QVERIFY(plattform->druckseiten > 2);
        QCOMPARE(plattform->drucktitel, QStringLiteral("Bauplan 1:1 drucken: %1 Blätter").arg(plattform->druckseiten));
        QVERIFY(lesen(plattform->pdfZiel).contains("/Count 3"));
    }

    // Ctrl+O, Ctrl+S and F5: F5 checks the field being edited first, as a click on the button does.
    void standardShortcuts() {
        plattform->antwortOeffnen = trapez;
        person->taste(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(fenster->geoAktiv());
        person->klicken(feld("Text_Gew"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("4000");
        person->taste(Qt::Key_F5);
        QVERIFY(w("fra_Ergebnis")->isVisible());
        QCOMPARE(feld("Text_GzuF")->text().trimmed(), QStringLiteral("100"));
        // Ctrl+Shift+S: "speichern unter", the loaded file preset in the dialog.
        QTemporaryDir ordner;
        plattform->antwortSpeichern = ordner.filePath("kurz.GEO");
        person->taste(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QFileInfo(plattform->dialogOrdner.last()).fileName(), QStringLiteral("Beispiel-Trapez.GEO"));
        QVERIFY(QFile::exists(ordner.filePath("kurz.GEO")));
        // Ctrl+S: into the file on screen, no dialog, said in the status line.
        const qsizetype dialoge = plattform->dialogTitel.size();
        person->klicken(feld("Text_Gew"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("4100");
        person->taste(Qt::Key_Tab);
        QVERIFY(fenster->geaendert());
        person->taste(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(plattform->dialogTitel.size(), dialoge);
        QVERIFY(lesen(ordner.filePath("kurz.GEO")).contains("Gewicht, 4100 "));
        QVERIFY(!fenster->geaendert());
        QVERIFY(fenster->statusBar()->currentMessage().startsWith(QStringLiteral("Gespeichert: ")));
        // A new geometry has no file yet: Ctrl+S asks for its name.
        menue("MGeoEditor");
        plattform->antwortSpeichern = ordner.filePath("neu.GEO");
        person->taste(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(plattform->dialogTitel.size(), dialoge + 1);
        QVERIFY(QFile::exists(ordner.filePath("neu.GEO")));
        // Ctrl+Q ends the program, asking about changes as closing does.
        person->klicken(feld("Text_Gew"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("100");
        person->taste(Qt::Key_Tab);
        plattform->antwortFrage = Plattform::Antwort::Abbrechen;
        const qsizetype gefragt = plattform->fragen.size();
        person->taste(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(plattform->fragen.size() > gefragt);
        QVERIFY(!plattform->beendet);
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        person->taste(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(plattform->beendet);
    }

    // A fuselage length of 0 cuts nothing off: the picture takes the whole aircraft.
    void shortFuselageShowsTheWholeAircraft() {
        laden(trapez);
        person->ausfuellen(feld("Text_lR"), "0");
        const Massstab& m = fenster->bild().massstab();
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b))
                for (const double x : {l->x1, l->x2}) QVERIFY(x >= m.links && x <= m.rechts);
        bild(fenster, "rumpflaenge_null");
    }

    // The focus on an option button or a check box shows clearly on the yellow: the focused
    // control differs from itself unfocused by a dark frame, not a faint tint.
    void focusMarksShowOnYellow() {
        laden(trapez);
        for (const char* name : {"Trap_1", "ChkGrafik"}) {
            QWidget* k = w(name);
            fenster->setFocus();
            const QImage ohne = k->grab().toImage();
            k->setFocus(Qt::TabFocusReason);
            const QImage mit = k->grab().toImage();
            bild(k, QStringLiteral("fokus_%1").arg(QString::fromLatin1(name)));
            int dunkel = 0;
            for (int y = 0; y < mit.height(); ++y)
                for (int x = 0; x < mit.width(); ++x)
                    if (mit.pixelColor(x, y) != ohne.pixelColor(x, y) && mit.pixelColor(x, y).lightness() < 120)
                        ++dunkel;
            QVERIFY2(dunkel >= mit.width(), qPrintable(QStringLiteral("%1: %2 dunkle Punkte").arg(name).arg(dunkel)));
        }
    }

    // A screen smaller than the window: it opens inside it and scrolls, every control in reach.
    void smallScreenScrolls() {
        const QRect schirm = fenster->screen()->availableGeometry();
        if (schirm.height() >= w("Form")->height() + fenster->menuBar()->height())
            QSKIP("the screen holds the whole window; run with a small one (test_vertrauen_kleiner_schirm)");
        QVERIFY(schirm.contains(fenster->frameGeometry()));
        auto* rollen = fenster->findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
        QVERIFY(rollen);
        laden(trapez);
        rollen->ensureWidgetVisible(w("Bef_Berechnung"));
        QCOMPARE(person->getroffen(w("Bef_Berechnung")), w("Bef_Berechnung"));
        person->klicken(w("Bef_Berechnung"));
        QVERIFY(w("fra_Ergebnis")->isVisible());
        bild(fenster, "kleiner_schirm");
    }
};

QTEST_MAIN(VertrauenTest)
#include "test_vertrauen.moc"
