// "E&xtras" → "&Auswiegen und Trimmblei ...": weighing the model on scales beside the window,
// the lead it needs, and its marks in the picture, as a person uses it.
#include "adapter/Einheitenwahl.h"
#include "graphics/Bildliste.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Feldwaechter.h"
#include "ui/extras/Auswiegedialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using namespace cgplan;

class AuswiegedialogTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QDialog* dialog() const { return fenster->findChild<QDialog*>("Auswiegedialog"); }
    QString ergebnis() const { return dialog()->findChild<QLabel*>("Auswiegeergebnis")->text(); }
    QLineEdit* im(const char* name) const { return dialog()->findChild<QLineEdit*>(name); }
    int grueneLinien() const {
        int n = 0;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b); l && l->stift.farbe == Dunkelgruen) ++n;
        return n;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() {
        fensterAbbauen();
        EinheitSetzen(Einheit::Millimeter);
    }

    // The weighing example as US builders meet it, typed in inches and pounds: 90 in between the
    // supports, 30 lb and 5 lb; the CG 12.86 in behind the main wheels (326.6 mm). Switched to
    // millimetres, what was typed keeps its value.
    void inchesAndPounds() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        menue("MZoll");
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        person.menue(Qt::Key_X, Qt::Key_A);
        QVERIFY(dialog() && dialog()->isVisible());
        QCOMPARE(im("Text_Bleistation")->text(), QStringLiteral("-7.87402"));  // the nose, 200 mm
        QCOMPARE(dialog()->findChild<QRadioButton*>("Opt_Umsetzen")->text(), QStringLiteral("Masse verschieben (oz)"));
        QCOMPARE(im("Text_Auflage_x_0")->accessibleName(), QStringLiteral("Auflage 1 Lage in"));
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        imDialog.ausfuellen(im("Text_Auflage_x_0"), "0");
        imDialog.ausfuellen(im("Text_Auflage_g_0"), "30lb");
        QCOMPARE(im("Text_Auflage_g_0")->text(), QStringLiteral("480.00"));
        imDialog.ausfuellen(im("Text_Auflage_x_1"), "90");
        imDialog.ausfuellen(im("Text_Auflage_g_1"), "5 lb");
        QVERIFY2(ergebnis().startsWith(QStringLiteral("Schwerpunkt gewogen: 12.86 in = ")), qPrintable(ergebnis()));
        QVERIFY2(ergebnis().contains(QStringLiteral(" oz")), qPrintable(ergebnis()));
        QVERIFY2(ergebnis().contains(QStringLiteral(" oz/ft²")), qPrintable(ergebnis()));

        menue("MMillimeter");
        QCOMPARE(im("Text_Auflage_x_1")->text(), QStringLiteral("2286"));
        QCOMPARE(im("Text_Auflage_g_1")->text(), QStringLiteral("2267.96185"));  // 5 lb exactly
        QVERIFY2(ergebnis().startsWith(QStringLiteral("Schwerpunkt gewogen: 327 mm = ")), qPrintable(ergebnis()));
        QCOMPARE(im("Text_Bleistation")->text(), QStringLiteral("-200"));
    }

    void weighBallastAndMarks() {
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        person.menue(Qt::Key_X, Qt::Key_A);
        QVERIFY(dialog() && dialog()->isVisible() && !dialog()->isModal());
        QCOMPARE(im("Text_Bleistation")->text(), QStringLiteral("-200"));  // the nose
        // The target's combo box is labelled "Ziel" for a screen reader.
        QAccessibleInterface* zielZugang =
            QAccessible::queryAccessibleInterface(dialog()->findChild<QComboBox*>("Ziel"));
        bool beschriftet = false;
        for (const auto& [quelle, art] : zielZugang->relations(QAccessible::Label))
            beschriftet = beschriftet || quelle->text(QAccessible::Name) == QStringLiteral("Ziel");
        QVERIFY(beschriftet);

        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        imDialog.ausfuellen(im("Text_Auflage_x_0"), "-100");
        imDialog.ausfuellen(im("Text_Auflage_g_0"), "300");
        imDialog.ausfuellen(im("Text_Auflage_x_1"), "200");
        imDialog.ausfuellen(im("Text_Auflage_g_1"), "700");
        QVERIFY(ergebnis().startsWith(QStringLiteral("Schwerpunkt gewogen: 110 mm = 31.4 % tE")));
        // The margin from the neutral point the recommendation stands on, named.
        QVERIFY2(ergebnis().contains(QStringLiteral(
                     "Stabilitätsmaß jetzt: 23.6 % (Neutralpunkt 158 mm, Handbuch mit Rumpf (Gilruth–White))")),
                 qPrintable(ergebnis()));
        // The first-flight CG, the target at first, lies aft of it: lead in the nose would pull the
        // wrong way, and the result says where it would work.
        QVERIFY(ergebnis().contains(QStringLiteral("Ziel: 125 mm")));
        QVERIFY(
            ergebnis().contains(QStringLiteral("Trimmblei bei -200 mm zieht den Schwerpunkt in die falsche "
                                               "Richtung: es gehört hinter das Ziel, weiter hinten als 125 mm")));
        // The aft limit, for the flights after the first.
        dialog()->findChild<QComboBox*>("Ziel")->setCurrentIndex(5);
        QVERIFY(ergebnis().contains(QStringLiteral("Ziel: 142 mm")));

        auto* ziel = dialog()->findChild<QComboBox*>("Ziel");
        ziel->setCurrentIndex(3);
        imDialog.ausfuellen(im("Text_Ziel"), "100");
        imDialog.ausfuellen(im("Text_Bleistation"), "-300");
        QVERIFY(ergebnis().contains(QStringLiteral("Trimmblei bei -300 mm: 25 g")));
        QVERIFY(ergebnis().contains(QStringLiteral("Gewicht danach: 1025 g, Flächenbelastung 25.6 p/dm²")));
        bild(dialog(), "auswiegen");

        // The battery instead: how far it must move; a light one would have to leave the fuselage.
        imDialog.klicken(dialog()->findChild<QRadioButton*>("Opt_Umsetzen"));
        imDialog.ausfuellen(im("Text_Umsetzmasse"), "5");
        QVERIFY(ergebnis().contains(QStringLiteral("außerhalb des Rumpfs")));
        imDialog.ausfuellen(im("Text_Umsetzmasse"), "150");
        QVERIFY(ergebnis().contains(QStringLiteral("150 g um -67 mm verschieben")));

        // The weighed CG has its mark and legend in the picture while the dialog is open.
        QCOMPARE(grueneLinien(), 4);
        imDialog.klicken(dialog()->findChild<QRadioButton*>("Opt_Blei"));
        QCOMPARE(grueneLinien(), 7);
        QVERIFY(w("Bez_Waegung")->isVisible());
        // The legend shows the marks as the picture draws them: hollow, and the red CG dot.
        const QString legende = qobject_cast<QLabel*>(w("Bez_Waegung"))->text();
        for (const char* teil : {"◇ Schwerpunkt gewogen", "▽ Trimmblei", "color:#ff0000\">●", "Schwerpunkt berechnet"})
            QVERIFY2(legende.contains(QString::fromUtf8(teil)), teil);
        const QSize noetig = w("Bez_Waegung")->sizeHint();
        QVERIFY(noetig.width() <= w("Bez_Waegung")->width() && noetig.height() <= w("Bez_Waegung")->height());
        bild(fenster, "fenster_auswiegen");
        imDialog.klicken(dialog()->findChild<QPushButton*>("Schliessen"));
        QCOMPARE(grueneLinien(), 0);
        QVERIFY(!w("Bez_Waegung")->isVisible());
    }

    // "&Leitwerk auslegen ...": sized for a margin at a CG, taken over into the fields through
    // their checks; calculating again gives that margin.
    void sizedTailIsTakenOver() {
        const Person person(fenster);
        for (const char* art : {"Opt_Flaeche", "Opt_Hebelarm"}) {
            laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
            person.menue(Qt::Key_X, Qt::Key_L);
            auto* auslegen = fenster->findChild<QDialog*>("Leitwerksdialog");
            QVERIFY(auslegen && auslegen->isVisible());
            auslegen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(auslegen));
            const Person imDialog(auslegen);
            imDialog.klicken(auslegen->findChild<QRadioButton*>(art));
            imDialog.ausfuellen(auslegen->findChild<QLineEdit*>("Text_Auslegung_CG"), "120");
            imDialog.ausfuellen(auslegen->findChild<QLineEdit*>("Text_Auslegung_Stab"), "12");
            QVERIFY(auslegen->findChild<QLabel*>("Auslegungsergebnis")
                        ->text()
                        .startsWith(QStringLiteral("Leitwerksvolumen jetzt: 0.70")));
            bild(auslegen, QStringLiteral("leitwerk_auslegen_%1").arg(QString::fromLatin1(art)));
            imDialog.klicken(auslegen->findChild<QPushButton*>("Uebernehmen"));
            QVERIFY(fenster->geaendert());
            fenster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fenster));
            person.klicken(w("Bef_Berechnung"));
            const Geometrie& neu = g();
            // The fields hold tenths of a millimetre: the margin within a twentieth of a per cent.
            const double np = fenster->rsp() + 0.08 * neu.TF.te;  // the CG for the window's 8 % margin
            QVERIFY2(std::fabs(100 * (np - 120) / neu.TF.te - 12) < 0.05, qPrintable(QString::number(np)));
            plattform->antwortFrage = Plattform::Antwort::Verwerfen;
            auslegen->close();
        }
    }

    // A reading that is no number gives no result, and the field says so; a typographic minus
    // and a leading "+" are numbers. A CG behind the neutral point is said to be unstable.
    void typedMistakesAndAnUnstableModel() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        menue("MAuswiegen");
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        const struct {
            const char* x0;
            const char* g0;
            const char* x1;
            const char* g1;
            const char* erwartet;
        } faelle[] = {
            {"abc", "800", "450", "200", "Auflage 1 Lage mm: »abc« ist keine Zahl"},
            {"-100", "300", "200", "5OO", "Auflage 2 Waage g: »5OO« ist keine Zahl"},
            {"\u2212"
             "100",
             "+300", "200", "700", "Schwerpunkt gewogen: 110 mm"},
            {"100", "300", "250", "700", "instabil"},
            {"0", "0.0001", "10", "0.0002", "Die Waagen zeigen zusammen weniger als 1 g."},
        };
        for (const auto& f : faelle) {
            for (const auto& [name, text] : {std::pair{"Text_Auflage_x_0", f.x0}, std::pair{"Text_Auflage_g_0", f.g0},
                                             std::pair{"Text_Auflage_x_1", f.x1}, std::pair{"Text_Auflage_g_1", f.g1}})
                imDialog.ausfuellen(im(name), QString::fromUtf8(text));
            QVERIFY2(ergebnis().contains(QString::fromUtf8(f.erwartet)), qPrintable(ergebnis()));
        }
        imDialog.ausfuellen(im("Text_Auflage_x_0"), "abc");
        QVERIFY(Feldwaechter::von(im("Text_Auflage_x_0"))->fehlerhaft());
        QCOMPARE(im("Text_Auflage_x_0")->toolTip(), QStringLiteral("»abc« ist keine Zahl"));
        bild(dialog(), "auswiegen_tippfehler");
    }

    void lightModelWarnsOfItsScales() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        menue("MAuswiegen");
        for (const auto& [name, text] : {std::pair{"Text_Auflage_x_0", "-300"}, std::pair{"Text_Auflage_g_0", "100"},
                                         std::pair{"Text_Auflage_x_1", "300"}, std::pair{"Text_Auflage_g_1", "100"}}) {
            im(name)->setText(QString::fromUtf8(text));
            emit im(name)->editingFinished();
        }
        QVERIFY(ergebnis().contains(
            QStringLiteral("Achtung: 1 g Ablesefehler verschiebt den Schwerpunkt um bis zu 1.5 mm")));
    }
};

QTEST_MAIN(AuswiegedialogTest)
#include "test_auswiegedialog.moc"
