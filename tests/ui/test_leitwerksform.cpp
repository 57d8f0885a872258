// "E&xtras" → "Leitwerks&form ...": a V-tail or a canard instead of the plain tail, as a person
// sets it; the tail frame says what its fields mean, and with the plain tail every text is back.
#include "calc/Schraenkung.h"
#include "graphics/Bildliste.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Feldtext.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace cgplan;

class LeitwerksformTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QDialog* dialog() const { return fenster->findChild<QDialog*>("Leitwerksformdialog"); }
    QString rahmen() const { return fenster->findChild<QGroupBox*>("fra_HLW")->title(); }
    QString text(const char* name) const { return qobject_cast<QLabel*>(w(name))->text(); }
    // The texts that name the tail, in the order the frame, the chord row, the arm and the grid's
    // column show them.
    QStringList beschriftung() const { return {rahmen(), text("Bez_tH"), text("Bez_RH_0"), text("Bez_Spalte_2")}; }
    // Where the tail's outline reaches off the axis, mm.
    double leitwerkBreite() const {
        double y = 0;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b); l && std::min(l->x1, l->x2) > 999)
                y = std::max({y, l->y1, l->y2});
        return y - fenster->zeichenlage().Y0;
    }

    // A screen reader names every field and option of a dialog.
    static void allesBenannt(QWidget* dialog) {
        for (QWidget* k : dialog->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(k) || qobject_cast<QRadioButton*>(k))
                QVERIFY2(!QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name).isEmpty(),
                         qPrintable(k->objectName()));
    }

    void formWaehlen(const Person& person, int form, const char* winkel, const char* hoehe) {
        person.menue(Qt::Key_X, Qt::Key_F);
        QVERIFY(dialog() && dialog()->isVisible() && !dialog()->isModal());
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        imDialog.klicken(dialog()->findChild<QRadioButton*>(QStringLiteral("Form_%1").arg(form)));
        if (winkel) imDialog.ausfuellen(dialog()->findChild<QLineEdit*>("Text_Winkel"), winkel);
        imDialog.ausfuellen(dialog()->findChild<QLineEdit*>("Text_Hoehe"), hoehe);
        imDialog.klicken(dialog()->findChild<QPushButton*>("Uebernehmen"));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
    }

    void vTailAndBack() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        const QStringList normal = beschriftung();
        QCOMPARE(normal, (QStringList{"Höhenleitwerk (Werte in mm)", "HLW-Tiefe", " Abstand VK TF / VK HLW", "HLW"}));
        person.klicken(w("Bef_Berechnung"));
        const double npNormal = fenster->rsp();
        person.klicken(w("ChkGrafik"));
        const double breiteFlach = leitwerkBreite();

        formWaehlen(person, 1, "40", "0");
        QCOMPARE(g().LW, (Leitwerk{Leitwerksform::V, 40, 0}));
        QVERIFY(fenster->geaendert());
        QCOMPARE(beschriftung(),
                 (QStringList{"V-Leitwerk abgewickelt (mm)", "V-LW-Tiefe", " Abstand VK TF / VK V-LW", "V-LW"}));
        // The frame's caption stays clear of the option buttons on its line.
        auto* rahmenFeld = fenster->findChild<QGroupBox*>("fra_HLW");
        QVERIFY(rahmenFeld->fontMetrics().horizontalAdvance(rahmen()) + 16 < w("HTrap_0")->x());
        // From above the halves look shorter by cos 40°.
        QVERIFY(w("picGrafik")->isVisible());
        QVERIFY2(std::fabs(leitwerkBreite() - breiteFlach * std::cos(40 * M_PI / 180)) < 1,
                 qPrintable(QStringLiteral("%1 %2").arg(leitwerkBreite()).arg(breiteFlach)));
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(fenster->rsp() < npNormal);
        QVERIFY(w("Bez_Leitwerksform")->isVisible());
        QVERIFY(text("Bez_Leitwerksform").startsWith(QStringLiteral("V-Leitwerk 40.0°, Höhe 0 mm: wirksame Fläche")));
        bild(fenster, "fenster_v_leitwerk");
        bild(dialog(), "leitwerksform_v");
        allesBenannt(dialog());

        // Back to the plain tail: every text as before, nothing left to save.
        formWaehlen(person, 0, nullptr, "0");
        QCOMPARE(beschriftung(), normal);
        QVERIFY(!w("Bez_Leitwerksform")->isVisible());
        QVERIFY(!fenster->geaendert());
    }

    // A canard's distance is typed positive ahead; the record keeps it negative. The picture
    // shows it ahead of the wing.
    void canardAhead() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Ente.GEO"));
        QCOMPARE(beschriftung(),
                 (QStringList{"Entenflügel (Werte in mm)", "Enten-Tiefe", " Abstand VK Ente / VK TF", "Ente"}));
        QCOMPARE(feld("Text_RH")->text(), QStringLiteral("650.0"));
        person.ausfuellen(feld("Text_RH"), "700");
        QCOMPARE(g().RH, -700.0);
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(text("Bez_Leitwerksform").startsWith(QStringLiteral("Ente, Höhe 50 mm: Aufwind an der Ente")));
        QVERIFY(fenster->rsp() < g().TF.RNP);
        person.klicken(w("ChkGrafik"));
        person.klicken(w("ChkGesAns"));
        // Nothing of the canard lies left of the picture.
        double links = 1e9;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b)) links = std::min({links, l->x1, l->x2});
        QVERIFY(links >= 0);
        bild(fenster, "fenster_ente");
    }

    // A canard sized for a margin and taken over: its distance goes into the field positive, the
    // record keeps it negative, and calculating again gives the margin.
    void canardSizedAndTakenOver() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Ente.GEO"));
        person.menue(Qt::Key_X, Qt::Key_L);
        auto* auslegen = fenster->findChild<QDialog*>("Leitwerksdialog");
        QVERIFY(auslegen && auslegen->isVisible());
        auslegen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(auslegen));
        const Person imDialog(auslegen);
        imDialog.klicken(auslegen->findChild<QRadioButton*>("Opt_Hebelarm"));
        imDialog.ausfuellen(auslegen->findChild<QLineEdit*>("Text_Auslegung_CG"), "-60");
        imDialog.ausfuellen(auslegen->findChild<QLineEdit*>("Text_Auslegung_Stab"), "12");
        QVERIFY(auslegen->findChild<QLabel*>("Auslegungsergebnis")
                    ->text()
                    .contains(QStringLiteral("Abstand VK Ente / VK TF: ")));
        imDialog.klicken(auslegen->findChild<QPushButton*>("Uebernehmen"));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QVERIFY(g().RH < -650);
        QCOMPARE(feld("Text_RH")->text(), Laengentext(-g().RH));
        person.klicken(w("Bef_Berechnung"));
        const double np = fenster->rsp() + 0.08 * g().TF.te;
        QVERIFY2(std::fabs(100 * (np + 60) / g().TF.te - 12) < 0.05, qPrintable(QString::number(np)));
        auslegen->close();
    }

    // The comparison's height is the model's: typed there, it is stored and the form dialog shows it.
    void heightFromTheComparison() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        menue("MWirbelgitter");
        auto* hoehe = fenster->findChild<QLineEdit*>("Text_zHLW");
        QCOMPARE(hoehe->text(), QStringLiteral("0"));
        hoehe->setText(QStringLiteral("120"));
        emit hoehe->editingFinished();
        QCOMPARE(g().LW.Hoehe, 120.0);
        QVERIFY(fenster->geaendert());
        QCOMPARE(fenster->wirbelgittervergleich()->ergebnis()->z, 120.0);
        menue("MLeitwerksform");
        QCOMPARE(dialog()->findChild<QLineEdit*>("Text_Hoehe")->text(), QStringLiteral("120"));
    }

    // "&Schränkung (Nurflügel) ...": the washout of the tailless wing on screen, typed as a person
    // types; a model with a tail is told why there is none.
    void twistOfATaillessWing() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Pfeil-Nurfluegel.GEO"));
        person.menue(Qt::Key_X, Qt::Key_S);
        auto* dialog = fenster->findChild<QDialog*>("Schraenkungsdialog");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLineEdit*>("Text_Schraenkung_Stab")->text(), feld("Text_Stabopt")->text());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const Person imDialog(dialog);
        for (const auto& [name, text] : {std::pair{"Text_Cm0_Wurzel", "-0.02"}, std::pair{"Text_Cm0_Spitze", "0.01"},
                                         std::pair{"Text_Alpha0_Wurzel", "-2"}, std::pair{"Text_Alpha0_Spitze", "0"},
                                         std::pair{"Text_Entwurfs_cA", "0.4"}})
            imDialog.ausfuellen(dialog->findChild<QLineEdit*>(name), QString::fromLatin1(text));
        Grundriss fluegel = g().TF;
        std::string grund;
        const std::optional<Schraenkung> soll =
            SchraenkungRechnen(fluegel, Geometrie{}, {-0.02, 0.01, -2, 0, 0.4, 8}, grund);
        QVERIFY(soll);
        const QString ergebnis = dialog->findChild<QLabel*>("Schraenkungsergebnis")->text();
        QCOMPARE(ergebnis, QString::fromStdString(SchraenkungsText(*soll, '.')));
        bild(dialog, "schraenkung");
        allesBenannt(dialog);

        // A typo is named instead of read as 0; the range is said.
        const auto ergebnisJetzt = [&] { return dialog->findChild<QLabel*>("Schraenkungsergebnis")->text(); };
        imDialog.ausfuellen(dialog->findChild<QLineEdit*>("Text_Entwurfs_cA"), "O.4");
        QCOMPARE(ergebnisJetzt(), QStringLiteral("Auftriebsbeiwert im Entwurfspunkt: »O.4« ist keine Zahl"));
        imDialog.ausfuellen(dialog->findChild<QLineEdit*>("Text_Entwurfs_cA"), "5");
        QVERIFY(ergebnisJetzt().contains(QStringLiteral("nicht über 0 bis 1.5")));
        imDialog.ausfuellen(dialog->findChild<QLineEdit*>("Text_Entwurfs_cA"), "0.4");

        // The almost straight example is refused with the reason.
        dialog->close();
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Nurfluegel.GEO"));
        menue("MSchraenkung");
        QVERIFY(ergebnisJetzt().contains(QStringLiteral("S-Schlag-Profil")));

        dialog->close();
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        menue("MSchraenkung");
        QCOMPARE(dialog->findChild<QLabel*>("Schraenkungsergebnis")->text(),
                 QStringLiteral("Die Schränkung nach Panknin gilt für Nurflügel (ohne Höhenleitwerk)."));
    }
};

QTEST_MAIN(LeitwerksformTest)
#include "test_leitwerksform.moc"
