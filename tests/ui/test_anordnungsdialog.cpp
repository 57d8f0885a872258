// "E&xtras" → "Flügela&nordnung ...": a biplane entered as a person does it — by keyboard into
// the dialog, a typo marked, the side view and the result, taken over, drawn, calculated, saved
// and read back — and a monoplane again, byte for byte; in both languages.
#include "adapter/Sprache.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Feldwaechter.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class AnordnungsdialogTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

    QDialog* dialog() const { return fenster->findChild<QDialog*>("Anordnungsdialog"); }
    template <typename T = QLineEdit>
    T* imDialog(const char* name) const {
        return dialog()->findChild<T*>(QString::fromLatin1(name));
    }
    QString ergebnis() const { return imDialog<QLabel>("Anordnungsergebnis")->text(); }

    // Alt+X and the item's letter, as the keyboard goes: "n" in German ("&Auswiegen" has the "a"),
    // "a" in English.
    bool oeffnen(const Person& person, Qt::Key taste = Qt::Key_N) const {
        person.menue(Qt::Key_X, taste);
        if (!dialog() || !dialog()->isVisible() || dialog()->isModal()) return false;
        dialog()->activateWindow();
        return QTest::qWaitForWindowActive(dialog());
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
        SpracheSetzen(Sprache::Deutsch);
    }

    void biplaneEnteredTakenOverAndSaved() {
        const Person person(fenster);
        const QString original = QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO");
        laden(original);
        QVERIFY(oeffnen(person));
        const Person imFenster(dialog());
        // A monoplane: the second wing's fields wait, filled from the first wing.
        QVERIFY(imDialog<QRadioButton>("Anordnung_0")->isChecked());
        QVERIFY(!imDialog("Text_B2")->isEnabled());
        QCOMPARE(ergebnis(), QStringLiteral("Eindecker: der Flügel des Hauptfensters allein."));

        imFenster.klicken(imDialog<QRadioButton>("Anordnung_1"));
        QVERIFY(imDialog("Text_B2")->isEnabled());
        QCOMPARE(imDialog("Text_B2")->text(), QStringLiteral("2000"));
        QVERIFY(imDialog<QRadioButton>("Typ2_1")->isChecked());
        QVERIFY(!imDialog("Text_t2_1")->isEnabled());  // no kink for one trapezoid
        QCOMPARE(imDialog("Text_s2_3")->text(), QStringLiteral("1000.0"));
        // The fields are named for the reader as their captions say what they mean.
        QVERIFY(!QAccessible::queryAccessibleInterface(imDialog("Text_dz2"))->text(QAccessible::Name).isEmpty());

        imFenster.ausfuellen(imDialog("Text_B2"), "1800");
        imFenster.ausfuellen(imDialog("Text_dx2"), "60");
        imFenster.ausfuellen(imDialog("Text_dz2"), "abc");
        QVERIFY(Feldwaechter::von(imDialog("Text_dz2"))->fehlerhaft());
        QVERIFY(ergebnis().contains(QStringLiteral("»abc« ist keine Zahl")));
        QVERIFY(!imDialog<QPushButton>("Uebernehmen")->isEnabled());
        imFenster.ausfuellen(imDialog("Text_dz2"), "250");
        QVERIFY(!Feldwaechter::von(imDialog("Text_dz2"))->fehlerhaft());
        QVERIFY2(ergebnis().startsWith(QStringLiteral("Bezugsflügeltiefe beider Flügel: ")), qPrintable(ergebnis()));
        QVERIFY(ergebnis().contains(QStringLiteral("Auftriebsanteile nach Wirbelgitter: Flügel 1 ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog()->findChild<QWidget*>("Seitenansicht"))
                     ->text(QAccessible::Description),
                 QStringLiteral("Doppeldecker: Flügel 2 liegt 60.0 mm hinter und 250.0 mm unter Flügel 1"));
        // An impossible planform is named as the window names the first wing's, and cannot be taken
        // over: a negative span would otherwise make the model a monoplane without a word.
        imFenster.ausfuellen(imDialog("Text_t2_3"), "-5");
        QCOMPARE(ergebnis(), QStringLiteral("Flügel 2: Flügeltiefe Außen negativ"));
        imFenster.ausfuellen(imDialog("Text_t2_3"), "180");
        imFenster.ausfuellen(imDialog("Text_B2"), "-1800");
        QCOMPARE(ergebnis(), QStringLiteral("Flügel 2: Spannweite negativ"));
        QVERIFY(!imDialog<QPushButton>("Uebernehmen")->isEnabled());
        imFenster.ausfuellen(imDialog("Text_B2"), "1800");
        bild(dialog(), "anordnung_doppeldecker");

        imFenster.klicken(imDialog<QPushButton>("Uebernehmen"));
        QVERIFY(g().ZweiterFluegel);
        QCOMPARE(g().ZweiterFluegel->dx, 60.0);
        QCOMPARE(g().ZweiterFluegel->dz, -250.0);
        QCOMPARE(g().ZweiterFluegel->G.B, 1800.0f);
        QVERIFY(fenster->geaendert());

        // The window calculates with the cell and draws the lower wing.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(feld("Text1")->text().startsWith(QStringLiteral("  Schwerpunktlage")));
        // Beside the grid: which chord the margins refer to.
        QVERIFY(w("Bez_Leitwerksform")->isVisible());
        QVERIFY(qobject_cast<QLabel*>(w("Bez_Leitwerksform"))
                    ->text()
                    .startsWith(QStringLiteral("Zwei Flügel: Bezugstiefe ")));
        bild(fenster, "anordnung_ergebnisse");
        person.klicken(w("ChkGrafik"));
        person.klicken(w("chkErsatz"));
        QVERIFY(QAccessible::queryAccessibleInterface(w("picGrafik"))
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Doppeldecker, der untere Flügel gestrichelt")));
        bild(fenster, "anordnung_bild");

        const QString kopie = dir.filePath("zwei.GEO");
        plattform->antwortSpeichern = kopie;
        menue("MSaveas");
        QVERIFY(plattform->fehlermeldungen.isEmpty());
        QVERIFY(lesen(kopie).contains("Fl\xFCgelanordnung, Doppeldecker, 60 ,-250 \r\n"));
        laden(original);
        QVERIFY(!g().ZweiterFluegel);
        laden(kopie);
        QCOMPARE(g().ZweiterFluegel->dz, -250.0);

        // Back to one wing: the file is the original again, byte for byte.
        QVERIFY(oeffnen(person));
        QVERIFY(imDialog<QRadioButton>("Anordnung_1")->isChecked());
        QCOMPARE(imDialog("Text_dz2")->text(), QStringLiteral("250"));
        Person(dialog()).klicken(imDialog<QRadioButton>("Anordnung_0"));
        Person(dialog()).klicken(imDialog<QPushButton>("Uebernehmen"));
        QVERIFY(!g().ZweiterFluegel);
        menue("MSaveas");
        QCOMPARE(lesen(kopie), lesen(original));
    }

    void inEnglish() {
        SpracheSetzen(Sprache::Englisch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Tandem.GEO"));
        QVERIFY(oeffnen(person, Qt::Key_A));
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("Wing arrangement"));
        QVERIFY(imDialog<QRadioButton>("Anordnung_2")->isChecked());
        QCOMPARE(imDialog("Text_dx2")->text(), QStringLiteral("700"));
        QVERIFY2(ergebnis().startsWith(QStringLiteral("Reference chord of both wings: 165.5 mm")),
                 qPrintable(ergebnis()));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog()->findChild<QWidget*>("Seitenansicht"))
                     ->text(QAccessible::Description),
                 QStringLiteral("Tandem: wing 2 lies 700.0 mm behind and 60.0 mm above wing 1"));
        bild(dialog(), "anordnung_tandem_englisch");
    }
};

QTEST_MAIN(AnordnungsdialogTest)
#include "test_anordnungsdialog.moc"
