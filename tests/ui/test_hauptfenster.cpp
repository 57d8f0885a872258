// The window shell: start screen, shared show/hide, menu commands, calculation button.
#include "calc/Ergebnistexte.h"
#include "tests/Beispiele.h"
#include "tests/ui/Fensterzugriff.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Texte.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace cgplan;

// Checks the main window alone, through its named children and the stub platform from
// Fensterzugriff; each test starts from a fresh window.
class HauptfensterTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    // Every top-level control of the client area that is visible.
    QStringList sichtbar() {
        QStringList namen;
        // Only direct children of the central widget count; sorting lets tests compare against
        // name lists without caring about child order.
        for (QWidget* kind : fenster->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (kind->isVisible()) namen << kind->objectName();
        namen.sort();
        return namen;
    }

    // The Rechenbeispiel of the calculation, as if just put on screen.
    void beispielEinrichten() {
        fenster->geometrie() = beispiele::Rechenbeispiel();
        // The inputs this sets (first trapezoid button for wing and tail, margin 10) are the ones
        // calculationFillsTheGrid hands to Berechnung for its reference run.
        qobject_cast<QRadioButton*>(w("Trap_1"))->setChecked(true);
        qobject_cast<QRadioButton*>(w("HTrap_1"))->setChecked(true);
        feld("Text_Stabopt")->setText("10");
    }

    // A real mouse click, so the button's own handler runs, including its effect on ChkGrafik.
    void berechnen() { QTest::mouseClick(qobject_cast<QPushButton*>(w("Bef_Berechnung")), Qt::LeftButton); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() { QVERIFY(fensterAufbauen()); }

    void cleanup() { fensterAbbauen(); }

    // Saving is offered while a geometry is on screen, and not after the screen is cleared.
    void savingOnlyWithAGeometry() {
        auto* speichern = fenster->findChild<QAction*>("MSaveas");
        // Disabled at start, enabled after loading, disabled by clearing the screen, and enabled
        // again by a new entry.
        QVERIFY(!speichern->isEnabled());
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        QVERIFY(speichern->isEnabled());
        menue("MCls");
        QVERIFY(!speichern->isEnabled());
        menue("MGeoEditor");
        QVERIFY(speichern->isEnabled());
    }

    void startScreen() {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Schwerpunktsermittlung von Flugmodellen"));
        // The start screen shows only the text label and its OK button.
        QCOMPARE(sichtbar(), (QStringList{"cmdAbout", "lblAbout"}));
        QCOMPARE(qobject_cast<QLabel*>(w("lblAbout"))->text(), Starttext());
        QVERIFY(Starttext().startsWith("\nDas Programm ermittelt"));
        QVERIFY(Starttext().endsWith("(Endung .GEO)\n"));
        // Eleven line breaks, including the leading and trailing ones checked above.
        QCOMPARE(Starttext().count('\n'), 11);
        // "OK" sits centred on the label's lower edge.
        const QRect label = w("lblAbout")->geometry(), ok = w("cmdAbout")->geometry();
        // Halving compares the centres in steps of two pixels: 400 and 401 both become 200 and
        // pass, while 399 and 400 (199 and 200) fail.
        QCOMPARE(ok.center().x() / 2, label.center().x() / 2);
        // The button's centre may sit at most one pixel from the label's bottom edge.
        QVERIFY(std::abs(ok.center().y() - label.bottom()) <= 1);

        // The program's three menus, and "E&xtras" for what goes beyond them before "&Hilfe  ".
        const QStringList menues = {" &Datei     ", "&Bearbeiten", "E&xtras", "&Hilfe  "};
        const QList<QAction*> bar = fenster->menuBar()->actions();
        QCOMPARE(bar.size(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(bar[i]->text(), menues[i]);
        const QList<QPair<const char*, QString>> eintraege = {{"MDateiLaden", "Geometrie &laden"},
                                                              {"MSaveas", "Geometrie &speichern unter ..."},
                                                              {"MDruck", "&Drucken"},
                                                              {"MEnde", "&Beenden"},
                                                              {"MGeoEditor", "Geometrie-&Neueingabe"},
                                                              {"MCls", QStringLiteral("Bilds&chirm löschen")},
                                                              {"MAnleitung", "&Anleitung"},
                                                              {"MInfo", "In&fo...        "}};
        // Each action is looked up by object name; Save as is the only one disabled at start.
        for (const auto& [name, text] : eintraege) {
            QAction* aktion = fenster->findChild<QAction*>(name);
            QVERIFY2(aktion, name);
            QCOMPARE(aktion->text(), text);
            // Nothing to save on the start screen: a file of zeros would be written.
            QCOMPARE(aktion->isEnabled(), name != QStringLiteral("MSaveas"));
        }
        // Every grid box reads "0", both message lines are empty.
        QCOMPARE(feld("Text_F_1")->text(), QStringLiteral("0"));
        QCOMPARE(feld("Text_GzuF")->text(), QStringLiteral("0"));
        QCOMPARE(feld("Text1")->text(), QString());
        // The start defaults: margin 8 and the model name MÜ 28.
        QCOMPARE(feld("Text_Stabopt")->text(), QStringLiteral("8"));
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("MÜ 28"));
        // chkErsatz stays disabled until a calculation has run; calculationFillsTheGrid sees it
        // enabled afterwards.
        QVERIFY(!kaestchen("chkErsatz")->isEnabled());
        QCOMPARE(fenster->geometrie().TF.Typ, Trapeztyp::Rechteck);
    }

    void okHidesOnlyTheButton() {
        QTest::mouseClick(qobject_cast<QPushButton*>(w("cmdAbout")), Qt::LeftButton);
        // OK hides only itself; the label stays.
        QCOMPARE(sichtbar(), QStringList{"lblAbout"});
    }

    void bereicheEinblenden_data() {
        QTest::addColumn<int>("maske");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::addColumn<int>("rest");
        // The mask is passed in and comes back reduced. 63 shows all nine controls and leaves 1;
        // 62 drops ChkGrafik and leaves 0; 3 shows the result label and ChkGrafik and leaves 1; 0
        // shows nothing.
        const QStringList gruppe32 = {"SHP_Modell", "Text_Modell", "Bez_Gewicht", "Text_Gew"};
        QStringList alle = gruppe32 + QStringList{"fra_TF", "fra_HLW", "fra_Rumpf", "Bez_Ergebnis", "ChkGrafik"};
        QTest::newRow("63") << 63 << alle << 1;
        alle.removeAll("ChkGrafik");
        QTest::newRow("62") << 62 << alle << 0;
        QTest::newRow("3") << 3 << QStringList{"Bez_Ergebnis", "ChkGrafik"} << 1;
        QTest::newRow("0") << 0 << QStringList{} << 0;
    }

    void bereicheEinblenden() {
        QFETCH(int, maske);
        QFETCH(QStringList, gezeigt);
        QFETCH(int, rest);
        // Resetting first means every row starts with nothing shown, so only this mask decides
        // what is visible.
        fenster->BildschirmReset();
        // BereicheEinblenden takes the mask by reference and changes it in place, so a 16-bit
        // variable is needed to read what remains.
        std::int16_t m = static_cast<std::int16_t>(maske);
        fenster->BereicheEinblenden(m);
        QCOMPARE(int{m}, rest);
        gezeigt.sort();
        QCOMPARE(sichtbar(), gezeigt);
    }

    void clearScreenRightAfterStart() {
        // Clearing straight from the start screen hides everything and leaves no geometry active.
        menue("MCls");
        QCOMPARE(sichtbar(), QStringList{});
        QVERIFY(!fenster->geoAktiv());
    }

    void infoOnStartScreenAndTwice() {
        QTest::mouseClick(qobject_cast<QPushButton*>(w("cmdAbout")), Qt::LeftButton);
        // Info after OK brings back both the label and the button.
        menue("MInfo");
        QCOMPARE(sichtbar(), (QStringList{"cmdAbout", "lblAbout"}));
        QCOMPARE(qobject_cast<QLabel*>(w("lblAbout"))->text(), Infotext());
        // A second call shows the same text again rather than appending to it.
        menue("MInfo");
        QCOMPARE(qobject_cast<QLabel*>(w("lblAbout"))->text(), Infotext());
        const QStringList zeilen = Infotext().split('\n');
        QCOMPARE(zeilen.size(), 16);
        QCOMPARE(zeilen[1], QStringLiteral("Schwerpunktsberechnung von Flugmodellen"));
        QCOMPARE(zeilen[5], QStringLiteral("Linux, Qt ") + QString::fromLatin1(qVersion()));  // where it runs
        QCOMPARE(zeilen[6], QStringLiteral("Bildschirmauflösung mind. 800 x 600 Punkte"));
        QVERIFY(zeilen[4].startsWith("Version "));
        QTest::mouseClick(qobject_cast<QPushButton*>(w("cmdAbout")), Qt::LeftButton);
        QCOMPARE(sichtbar(), QStringList{"lblAbout"});
    }

    void instructionsText() {
        menue("MAnleitung");
        // The instructions go to the platform as a title and a text, and the start screen is left
        // as it was.
        QCOMPARE(plattform->meldungen.size(), 2);
        QCOMPARE(plattform->meldungen[0], QStringLiteral("Programm-Bedienung"));
        const QString text = plattform->meldungen[1];
        const QString trenner = QStringLiteral("\n\r\n\r");
        // Exactly three paragraphs, separated by "\n\r\n\r" twice, with no separator at either
        // end.
        QCOMPARE(text.count(trenner), 2);
        QVERIFY(!text.startsWith(trenner) && !text.endsWith(trenner));
        QCOMPARE(
            text.split(trenner),
            (QStringList{
                QStringLiteral("Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der "
                               "Tragflügel- bzw. Höhenleitwerks-Geometrie"),
                QStringLiteral("Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in "
                               "Spannweitenrichtung."),
                QStringLiteral("Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die "
                               "Grunddaten auf die eingelesenen Ausgangswerte zurückgesetzt.")}));
        QCOMPARE(sichtbar(), (QStringList{"cmdAbout", "lblAbout"}));
    }

    void exitAsksNothing() {
        menue("MEnde");
        // Exit ends the program without asking anything.
        QVERIFY(plattform->beendet);
        QVERIFY(plattform->meldungen.isEmpty());
    }

    void calculationFillsTheGrid() {
        // Mask 63 shows every area, so ChkGrafik is visible and can bring up the picture before
        // the calculation.
        std::int16_t alle = 63;
        fenster->BereicheEinblenden(alle);
        kaestchen("ChkGrafik")->setChecked(true);
        QVERIFY(w("picGrafik")->isVisible());
        beispielEinrichten();
        berechnen();
        // The graphics switch went off through its handler: results instead of the picture.
        QVERIFY(!kaestchen("ChkGrafik")->isChecked());
        QVERIFY(!w("picGrafik")->isVisible());
        QVERIFY(w("fra_Ergebnis")->isVisible());
        // Every box shows the calculation's text for it (the texts themselves are checked
        // against the Rechenbeispiel in the core tests).
        Geometrie g = beispiele::Rechenbeispiel();
        // Reference run with the same inputs beispielEinrichten put on screen: margin 10 and
        // Einfachtrapez for wing and tail.
        const Rechenlauf lauf = Berechnung(g, 10, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        QVERIFY(lauf.ok());
        // '.' as the decimal separator, matching the C locale set in initTestCase.
        const std::vector<ErgebnisFeld> texte = ErgebnisTexte(g, lauf.ergebnis, '.');
        QCOMPARE(texte.size(), std::size_t{27});
        for (const auto& [name, text] : texte) QCOMPARE(feld(name.c_str())->text(), QString::fromStdString(text));
        // Two spot checks: 138.657, the CG checked below, shows as 139 mm on the message line.
        QCOMPARE(feld("Text_RNP_3")->text(), QStringLiteral("    159"));
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm"));
        QCOMPARE(feld("Text2")->text(), QString());
        QVERIFY(kaestchen("chkErsatz")->isEnabled());
        // A successful calculation does not beep.
        QCOMPARE(plattform->pieptoene, 0);
        // The window keeps the unrounded CG; it must lie within 5e-4 of 138.657.
        QVERIFY(std::abs(fenster->rsp() - 138.657) < 5e-4);

        // Ticking the graphics switch brings the picture back over the results.
        kaestchen("ChkGrafik")->setChecked(true);
        QVERIFY(w("picGrafik")->isVisible());
        kaestchen("ChkGrafik")->setChecked(false);
        QVERIFY(!w("picGrafik")->isVisible());
        QVERIFY(w("fra_Ergebnis")->isVisible());
    }

    // A larger window gives its room to the picture: the drawing grows with it, the inputs and
    // the grid stay where they were, the picture's switches stay in its corner; back at the
    // layout's size everything stands where it stood.
    void largerWindowGivesItsRoomToThePicture() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        berechnen();
        kaestchen("ChkGrafik")->setChecked(true);
        kaestchen("ChkGesAns")->setChecked(true);
        QWidget* bildflaeche = w("picGrafik");
        // The drawing's extent: the pixels that differ from the picture's background.
        const auto zeichnung = [&] {
            const QImage b = bildflaeche->grab().toImage();
            const QRgb grund = b.pixel(2, 2);
            QRect r;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    if (b.pixel(x, y) != grund) r |= QRect(x, y, 1, 1);
            return r;
        };
        // Controls that must not move when the window grows.
        const QStringList fest = {"Text_s_1",       "Text_lR",   "Text_RNP_3", "Text_Gew",
                                  "Bef_Berechnung", "ChkGrafik", "Text1"};
        std::map<QString, QRect> vorher;
        for (const QString& name : fest) vorher[name] = w(name)->geometry();
        const QRect bildVorher = bildflaeche->geometry(), zeichnungVorher = zeichnung();
        const QSize klein = fenster->size();

        fenster->resize(klein + QSize(500, 400));
        // QTRY_COMPARE waits for the layout to apply the resize; the picture must take the whole
        // 500 x 400 of extra room.
        QTRY_COMPARE(bildflaeche->size(), bildVorher.size() + QSize(500, 400));
        bild(fenster, QStringLiteral("fenster_gross"));
        QCOMPARE(bildflaeche->pos(), bildVorher.topLeft());
        for (const QString& name : fest)
            if (name != "ChkGrafik") QCOMPARE(w(name)->geometry(), vorher[name]);
        // ChkGrafik moves exactly 500 pixels to the right with the picture's edge, while its
        // height stays the same.
        QCOMPARE(w("ChkGrafik")->geometry(), vorher["ChkGrafik"].translated(500, 0));
        QVERIFY(bildflaeche->rect().contains(w("ChkGesAns")->geometry()));
        const QRect zeichnungGross = zeichnung();
        // The drawing must grow by more than 30% in at least one direction: 400 pixels wide before
        // means more than 520 after.
        QVERIFY2(zeichnungGross.width() > 1.3 * zeichnungVorher.width() ||
                     zeichnungGross.height() > 1.3 * zeichnungVorher.height(),
                 qPrintable(QStringLiteral("%1x%2 -> %3x%4")
                                .arg(zeichnungVorher.width())
                                .arg(zeichnungVorher.height())
                                .arg(zeichnungGross.width())
                                .arg(zeichnungGross.height())));
        QVERIFY(kaestchen("ChkGesAns")->isChecked());

        fenster->resize(klein);
        // Back at the old size, both the picture's geometry and the drawing's extent must match
        // the first measurement exactly.
        QTRY_COMPARE(bildflaeche->geometry(), bildVorher);
        QCOMPARE(zeichnung(), zeichnungVorher);
    }

    void gridFollowsRegionalSettings() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        beispielEinrichten();
        berechnen();
        // The C locale is restored before comparing, so a failed QCOMPARE cannot leave the German
        // default for later tests.
        QLocale::setDefault(QLocale::c());
        // The calculation took the comma from the locale that was active while it ran.
        QCOMPARE(feld("Text_F_3")->text(), QStringLiteral("47,50"));
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 10,0 % ) :      139 mm"));
    }

    void withoutTailWarns() {
        beispielEinrichten();
        // A zero tail span sets off the warning on the second message line.
        fenster->geometrie().HLW.B = 0;
        berechnen();
        QCOMPARE(feld("Text2")->text(), QStringLiteral("    Rechnung evtl. ungenau wegen zu kleiner Streckung"));
        QCOMPARE(feld("Text_Stab_1")->text(), QStringLiteral("4"));
        QCOMPARE(feld("Text_RNPP_2")->text(), QStringLiteral(" 25.0"));
        // A later calculation without the warning leaves the line as it is.
        fenster->geometrie().HLW.B = 600;
        fenster->geometrie().HLW.t[0] = 150;
        fenster->geometrie().HLW.t[1] = 100;
        berechnen();
        QCOMPARE(feld("Text2")->text(), QStringLiteral("    Rechnung evtl. ungenau wegen zu kleiner Streckung"));
    }

    // A stop empties the grid: no number of the earlier run stands beside the new error.
    void zeroWingEmptiesTheGrid() {
        beispielEinrichten();
        berechnen();
        QVERIFY(!feld("Text_RNP_3")->text().isEmpty());
        Geometrie& g = fenster->geometrie();
        // Zero chords stop the calculation: the error fills Text1, the result boxes are emptied,
        // and the platform beeps once.
        g.TF.t[0] = g.TF.t[1] = 0;
        berechnen();
        QCOMPARE(feld("Text1")->text(), QStringLiteral("  FEHLER : Fläche ist Null ! "));
        for (const char* box : {"Text_RNP_3", "Text_F_1", "Text_RSP_1", "Text_GzuF"})
            QVERIFY(feld(box)->text().isEmpty());
        QCOMPARE(plattform->pieptoene, 1);

        // Zero margin: the warning beeps, the CG line follows.
        g.TF.t[0] = 250;
        g.TF.t[1] = 150;
        // With the wing restored and margin 0, the platform beeps a second time, yet the CG line
        // is still written.
        feld("Text_Stabopt")->setText("0");
        berechnen();
        QCOMPARE(plattform->pieptoene, 2);
        QVERIFY(feld("Text1")->text().startsWith(QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 0.0 % )")));
    }

    void printWritesOnePagePdf() {
        QTemporaryDir dir;
        beispielEinrichten();
        std::int16_t alle = 63;
        fenster->BereicheEinblenden(alle);
        berechnen();
        // Cancelled: nothing printed.
        menue("MDruck");
        plattform->pdfZiel = dir.filePath("fenster.pdf");
        QVERIFY(!QFile::exists(plattform->pdfZiel));
        menue("MDruck");
        QFile pdf(plattform->pdfZiel);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray inhalt = pdf.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        QVERIFY(inhalt.contains("/Count 1"));
        QVERIFY(inhalt.size() > 20000);  // an image of the window, not an empty page
        // At the paper's resolution: at least 300 dots to the inch across an A4 page (more than
        // 3000 pixels for its 11 inches), not the screen's 780 pixels enlarged.
        int breite = 0;
        // Every image width in the PDF is scanned and the largest is kept, since the page may hold
        // more than one image.
        static const QRegularExpression bildbreite(QStringLiteral("/Width (\\d+)"));
        for (auto treffer = bildbreite.globalMatch(QString::fromLatin1(inhalt)); treffer.hasNext();)
            breite = std::max(breite, treffer.next().captured(1).toInt());
        QVERIFY2(breite >= 3000, qPrintable(QString::number(breite)));
        // When CGPLAN_BILDER is set, the PDF is copied there as druck.pdf.
        if (const QByteArray ordner = qgetenv("CGPLAN_BILDER"); !ordner.isEmpty())
            QFile::copy(plattform->pdfZiel, QDir(QString::fromLocal8Bit(ordner)).filePath("druck.pdf"));
        QVERIFY(plattform->fehlermeldungen.isEmpty());
        // The queue names the job by the program and the model; no control character reaches it.
        QCOMPARE(plattform->auftrag, QStringLiteral("cgplan – ") + feld("Text_Modell")->text());
        // An ESC sequence in the model name must reach the job name only as visible text.
        feld("Text_Modell")->setText(QStringLiteral("M\u00dc\x1b[2J 28"));
        menue("MDruck");
        // The ESC byte arrives as the four characters \x1b, and the rest of the name is kept.
        QCOMPARE(plattform->auftrag, QStringLiteral("cgplan – M\u00dc\\x1b[2J 28"));
    }
};

QTEST_MAIN(HauptfensterTest)
#include "test_hauptfenster.moc"
