// "E&xtras" → "&Wirbelgitter-Vergleich ...": the dialog beside the window, driven by keys and clicks.
#include "graphics/Bildliste.h"
#include "model/GeoDatei.h"
#include "tests/Beispiele.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/Wirbelgitterdialog.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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
    // A look at what the person sees, when CGPLAN_BILDER names a folder.
    static void bild(QWidget* w, const QString& name) {
        if (const QByteArray ordner = qgetenv("CGPLAN_BILDER"); !ordner.isEmpty())
            w->grab().save(QDir(QString::fromLocal8Bit(ordner)).filePath(name + ".png"));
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
        // Closed, the picture is as the program draws it alone.
        dialog()->close();
        QCOMPARE(blaueMarken(), 0);
        QVERIFY(!w("Bez_NPWirbelgitter")->isVisible());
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
