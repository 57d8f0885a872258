// "E&xtras" → "&Rumpf ...": the fuselage height typed, both estimates shown, taken over into the
// geometry and saved; and after every calculation the recommended CG below the message lines and
// in the picture.
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class RumpfdialogTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

    // Returns null until the fuselage dialog has been opened, so ergebnis is only called after the
    // menu has opened it.
    QDialog* dialog() const { return fenster->findChild<QDialog*>("Rumpfdialog"); }
    QString ergebnis() const { return dialog()->findChild<QLabel*>("Rumpfergebnis")->text(); }
    QString text(const char* name) const { return qobject_cast<QLabel*>(w(name))->text(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    // The answer is set to Verwerfen before teardown, since a test may leave the geometry changed,
    // as heightTypedTakenOverAndSaved does.
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
    }

    void recommendedCgAfterEveryCalculation() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        // The recommendation appears only after a calculation.
        QVERIFY(!w("Bez_Empfehlung")->isVisible());
        person.klicken(w("Bef_Berechnung"));
        // The specified lines stay as they were; the recommendation stands below them.
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      102 mm"));
        QVERIFY(w("Bez_Empfehlung")->isVisible());
        QCOMPARE(text("Bez_Empfehlung"),
                 QStringLiteral("Erstflug-Schwerpunkt 83 mm (Stabilitätsmaß 16 %), danach schrittweise nach hinten bis "
                                "höchstens 100 mm (8 %) – Neutralpunkt Handbuch mit Rumpf (Gilruth–White) 118 mm"));
        bild(fenster, "empfehlung_ergebnisse");
        person.klicken(w("ChkGrafik"));
        QVERIFY(w("Bez_EmpfehlungLegende")->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(w("picGrafik"))
                    ->text(QAccessible::Description)
                    .endsWith(QStringLiteral("Erstflug-Schwerpunkt 83 mm, hinterste Lage 100 mm")));
        bild(fenster, "empfehlung_bild");
        // A stopped calculation takes the recommendation away.
        person.ausfuellen(feld("Text_t_0"), "abc");
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(!w("Bez_Empfehlung")->isVisible());
    }

    void heightTypedTakenOverAndSaved() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        person.klicken(w("Bef_Berechnung"));
        person.menue(Qt::Key_X, Qt::Key_R);
        QVERIFY(dialog() && dialog()->isVisible() && !dialog()->isModal());
        // Even before a height is typed, the dialog shows both estimates for the loaded model.
        QVERIFY(
            ergebnis().startsWith(QStringLiteral("Torenbeek: Neutralpunkt -0.9 mm (-0.4 % tE)\n"
                                                 "Gilruth–White: Neutralpunkt -1.6 mm (-0.7 % tE)\n")));
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        auto* hoehe = dialog()->findChild<QLineEdit*>("Text_Rumpfhoehe");
        QVERIFY(hoehe->text().isEmpty());  // the width stands for it
        QVERIFY(!QAccessible::queryAccessibleInterface(hoehe)->text(QAccessible::Name).isEmpty());

        imDialog.ausfuellen(hoehe, "abc");
        QVERIFY(ergebnis().contains(QStringLiteral("»abc« ist keine Zahl")));
        // Taking over stays disabled while the field holds no number.
        QVERIFY(!dialog()->findChild<QPushButton*>("Uebernehmen")->isEnabled());
        imDialog.ausfuellen(hoehe, "-3");
        // A negative height is answered with the allowed range instead of an estimate.
        QCOMPARE(ergebnis(), QStringLiteral("Die Rumpfhöhe liegt zwischen 0 und 1000000 mm."));

        imDialog.ausfuellen(hoehe, "160");
        // Twice the height, about twice the first term (the sweep term stays): by hand −2.13 mm.
        QVERIFY2(ergebnis().startsWith(QStringLiteral("Torenbeek: Neutralpunkt -2.1 mm")), qPrintable(ergebnis()));
        bild(dialog(), "rumpf");
        imDialog.klicken(dialog()->findChild<QPushButton*>("Uebernehmen"));
        QCOMPARE(g().Rumpfhoehe, 160.0);
        QVERIFY(fenster->geaendert());

        const QString kopie = dir.filePath("hoch.GEO");
        // The save-as question is answered with this path inside the temporary directory.
        plattform->antwortSpeichern = kopie;
        menue("MSaveas");
        QVERIFY(plattform->fehlermeldungen.isEmpty());
        // The saved file ends with the height line, value 160, and a CR LF line end.
        QVERIFY(lesen(kopie).endsWith("Rumpfh\xF6he, 160 \r\n"));
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        // Loading the unchanged example resets the height to 0.
        QVERIFY(!g().Rumpfhoehe);
        laden(kopie);
        QCOMPARE(g().Rumpfhoehe, 160.0);
    }

    // A height with more digits than the field's usual one survives the dialog taken over unchanged.
    void takenOverUnchangedChangesNothing() {
        const QString datei = dir.filePath("fein.GEO");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A copy of the example with a two-decimal height line appended.
        f.write(lesen(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO")) + "Rumpfh\xF6he, 95.55 \r\n");
        f.close();
        laden(datei);
        QCOMPARE(g().Rumpfhoehe, 95.55);
        const Person person(fenster);
        person.menue(Qt::Key_X, Qt::Key_R);
        QCOMPARE(dialog()->findChild<QLineEdit*>("Text_Rumpfhoehe")->text(), QStringLiteral("95.55"));
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        // Taking over a value that was not edited keeps 95.55 as it is, without rounding it to the
        // field's format, and the model is not marked as changed.
        Person(dialog()).klicken(dialog()->findChild<QPushButton*>("Uebernehmen"));
        QCOMPARE(g().Rumpfhoehe, 95.55);
        QVERIFY(!fenster->geaendert());
    }
};

QTEST_MAIN(RumpfdialogTest)
#include "test_rumpfdialog.moc"
