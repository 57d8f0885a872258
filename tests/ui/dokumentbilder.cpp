// The README's pictures of the window, made by the program as a person would get there: load,
// calculate, tick the switches, open a dialog. scripts/screenshots writes them into docs/
// (CGPLAN_BILDER names the folder); in CTest they go to a folder of their own, so that a change
// that breaks one of them is seen at once.
#include "adapter/Sprache.h"
#include "tests/ui/Dunkel.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class Dokumentbilder : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir probe_;
    QDir ordner_;

    // Saves `w` as NAME.png and checks that the file holds a picture of its size.
    void speichern(QWidget* w, const QString& name) {
        QCoreApplication::sendPostedEvents();  // the layouts follow the last texts
        const QString pfad = ordner_.filePath(name + QStringLiteral(".png"));
        QVERIFY2(w->grab().save(pfad), qPrintable(pfad));
        QCOMPARE(QImageReader(pfad).size(), w->size() * w->devicePixelRatio());
    }

    // A file loaded and calculated, the picture on, as the README's windows show it.
    void berechnet(const char* datei, bool gesamt, bool ersatz) {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/") + QString::fromLatin1(datei));
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        if (gesamt) person.klicken(w("ChkGesAns"));
        if (ersatz) person.klicken(w("chkErsatz"));
        QVERIFY(w("picGrafik")->isVisible());
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        const QByteArray ziel = qgetenv("CGPLAN_BILDER");
        ordner_ = ziel.isEmpty() ? QDir(probe_.path()) : QDir(QString::fromLocal8Bit(ziel));
        QVERIFY(ordner_.exists());
    }
    void init() {
        SpracheSetzen(Sprache::Deutsch);
        QVERIFY(fensterAufbauen());
    }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
    }

    void fensterNachDerRechnung() {
        berechnet("Dreifach-Doppel.GEO", true, true);
        speichern(fenster, QStringLiteral("fenster"));
    }

    void fensterDunkel() {
        fensterAbbauen();
        const QPalette hell = QApplication::palette();
        QApplication::setPalette(dunkel());
        QVERIFY(fensterNeu());
        berechnet("Dreifach-Doppel.GEO", true, true);
        speichern(fenster, QStringLiteral("fenster-dunkel"));
        fensterAbbauen();
        QApplication::setPalette(hell);
        QVERIFY(fensterNeu());
    }

    void fensterEnglisch() {
        fensterAbbauen();
        SpracheSetzen(Sprache::Englisch);
        QVERIFY(fensterNeu());
        berechnet("Dreifach-Doppel.GEO", true, true);
        speichern(fenster, QStringLiteral("fenster-englisch"));
    }

    void vLeitwerk() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/V-Leitwerk.GEO"));
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(w("Bez_Leitwerksform")->isVisible());
        speichern(fenster, QStringLiteral("v-leitwerk-fenster"));
    }

    void ente() {
        berechnet("Ente.GEO", true, false);
        speichern(fenster, QStringLiteral("ente"));
    }

    // The biplane example in the arrangement dialog, and its picture with the lower wing.
    void doppeldecker() {
        berechnet("Doppeldecker.GEO", false, true);
        speichern(fenster, QStringLiteral("doppeldecker"));
        const Person person(fenster);
        person.menue(Qt::Key_X, Qt::Key_N);
        auto* dialog = fenster->findChild<QDialog*>("Anordnungsdialog");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->findChild<QLabel*>("Anordnungsergebnis")->text().startsWith(QStringLiteral("Bezugs")));
        speichern(dialog, QStringLiteral("anordnung-dialog"));
    }

    // Two supports, the target typed, the lead at the nose.
    void auswiegen() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        person.menue(Qt::Key_X, Qt::Key_A);
        auto* dialog = fenster->findChild<QDialog*>("Auswiegedialog");
        QVERIFY(dialog && dialog->isVisible());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const Person imDialog(dialog);
        const auto im = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(name); };
        imDialog.ausfuellen(im("Text_Auflage_x_0"), "-100");
        imDialog.ausfuellen(im("Text_Auflage_g_0"), "300");
        imDialog.ausfuellen(im("Text_Auflage_x_1"), "200");
        imDialog.ausfuellen(im("Text_Auflage_g_1"), "700");
        dialog->findChild<QComboBox*>("Ziel")->setCurrentIndex(3);
        imDialog.ausfuellen(im("Text_Ziel"), "100");
        imDialog.ausfuellen(im("Text_Bleistation"), "-300");
        QVERIFY(
            dialog->findChild<QLabel*>("Auswiegeergebnis")->text().contains(QStringLiteral("Trimmblei bei -300 mm")));
        speichern(dialog, QStringLiteral("auswiegen"));
    }
};

QTEST_MAIN(Dokumentbilder)
#include "dokumentbilder.moc"
