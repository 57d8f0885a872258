// The window and cgplan-cli agree: the same picture for every example and switch, the same
// grid and message line for a model typed, saved and calculated by both.
#include "app/cli/Cli.h"
#include "app/cli/Fensterbild.h"
#include "app/cli/Vergleich.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class FensterCliTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() { fensterAbbauen(); }

    // Every example with every switch setting: the window's picture, reached by clicks, is the
    // very display list that cgplan-cli draw replays.
    void windowDrawsWhatTheCommandLineDraws_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("gesamt");
        QTest::addColumn<bool>("ersatz");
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
        laden(datei);
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        if (gesamt) person.klicken(w("ChkGesAns"));
        if (ersatz) person.klicken(w("chkErsatz"));
        QCOMPARE(kaestchen("ChkGesAns")->isChecked(), gesamt);
        QCOMPARE(kaestchen("chkErsatz")->isChecked(), ersatz);

        QString fehler;
        const std::optional<Zeichnung> z =
            ZeichnungWieImFenster(datei, feld("Text_Stabopt")->text(), gesamt, ersatz, fehler, Vergleichswahl{});
        QVERIFY2(z, qPrintable(fehler));
        QCOMPARE(fenster->bild().alsText(), z->bild.alsText());
        QVERIFY(fenster->bild().befehle() == z->bild.befehle());
        QVERIFY(fenster->bild().massstab() == z->bild.massstab());
    }

    void endToEndAgreesWithTheCommandLine() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        eingeben("Text_t_1", "255");
        eingeben("Text_Stabopt", "9");
        QTest::mouseClick(qobject_cast<QPushButton*>(w("Bef_Berechnung")), Qt::LeftButton);
        plattform->antwortSpeichern = dir.filePath("e2e.GEO");
        menue("MSaveas");

        QString ausgabe, fehler;
        QTextStream out(&ausgabe), err(&fehler);
        QCOMPARE(cliAusfuehren({"cgplan-cli", "calc", "--json", "--margin", "9", dir.filePath("e2e.GEO")}, out, err),
                 0);
        out.flush();
        const QJsonObject gitter = QJsonDocument::fromJson(ausgabe.toUtf8()).object()["grid"].toObject();
        QCOMPARE(gitter.size(), 27);
        for (auto it = gitter.begin(); it != gitter.end(); ++it)
            QCOMPARE(feld(it.key())->text(), it.value().toString());
        QCOMPARE(QJsonDocument::fromJson(ausgabe.toUtf8()).object()["Text1"].toString(), feld("Text1")->text());
    }
};

QTEST_MAIN(FensterCliTest)
#include "test_fenster_cli.moc"
