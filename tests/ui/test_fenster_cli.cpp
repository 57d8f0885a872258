// The window and cgplan-cli agree: the same picture for every example and switch, the same
// grid and message line for a model typed, saved and calculated by both.
#include "app/cli/Cli.h"
#include "app/cli/Fensterbild.h"
#include "app/cli/Vergleich.h"
#include "model/Zahl.h"
#include "tests/Fremdgeometrien.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

// Each test gets a window built in init and torn down in cleanup, so no state carries between
// tests or data rows; the temporary directory lives as long as the test object and holds the file
// the end-to-end test saves.
class FensterCliTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // The C locale makes the window write '.' as the decimal point, which the command line's
    // output is compared against character by character.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs before every test function and every data row, so each row starts from a freshly built
    // window; a failed build fails that row.
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() { fensterAbbauen(); }

    // Every example with every switch setting: the window's picture, reached by clicks, is the
    // very display list that cgplan-cli draw replays.
    void windowDrawsWhatTheCommandLineDraws_data() {
        // One row per example file and per state of the ChkGesAns and chkErsatz switches.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("gesamt");
        QTest::addColumn<bool>("ersatz");
        // Four rows for each .GEO file in the examples directory, named by the file and the two
        // flags; with five example files that is twenty rows.
        for (const QString& datei : QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files))
            for (const bool gesamt : {false, true})
                for (const bool ersatz : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(datei).arg(gesamt).arg(ersatz)))
                        << QStringLiteral(CGPLAN_EXAMPLES "/") + datei << gesamt << ersatz;
    }

    void windowDrawsWhatTheCommandLineDraws() {
        QFETCH(QString, datei);
        QFETCH(bool, gesamt);
        QFETCH(bool, ersatz);
        // The calculation runs first, then ChkGrafik brings the picture up; the two switches are
        // clicked only when the row asks, since each click toggles.
        laden(datei);
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        if (gesamt) person.klicken(w("ChkGesAns"));
        if (ersatz) person.klicken(w("chkErsatz"));
        // Proves the clicks landed; otherwise a missed click would quietly compare the wrong
        // picture.
        QCOMPARE(kaestchen("ChkGesAns")->isChecked(), gesamt);
        QCOMPARE(kaestchen("chkErsatz")->isChecked(), ersatz);

        QString fehler;
        // Builds the drawing again from the file on disk, with the margin exactly as the window's
        // field shows it; on failure fehler holds the reason, printed by QVERIFY2.
        const std::optional<Zeichnung> z =
            ZeichnungWieImFenster(datei, feld("Text_Stabopt")->text(), gesamt, ersatz, fehler, Vergleichswahl{});
        QVERIFY2(z, qPrintable(fehler));
        // The text form comes first because QCOMPARE prints both sides on a mismatch; the command
        // list and scale are then held equal exactly.
        QCOMPARE(fenster->bild().alsText(), z->bild.alsText());
        QVERIFY(fenster->bild().befehle() == z->bild.befehle());
        QVERIFY(fenster->bild().massstab() == z->bild.massstab());
    }

    void endToEndAgreesWithTheCommandLine() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        // The typed values differ from the file's, so the CLI can only agree if the save really
        // wrote what was on screen.
        eingeben("Text_t_1", "255");
        eingeben("Text_Stabopt", "9");
        QTest::mouseClick(qobject_cast<QPushButton*>(w("Bef_Berechnung")), Qt::LeftButton);
        // The save dialog's answer has to be set before the menu command asks for it.
        plattform->antwortSpeichern = dir.filePath("e2e.GEO");
        menue("MSaveas");

        QString ausgabe, fehler;
        QTextStream out(&ausgabe), err(&fehler);
        // The margin 9 passed here matches the 9 typed into Text_Stabopt; a zero exit code is
        // required.
        QCOMPARE(cliAusfuehren({"cgplan-cli", "calc", "--json", "--margin", "9", dir.filePath("e2e.GEO")}, out, err),
                 0);
        // QTextStream buffers, so the string is empty until flushed.
        out.flush();
        const QJsonObject gitter = QJsonDocument::fromJson(ausgabe.toUtf8()).object()["grid"].toObject();
        // 27 is the number of result boxes in the window's grid; each JSON key names the field
        // that shows its value.
        QCOMPARE(gitter.size(), 27);
        for (auto it = gitter.begin(); it != gitter.end(); ++it)
            QCOMPARE(feld(it.key())->text(), it.value().toString());
        // The message line is compared too, not only the grid.
        QCOMPARE(QJsonDocument::fromJson(ausgabe.toUtf8()).object()["Text1"].toString(), feld("Text1")->text());
    }

    // The files cgplan-cli refuses (tests/Fremdgeometrien.h) the window refuses too, with the same
    // reason in a message box, and the model on screen stays as it was.
    void strangersFilesAreRefusedOnLoad() {
        // A directory of its own keeps the refused files apart from the end-to-end test's save.
        QTemporaryDir ordner;
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        // Snapshot of the loaded model; every refused file must leave it untouched.
        const Geometrie vorher = g();
        for (const pruefung::Fremdgeometrie& f : pruefung::Fremdgeometrien()) {
            // Skipped because that form is only read by the command line.
            if (QString::fromLatin1(f.name).endsWith(QLatin1String(".json"))) continue;  // cgplan-cli's form
            const QString pfad = ordner.filePath(QString::fromLatin1(f.name));
            QFile datei(pfad);
            // The raw bytes are written unchanged; a short write fails the test before loading is
            // tried.
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(f.bytes) == f.bytes.size());
            datei.close();
            // Cleared per file so the count below belongs to this file alone.
            plattform->fehlermeldungen.clear();
            laden(pfad);
            // Two messages per refused file; the second must carry the same reason the table gives
            // for the command line.
            QCOMPARE(plattform->fehlermeldungen.size(), 2);
            QVERIFY2(plattform->fehlermeldungen[1].contains(QString::fromUtf8(f.grund)),
                     qPrintable(plattform->fehlermeldungen[1]));
            QVERIFY(g() == vorher);
            // The model name on screen also stays that of the earlier file.
            QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("MÜ 28"));
        }
    }

    // The CG to fly is one number on every road, to the last digit shown: the window's line, the
    // weighing dialog's target, calc with and without the lattice, its JSON, balance and
    // size-tail; in millimetres and in inches. (The sheet, plan and DXF: werkstatt_pruefen.py.)
    void firstFlightCgIsTheSameOnEveryRoad_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("zoll");
        // Two rows per example file, one in millimetres and one in inches.
        for (const QString& datei : QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files))
            for (const bool zoll : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(datei, zoll ? "in" : "mm")))
                    << QStringLiteral(CGPLAN_EXAMPLES "/") + datei << zoll;
    }

    void firstFlightCgIsTheSameOnEveryRoad() {
        QFETCH(QString, datei);
        QFETCH(bool, zoll);
        // The unit is chosen before loading so the recommendation line is written in it.
        menue(zoll ? "MZoll" : "MMillimeter");
        laden(datei);
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        // Only the first line of the recommendation label is compared; it must begin with the CG
        // phrase.
        const QString zeile = qobject_cast<QLabel*>(w("Bez_Empfehlung"))->text().section('\n', 0, 0);
        QVERIFY2(zeile.startsWith(QStringLiteral("Erstflug-Schwerpunkt ")), qPrintable(zeile));

        const QString einheit = zoll ? QStringLiteral("in") : QStringLiteral("mm");
        // Runs the command line with the row's unit appended; the exit code is ignored and only
        // standard output is returned.
        const auto aufruf = [&](QStringList argumente) {
            argumente.prepend(QStringLiteral("cgplan-cli"));
            argumente << QStringLiteral("--units") << einheit;
            QString ausgabe, fehler;
            QTextStream out(&ausgabe), err(&fehler);
            cliAusfuehren(argumente, out, err);
            out.flush();
            return ausgabe;
        };
        // Finds the output line carrying both phrases and drops whatever precedes the CG phrase;
        // with no such line it returns an empty string, which then fails the comparison.
        const auto zeileIn = [](const QString& text) {
            for (const QString& z : text.split('\n'))
                if (z.contains(QStringLiteral("Erstflug-Schwerpunkt ")) && z.contains(QStringLiteral("Neutralpunkt")))
                    return z.mid(z.indexOf(QStringLiteral("Erstflug-Schwerpunkt ")));
            return QString();
        };
        QCOMPARE(zeileIn(aufruf({"calc", datei})), zeile);
        QCOMPARE(zeileIn(aufruf({"calc", "--vlm", datei})), zeile);
        // The third road: size-tail, also called with --cg 0.
        QCOMPARE(zeileIn(aufruf({"size-tail", "--cg", "0", datei})), zeile);

        // The JSON keeps every digit; rounded as the line rounds, it says the same.
        const QJsonObject emp =
            QJsonDocument::fromJson(aufruf({"calc", "--json", datei}).toUtf8()).object()["Empfehlung"].toObject();
        // Rounds as the window does: two decimals in inches, none in millimetres, followed by the
        // unit.
        const auto gerundet = [&](double wert) {
            return QStringLiteral("%1 %2").arg(QString::fromStdString(Muster(wert, zoll ? "0.00" : "0")), einheit);
        };
        // The unrounded JSON value, rounded this way, must be the first number on the line.
        QVERIFY2(zeile.startsWith(QStringLiteral("Erstflug-Schwerpunkt %1 ").arg(gerundet(emp["Erstflug"].toDouble()))),
                 qPrintable(gerundet(emp["Erstflug"].toDouble())));
        // The JSON's RSP value, rounded the same way, must also appear somewhere on the line.
        QVERIFY(zeile.contains(gerundet(emp["RSP"].toDouble())));

        // balance aims at it unless told otherwise.
        const QJsonObject waage =
            QJsonDocument::fromJson(
                aufruf({"balance", "--json", "--support", "-100mm:500g", "--support", "400mm:500g", datei}).toUtf8())
                .object();
        // Two supports of 500 g at -100 mm and 400 mm; with no target given, balance aims at the
        // first-flight CG and repeats the whole recommendation object.
        QCOMPARE(waage["RSP"].toDouble(), emp["Erstflug"].toDouble());
        QCOMPARE(waage["Empfehlung"].toObject(), emp);

        // The weighing dialog aims at it first, said as the line says it.
        person.menue(Qt::Key_X, Qt::Key_A);
        auto* waegung = fenster->findChild<QDialog*>(QStringLiteral("Auswiegedialog"));
        QVERIFY(waegung && waegung->isVisible());
        const QString ziel = QStringLiteral("Ziel: %1").arg(gerundet(emp["Erstflug"].toDouble()));
        waegung->activateWindow();
        // The dialog must be the active window before typing, or the keys go to the main window.
        QVERIFY(QTest::qWaitForWindowActive(waegung));
        const Person imDialog(waegung);
        // The same two supports as the balance call above, typed into the dialog.
        for (const auto& [name, wert] : {std::pair{"Text_Auflage_x_0", "-100mm"}, std::pair{"Text_Auflage_g_0", "500g"},
                                         std::pair{"Text_Auflage_x_1", "400mm"}, std::pair{"Text_Auflage_g_1", "500g"}})
            imDialog.ausfuellen(waegung->findChild<QLineEdit*>(QString::fromLatin1(name)), QString::fromLatin1(wert));
        const QString bericht = waegung->findChild<QLabel*>(QStringLiteral("Auswiegeergebnis"))->text();
        // The dialog's report must name the same rounded target as the window's line.
        QVERIFY2(bericht.contains(ziel), qPrintable(bericht + " / " + ziel));
        // Closed so the dialog does not outlive the row.
        waegung->close();
    }
};

QTEST_MAIN(FensterCliTest)
#include "test_fenster_cli.moc"
