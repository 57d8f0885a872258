// "E&xtras" → "&Wirbelgitter-Vergleich ...": the dialog beside the window, driven by keys and clicks.
#include "graphics/Bildliste.h"
#include "model/GeoDatei.h"
#include "tests/Beispiele.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/extras/Wirbelgitterdialog.h"

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class WirbelgitterdialogTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QDialog* dialog() const { return fenster->findChild<QDialog*>("Wirbelgitterdialog"); }
    QString satz() const { return dialog()->findChild<QLabel*>("Vergleichssatz")->text(); }
    QString zelle(int zeile, int spalte) const {
        return dialog()->findChild<QTableWidget*>("Vergleichstabelle")->item(zeile, spalte)->text();
    }
    int blaueMarken() const {
        int n = 0;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* k = std::get_if<Kreis>(&b); k && k->stift.farbe == Blau) ++n;
        return n;
    }

    // Where a model point lies on the picture widget.
    QPoint imBild(double x, double y) const {
        const Massstab& m = fenster->bild().massstab();
        const QWidget* b = w("picGrafik");
        return QPoint(static_cast<int>((x - m.links) / (m.rechts - m.links) * b->width()),
                      static_cast<int>((y - m.oben) / (m.unten - m.oben) * b->height()));
    }
    // The CG dot shows inside the vortex lattice's ring, and its legend lies where nothing of
    // the aircraft is drawn: every pixel under it is the picture's ground or its own blue text.
    void markenSichtbar(const QString& zustand) {
        const QImage bild = w("picGrafik")->grab().toImage();
        const QPoint cg = imBild(fenster->zeichenlage().X0 + g().NA + fenster->rsp(), fenster->zeichenlage().Y0);
        const QColor mitte = bild.pixelColor(cg);  // red, darkened by the outline on a small scale
        QVERIFY2(mitte.red() > 150 && mitte.green() < 80 && mitte.blue() < 80,
                 qPrintable(zustand + ": " + mitte.name()));
        const QRect legende = w("Bez_NPWirbelgitter")->geometry();
        for (int y = legende.top(); y <= legende.bottom(); ++y)
            for (int x = legende.left(); x <= legende.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // The ground, or the text's blue blended into it; a black or red line is neither.
                const bool grund = c.red() > 200 && c.green() > 200;
                const bool blau = c.blue() - c.red() > 0.3 * (255 - c.red());
                QVERIFY2(grund || blau,
                         qPrintable(QStringLiteral("%1: unter der Legende bei %2,%3").arg(zustand).arg(x).arg(y)));
            }
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QVERIFY(fensterAufbauen()); }
    void cleanup() { fensterAbbauen(); }

    void comparesTheGeometryOnScreen() {
        const Person person(fenster);
        person.menue(Qt::Key_X, Qt::Key_W);
        QVERIFY(dialog() && dialog()->isVisible());
        QVERIFY(!dialog()->isModal());
        QCOMPARE(satz(), QStringLiteral("Kein Vergleich: es ist keine Geometrie auf dem Bildschirm."));
        QVERIFY(!dialog()->findChild<QTableWidget*>("Vergleichstabelle")->isVisible());

        // Loading puts the Rechenbeispiel side by side with the vortex lattice.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        QCOMPARE(zelle(0, 0), QStringLiteral("159.1"));
        QCOMPARE(zelle(0, 1), QStringLiteral("165.0"));
        QCOMPARE(zelle(3, 0), QStringLiteral("0.59"));
        QVERIFY(satz().startsWith(QStringLiteral("Das Wirbelgitter legt den Neutralpunkt 5.9 mm")));
        QVERIFY(satz().contains(QStringLiteral("Handbuchverfahren liegt auf der sicheren Seite")));
        // The table and the plot are named for a screen reader, the plot says what it shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog()->findChild<QTableWidget*>("Vergleichstabelle"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Handbuchverfahren und Wirbelgitter im Vergleich"));
        QAccessibleInterface* plot =
            QAccessible::queryAccessibleInterface(dialog()->findChild<QWidget*>("Auftriebsverteilung"));
        QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("Auftriebsverteilung über der Halbspannweite"));
        QVERIFY2(plot->text(QAccessible::Description).startsWith(QStringLiteral("Tragflügel: größter Wert ")),
                 qPrintable(plot->text(QAccessible::Description)));
        bild(dialog(), "wirbelgitter");

        // A tail 300 mm above the wing: typed into the dialog, taken on leaving the field.
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        const Person imDialog(dialog());
        auto* hoehe = dialog()->findChild<QLineEdit*>("Text_zHLW");
        imDialog.ausfuellen(hoehe, "300");
        QVERIFY(zelle(0, 1) != QStringLiteral("165.0"));
        QCOMPARE(zelle(0, 0), QStringLiteral("159.1"));

        // After a calculation, with the picture ticked on, the neutral point has its own marker.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        person.klicken(w("Bef_Berechnung"));
        QVERIFY(!w("picGrafik")->isVisible());
        person.klicken(w("ChkGrafik"));
        QCOMPARE(blaueMarken(), 1);
        QVERIFY(w("Bez_NPWirbelgitter")->isVisible());
        bild(fenster, "fenster_wirbelgitter");
        markenSichtbar("halb");
        person.klicken(w("ChkGesAns"));
        QCOMPARE(blaueMarken(), 1);
        bild(fenster, "fenster_wirbelgitter_gesamt");
        markenSichtbar("gesamt");
        // The largest span of the examples, in both views.
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        markenSichtbar("dreifach gesamt");
        person.klicken(w("ChkGesAns"));
        markenSichtbar("dreifach halb");
        // Closed, the picture is as the program draws it alone.
        dialog()->close();
        QCOMPARE(blaueMarken(), 0);
        QVERIFY(!w("Bez_NPWirbelgitter")->isVisible());
    }

    // The table is one Tab stop (the arrow keys move inside it), and "Schließen" closes.
    void keyboardRoadAndClosing() {
        menue("MWirbelgitter");
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        auto* tabelle = dialog()->findChild<QTableWidget*>("Vergleichstabelle");
        tabelle->setFocus(Qt::TabFocusReason);
        const Person imDialog(dialog());
        imDialog.taste(Qt::Key_Tab);
        QVERIFY(!tabelle->hasFocus());
        auto* schliessen = dialog()->findChild<QPushButton*>("Schliessen");
        QCOMPARE(schliessen->text(), QStringLiteral("Schließen"));
        imDialog.klicken(schliessen);
        QVERIFY(!dialog()->isVisible());
    }

    void saysPlainlyWhenThereIsNothingToCompare() {
        const Person person(fenster);
        menue("MGeoEditor");  // every value 0
        menue("MWirbelgitter");
        QCOMPARE(satz(), QStringLiteral("Kein Vergleich: die Handbuchrechnung bricht ab (Fläche ist Null)."));
        // A field check brings the comparison along.
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        QVERIFY(satz().startsWith(QStringLiteral("Das Wirbelgitter")));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        person.ausfuellen(feld("Text_t_0"), "0");
        person.ausfuellen(feld("Text_t_1"), "0");
        QCOMPARE(satz(), QStringLiteral("Kein Vergleich: die Handbuchrechnung bricht ab (Fläche ist Null)."));
        menue("MCls");
        QCOMPARE(satz(), QStringLiteral("Kein Vergleich: es ist keine Geometrie auf dem Bildschirm."));
    }

    // German numbers without thousands separators, and a result the lattice cannot settle is
    // called uncertain.
    void germanLengthsAndUncertainResults() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));  // half span 1500 mm
        menue("MWirbelgitter");
        QVERIFY(satz().startsWith(QStringLiteral("Das Wirbelgitter")));
        QVERIFY(!satz().contains(QStringLiteral("unsicher")));
        QByteArray svg;
        QBuffer puffer(&svg);
        QSvgGenerator erzeuger;
        erzeuger.setOutputDevice(&puffer);
        QWidget* verteilung = dialog()->findChild<QWidget*>("Auftriebsverteilung");
        erzeuger.setSize(verteilung->size());
        verteilung->render(&erzeuger);
        QVERIFY(svg.contains("Halbspannweite 1500"));

        // A wing whose root has no chord: the meshes disagree, and the dialog says so.
        QTemporaryDir ordner;
        Geometrie g = beispiele::Rechenbeispiel();
        g.TF.t[Innen] = 0;
        const QString datei = ordner.filePath("spitz.GEO");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(GeoSchreiben(g, "Spitz").bytes));
        f.close();
        laden(datei);
        QVERIFY(satz().contains(QStringLiteral("Ergebnis unsicher")));
        QVERIFY(satz().contains(QStringLiteral("die Wurzel des Tragflügels hat keine Tiefe")));
        bild(dialog(), "wirbelgitter_unsicher");
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(WirbelgitterdialogTest)
#include "test_wirbelgitterdialog.moc"
