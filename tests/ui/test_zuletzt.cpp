// "E&xtras → Zuletzt geöffnet": the last eight files, newest first, kept over a restart; a file
// that is gone is marked, and choosing it says so and takes it off; a load from the list asks
// about unsaved changes like every load.
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace cgplan;

class ZuletztTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

    QMenu* zuletzt() const { return fenster->findChild<QMenu*>("MZuletzt"); }
    // The entries as the menu shows them when it opens.
    QList<QAction*> eintraege() const {
        emit zuletzt()->aboutToShow();
        return zuletzt()->actions();
    }
    QStringList namen() const {
        QStringList n;
        for (QAction* a : eintraege()) n << a->text();
        return n;
    }
    QString kopie(int i) const {
        const QString ziel = dir.filePath(QStringLiteral("m%1.GEO").arg(i));
        if (!QFile::exists(ziel)) QFile::copy(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"), ziel);
        return ziel;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
    }

    void lastEightNewestFirst() {
        QVERIFY(!zuletzt()->isEnabled());  // nothing used yet
        // The first file loaded makes it usable at once: a disabled menu would never open to
        // fill itself.
        laden(kopie(0));
        QVERIFY(zuletzt()->isEnabled());
        for (int i = 1; i < 9; ++i) laden(kopie(i));
        QStringList n = namen();
        QCOMPARE(n.size(), 8);
        QCOMPARE(n.first(), QStringLiteral("&1 m8.GEO"));
        QCOMPARE(n.last(), QStringLiteral("&8 m1.GEO"));
        QCOMPARE(eintraege().first()->toolTip(), kopie(8));
        // An older one loaded again goes to the top, once.
        laden(kopie(3));
        n = namen();
        QCOMPARE(n.size(), 8);
        QCOMPARE(n.first(), QStringLiteral("&1 m3.GEO"));
        QCOMPARE(n.count(QStringLiteral("&4 m3.GEO")), 0);
        // Saved under a new name, that file is the newest.
        plattform->antwortSpeichern = dir.filePath(QStringLiteral("neu.GEO"));
        menue("MSaveas");
        QCOMPARE(namen().first(), QStringLiteral("&1 neu.GEO"));

        // A new start keeps the list.
        fensterAbbauen();
        QVERIFY(fensterNeu());
        QCOMPARE(namen().first(), QStringLiteral("&1 neu.GEO"));
        QCOMPARE(namen().size(), 8);
    }

    void goneFilesAndUnsavedChanges() {
        laden(kopie(1));
        laden(kopie(2));
        QVERIFY(QFile::remove(kopie(1)));
        QAction* weg = eintraege().last();
        QVERIFY(weg->font().italic());
        QVERIFY(weg->toolTip().startsWith(QStringLiteral("Die Datei gibt es nicht mehr: ")));
        weg->trigger();
        QVERIFY(plattform->fehlermeldungen.last().contains(QStringLiteral("gibt es nicht mehr")));
        QCOMPARE(namen(), QStringList{QStringLiteral("&1 m2.GEO")});

        // A name that is a named pipe now is said to be one, not a file that is gone.
        laden(kopie(4));
        QVERIFY(QFile::remove(kopie(4)));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("m4.GEO"))).constData(), 0600), 0);
        QVERIFY(eintraege().first()->toolTip().startsWith(QStringLiteral("Das ist keine gewöhnliche Datei mehr")));
        eintraege().first()->trigger();
        QVERIFY(plattform->fehlermeldungen.last().contains(QStringLiteral("benannte Pipe")));
        QVERIFY(plattform->fehlermeldungen.last().contains(QStringLiteral("aus der Liste genommen")));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("m4.GEO"))));

        // Changes not saved: the question first, and Abbrechen keeps them.
        laden(kopie(3));
        eingeben(QStringLiteral("Text_B"), QStringLiteral("2500"));
        plattform->antwortFrage = Plattform::Antwort::Abbrechen;
        const qsizetype gefragt = plattform->fragen.size();
        eintraege().last()->trigger();  // m2
        QVERIFY(plattform->fragen.size() > gefragt);
        QCOMPARE(g().TF.B, 2500.0f);
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        eintraege().last()->trigger();
        QCOMPARE(g().TF.B, 2000.0f);
        QCOMPARE(namen().first(), QStringLiteral("&1 m2.GEO"));
    }
};

QTEST_MAIN(ZuletztTest)
#include "test_zuletzt.moc"
