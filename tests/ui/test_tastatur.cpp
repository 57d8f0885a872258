// The whole road by keyboard: after a dialog the window is active with the focus where it
// belongs, a new entry types into the model name, focus never rests on a hidden control, Escape
// closes the start and info text, and the result boxes under the picture are no Tab stops.
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Plattform.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace cgplan;

namespace {

// Where the keys go now.
QWidget* fokus() { return QApplication::focusWidget(); }

// Runs `antworten` on the modal dialog as soon as it is up, as a person at the keyboard would.
void sobaldOffen(std::function<void(QWidget*)> antworten) {
    auto* warten = new QTimer;
    QObject::connect(warten, &QTimer::timeout, warten, [warten, antworten] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            warten->deleteLater();
            antworten(dialog);
        }
    });
    warten->start(20);
}

// Every control Tab reaches from `start`, once round.
QSet<QWidget*> tabRunde(QWidget* start) {
    start->setFocus();
    QSet<QWidget*> erreicht;
    for (int i = 0; i < 200 && !erreicht.contains(fokus()); ++i) {
        erreicht.insert(fokus());
        QTest::keyClick(fokus(), Qt::Key_Tab);
    }
    return erreicht;
}

}  // namespace

class TastaturTest : public QObject, public Fensterzugriff {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
    }

    // Ctrl+O, a name, Return: the real file dialog, and afterwards the window is the active one
    // with the focus in the first field; so after a message box.
    void loadByKeyboardThroughTheRealDialog() {
        QtPlattform echt;
        Hauptfenster f(echt);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        sobaldOffen([](QWidget* dialog) {
            auto* datei = qobject_cast<QFileDialog*>(dialog);
            if (!datei) return qobject_cast<QDialog*>(dialog)->reject();
            // The whole path typed into the name box, as a person may type it: the dialog's own
            // folder, still being read in the background, plays no part.
            auto* name = datei->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return datei->reject();
            name->setText(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
            QMetaObject::invokeMethod(datei, "accept");
        });
        QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        QCOMPARE(fokus(), f.findChild<QWidget*>("Text_Modell"));
        QCOMPARE(f.geometrie().TF.B, 2000.0f);

        sobaldOffen([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
        QTest::keyClick(&f, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        QCOMPARE(fokus(), f.findChild<QWidget*>("Text_Modell"));
    }

    // Alt+B, N: the model name has the focus and what is typed fills it.
    void newEntryTypesIntoTheModelName() {
        const Person person(fenster);
        person.menue(Qt::Key_B, Qt::Key_N);
        QCOMPARE(fokus(), w("Text_Modell"));
        QTest::keyClick(fokus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fokus(), QStringLiteral("Libelle"));
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("Libelle"));
    }

    // "OK" on the start and info text: by key, by Escape; the focus moves on to what shows.
    void focusNeverRestsOnAHiddenControl() {
        const Person person(fenster);
        w("cmdAbout")->setFocus();
        QTest::keyClick(w("cmdAbout"), Qt::Key_Space);
        QVERIFY(!w("cmdAbout")->isVisible());
        QVERIFY(fokus() && fokus()->isVisible());
        // Nothing else shows: the empty work area, which says how to go on.
        QCOMPARE(fokus(), w("Form"));
        QCOMPARE(QAccessible::queryAccessibleInterface(fokus())->text(QAccessible::Name),
                 QStringLiteral("Arbeitsfläche"));

        person.menue(Qt::Key_H, Qt::Key_F);
        QVERIFY(w("cmdAbout")->isVisible());
        QTest::keyClick(fenster, Qt::Key_Escape);
        QVERIFY(!w("cmdAbout")->isVisible());
        QVERIFY(w("lblAbout")->isVisible());  // as "OK" leaves it

        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        QCOMPARE(fokus(), w("Text_Modell"));
        person.menue(Qt::Key_B, Qt::Key_C);  // "Bildschirm löschen"
        QVERIFY(fokus() && fokus()->isVisible());
    }

    // F5 is heard: the message lines and the recommendation as a notification, a stop as an alert,
    // the focus where it was.
    void aCalculationIsHeard() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        // The button says which key calculates.
        QCOMPARE(QAccessible::queryAccessibleInterface(w("Bef_Berechnung"))->text(QAccessible::Description),
                 QStringLiteral("Tastenkürzel F5"));
        QTest::keyClick(fokus(), Qt::Key_F5);
        QCOMPARE(fokus(), w("Text_Modell"));
        auto* ansage = fenster->findChild<QLabel*>("Ansage");
        QVERIFY(ansage && ansage->isVisible());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(a->role(), QAccessible::Notification);
        QVERIFY2(a->text(QAccessible::Name)
                     .startsWith(QStringLiteral("Schwerpunktlage (Stabilitätsmaß 8.0 % ) : 102 mm\n"
                                                "Erstflug-Schwerpunkt 83 mm")),
                 qPrintable(a->text(QAccessible::Name)));
        person.ausfuellen(feld("Text_t_0"), "abc");
        // Qt 6.4 has no invalid-entry state: the field's description says what is wrong.
        QCOMPARE(QAccessible::queryAccessibleInterface(feld("Text_t_0"))->text(QAccessible::Description),
                 QStringLiteral("»abc« ist keine Zahl"));
        QTest::keyClick(fokus(), Qt::Key_F5);
        QCOMPARE(a->role(), QAccessible::AlertMessage);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("FEHLER : Flügeltiefe innen »abc« ist keine Zahl !"));
    }

    // A side dialog's result is heard when it changes while the dialog is in use, and not while
    // the user works in the window.
    void aDialogsResultIsHeard() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        person.klicken(w("Bef_Berechnung"));
        person.menue(Qt::Key_X, Qt::Key_R);
        auto* dialog = fenster->findChild<QDialog*>("Rumpfdialog");
        QVERIFY(dialog && dialog->isVisible());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        Person(dialog).ausfuellen(dialog->findChild<QLineEdit*>("Text_Rumpfhoehe"), "160");
        auto* ansage = dialog->findChild<QLabel*>("Ansage");
        QVERIFY(ansage);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(a->role(), QAccessible::Notification);
        QVERIFY2(a->text(QAccessible::Name).startsWith(QStringLiteral("Torenbeek: Neutralpunkt -2.1 mm")),
                 qPrintable(a->text(QAccessible::Name)));
        const QString gehoert = a->text(QAccessible::Name);
        // Typed in the window, the open dialog follows in silence.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        person.ausfuellen(feld("Text_Dmax"), "95");
        QCOMPARE(a->text(QAccessible::Name), gehoert);
    }

    // The menus are heard by their words; the captions on screen keep their layout blanks.
    void menuNamesWithoutLayoutBlanks() {
        QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(fenster->menuBar());
        QStringList namen;
        for (int i = 0; i < leiste->childCount(); ++i) namen << leiste->child(i)->text(QAccessible::Name);
        QCOMPARE(namen, (QStringList{"Datei", "Bearbeiten", "Extras", "Hilfe"}));
        auto* hilfe = fenster->findChild<QMenu*>("HilfeTeil");
        QCOMPARE(hilfe->title(), QStringLiteral("&Hilfe  "));
        QAccessibleInterface* menue = leiste->child(3)->child(0);
        QVERIFY(menue);
        QCOMPARE(menue->child(1)->text(QAccessible::Name), QStringLiteral("Info..."));
        QCOMPARE(menue->child(1)->role(), QAccessible::MenuItem);
        QCOMPARE(menue->indexOfChild(menue->child(1)), 1);
        QVERIFY(menue->child(1)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Under the picture the result boxes are neither Tab stops nor typed into; a screen reader
    // hears them as read-only.
    void resultBoxesUnderThePicture() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        person.klicken(w("Bef_Berechnung"));
        QLineEdit* np = feld("Text_RNP_3");
        const QString gezeigt = np->text();
        QVERIFY(np->isReadOnly());
        QVERIFY(QAccessible::queryAccessibleInterface(np)->state().readOnly);
        np->setFocus();
        QTest::keyClicks(np, QStringLiteral("9"));
        QTest::keyClick(np, Qt::Key_Backspace);
        QCOMPARE(np->text(), gezeigt);

        person.klicken(w("ChkGrafik"));
        QVERIFY(w("picGrafik")->isVisible());
        // The picture: an image that says what it shows.
        QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(w("picGrafik"));
        QCOMPARE(bild->role(), QAccessible::Graphic);
        QCOMPARE(bild->text(QAccessible::Name), QStringLiteral("Grundriss"));
        QVERIFY2(bild->text(QAccessible::Description).contains(QStringLiteral("Schwerpunkt 102 mm")),
                 qPrintable(bild->text(QAccessible::Description)));
        QSet<QWidget*> erreicht = tabRunde(w("Text_Modell"));
        for (QLineEdit* box : w("fra_Ergebnis")->findChildren<QLineEdit*>())
            QVERIFY2(!erreicht.contains(box), qPrintable(box->objectName()));
        // The picture instead, reached by Tab.
        QVERIFY(erreicht.contains(w("picGrafik")));
        person.klicken(w("ChkGrafik"));
        QCOMPARE(np->focusPolicy(), Qt::StrongFocus);
        // Without the picture Tab reads the results and both message lines.
        erreicht = tabRunde(w("Text_Modell"));
        for (const char* name : {"Text_RNP_3", "Text1", "Text2"}) QVERIFY2(erreicht.contains(w(name)), name);
    }
};

QTEST_MAIN(TastaturTest)
#include "test_tastatur.moc"
