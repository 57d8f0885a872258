// Panels, load / save / new entry, field checks and the display switches, driven as a user would.
#include "adapter/Twips.h"
#include "tests/Dateigrenze.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace cgplan;

namespace {

// Path of the MUE28 example geometry; several tests load it and compare against its stored values.
const QString mue28 = QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO");

}  // namespace

// Each test starts from a freshly built main window (init) that cleanup tears down again; the
// temporary directory lives as long as the test object, so files saved by one test stay beside
// those of later ones.
class EingabeTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

    // isVisibleTo the parent asks only whether the widget itself is shown or hidden, whatever the
    // state of the window around it, so hidden columns are caught even when the window is not on
    // screen.
    bool sichtbar(const QString& name) { return w(name)->isVisibleTo(w(name)->parentWidget()); }

    // Leading-edge corners of the wing outline in the last drawing (the root and columns 1..3).
    std::vector<double> fluegelStationen() {
        // Only black lines count; every black line raises n, but only the first three in drawing
        // order are kept.
        std::vector<double> y;
        int n = 0;
        for (const Befehl& b : fenster->bild().befehle()) {
            const auto* l = std::get_if<Linie>(&b);
            if (!l || l->stift.farbe != Schwarz) continue;
            // The end y is taken relative to the drawing origin Y0, so a station typed as 600
            // comes back as 600.0 whatever the offset.
            if (n++ < 3) y.push_back(l->y2 - fenster->zeichenlage().Y0);
        }
        return y;
    }

private slots:
    // The C locale makes numbers format with a point, which every expected text such as "8.0" or
    // "1500.00" relies on.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // QVERIFY in init skips the test function when the window cannot be built.
    void init() { QVERIFY(fensterAufbauen()); }

    void cleanup() { fensterAbbauen(); }

    // One load of MUE28 checks the dialog it asks through, the type switches, the record, the
    // field formats and the panels shown.
    void loadingMue28() {
        // The message field is filled first so the check further down proves that loading leaves
        // it alone.
        feld("Text1")->setText("alte Meldung");
        laden(mue28);
        QCOMPARE(plattform->dialogTitel, QStringList{"Geometrie laden"});
        QVERIFY(plattform->dialogFilter.first().startsWith("Geometriedateien *.GEO"));
        QVERIFY(option("Trap_1")->isChecked());
        QVERIFY(option("HTrap_1")->isChecked());
        const Geometrie& geo = g();
        // In MUE28 the hidden wing columns 2 and 3 hold the same chord, sweep and station, 180, 40
        // and 1000.
        QCOMPARE(geo.TF.t[2], 180.f);
        QCOMPARE(geo.TF.t[3], 180.f);
        QCOMPARE(geo.TF.x[2], 40.f);
        QCOMPARE(geo.TF.x[3], 40.f);
        QCOMPARE(geo.TF.s[2], 1000.f);
        QCOMPARE(geo.TF.s[3], 1000.f);
        QCOMPARE(geo.HLW.t[2], 120.f);
        QCOMPARE(geo.HLW.x[2], 20.f);
        QCOMPARE(geo.HLW.s[2], 300.f);
        QCOMPARE(geo.Stabopt, 8.0);
        QCOMPARE(geo.TF.F, 0.f);
        QCOMPARE(feld("Text_Stabopt")->text(), QStringLiteral("8.0"));
        QCOMPARE(feld("Text_Modell")->text(), QStringLiteral("MÜ 28"));
        QCOMPARE(feld("Text_B")->text(), QStringLiteral("2000.0"));
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("1500.00"));
        // The root station shows as a bare "0", unlike the other lengths with their one decimal.
        QCOMPARE(feld("Text_s_0")->text(), QStringLiteral("0"));
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("1000.0"));
        QCOMPARE(feld("Text_sH_1")->text(), QStringLiteral("300.0"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_1"))->text(), QStringLiteral("Außen"));
        // With the single-trapezoid types the unused wing columns 2 and 3 and tail column 2 are
        // hidden.
        QVERIFY(!sichtbar("Text_t_2") && !sichtbar("Text_t_3") && !sichtbar("Text_tH_2"));
        // The results stay empty until a calculation is run.
        QCOMPARE(feld("Text_F_1")->text(), QString());
        QCOMPARE(feld("Text_GzuF")->text(), QString());
        QCOMPARE(feld("Text1")->text(), QStringLiteral("alte Meldung"));
        QVERIFY(!w("lblAbout")->isVisible());
        QVERIFY(!w("cmdAbout")->isVisible());
        QVERIFY(w("Bef_Berechnung")->isVisible());
        QVERIFY(!w("fra_Ergebnis")->isVisible());
        QVERIFY(w("picGrafik")->isVisible());
        QVERIFY(kaestchen("ChkGrafik")->isChecked());
        QVERIFY(!kaestchen("ChkGesAns")->isChecked());
        QVERIFY(!kaestchen("chkErsatz")->isChecked() && !kaestchen("chkErsatz")->isEnabled());
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Halb);
        QVERIFY(fenster->geoAktiv());
        // In the half view the drawing origin sits at 50; switching to the overall view moves it
        // to 0 (see commaAndFuselageFields).
        QCOMPARE(fenster->zeichenlage().Y0, 50.0);
    }

    // A new entry opens no file dialog and fills the record with zeros, shown as "0.0", or "0.00"
    // for the weight.
    void newEntry() {
        menue("MGeoEditor");
        QVERIFY(plattform->dialogTitel.isEmpty());
        // The start text goes as a whole: a piece of it would show between the panels.
        QVERIFY(!w("lblAbout")->isVisible());
        for (const char* name : {"Text_B", "Text_BH", "Text_lR", "Text_Dmax", "Text_NA", "Text_RH", "Text_t_0",
                                 "Text_s_1", "Text_s_3", "Text_x_2", "Text_t_3", "Text_sH_2", "Text_tH_1"})
            QCOMPARE(feld(name)->text(), QStringLiteral("0.0"));
        QCOMPARE(feld("Text_Gew")->text(), QStringLiteral("0.00"));
        QCOMPARE(feld("Text_Stabopt")->text(), QStringLiteral("8.0"));
        QCOMPARE(feld("Text_Modell")->text(), QString());
        QCOMPARE(feld("Text_s_0")->text(), QStringLiteral("0"));
        // All four wing columns and three tail columns are shown, and the labels name two wing
        // kinks and one tail kink.
        for (int k = 0; k < 4; ++k) QVERIFY(sichtbar(QStringLiteral("Text_t_%1").arg(k)));
        for (int k = 0; k < 3; ++k) QVERIFY(sichtbar(QStringLiteral("Text_tH_%1").arg(k)));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_1"))->text(), QStringLiteral("Knick 1"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_2"))->text(), QStringLiteral("Knick 2"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_3"))->text(), QStringLiteral("Außen"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_sH_1"))->text(), QStringLiteral("Knick"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_sH_2"))->text(), QStringLiteral("Außen"));
        QVERIFY(w("fra_TF")->isVisible() && w("Bef_Berechnung")->isVisible());
    }

    // Switching the trapezoid type rearranges columns, labels and the drawing, while values of
    // earlier types stay in the record.
    void typeSwitches() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        QVERIFY(option("Trap_3")->isChecked());
        // Dreifachtrapez to Einfachtrapez: column 1 becomes the tip.
        QTest::mouseClick(option("Trap_1"), Qt::LeftButton);
        QCOMPARE(g().TF.Typ, Trapeztyp::Einfachtrapez);
        QVERIFY(!sichtbar("Text_s_2") && !sichtbar("Text_s_3"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_1"))->text(), QStringLiteral("Außen"));
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("1500.0"));
        // A grey base and a forbidden cursor mark the tip station as not editable in the single
        // trapezoid.
        QCOMPARE(feld("Text_s_1")->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(feld("Text_x_1")->text(), QStringLiteral("200.0"));
        QCOMPARE(feld("Text_t_1")->text(), QStringLiteral("120.0"));
        QCOMPARE(feld("Text_s_1")->cursor().shape(), Qt::ForbiddenCursor);

        // Rechteck: chord directly below the span, the hidden columns a rectangle.
        QTest::mouseClick(option("Trap_0"), Qt::LeftButton);
        // With the Rechteck type the chord row moves up; Pixel turns the twip position into the
        // one expected.
        QCOMPARE(w("Text_t_0")->y(), Pixel(720));
        QCOMPARE(w("Bez_t")->y(), Pixel(720));
        QVERIFY(!sichtbar("Text_s_0") && !sichtbar("Text_x_0") && !sichtbar("Text_t_1"));
        QCOMPARE(feld("Text_x_2")->text(), QStringLiteral("0.0"));
        QCOMPARE(feld("Text_t_3")->text(), QStringLiteral("280.0"));
        QCOMPARE(g().TF.t[1], 120.f);  // the record keeps the tip of the earlier type
        QCOMPARE(g().TF.s[2], 500.f);
        // The drawing shows the wing as a rectangle: the only kink line left is the tail's.
        int knicklinien = 0;
        // Lines drawn in Grautext are the kink chords; with the wing a rectangle only the tail's
        // one remains.
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b)) knicklinien += l->stift.farbe == Grautext;
        QCOMPARE(knicklinien, 1);

        QTest::mouseClick(option("Trap_3"), Qt::LeftButton);
        QCOMPARE(feld("Text_s_2")->text(), QStringLiteral("1000.0"));
        QCOMPARE(feld("Text_t_1")->text(), QStringLiteral("260.0"));
        // Back on Dreifachtrapez the chord row returns to its lower position at 1920.
        QCOMPARE(w("Text_t_0")->y(), Pixel(1920));

        // Rechteck tail.
        QTest::mouseClick(option("HTrap_0"), Qt::LeftButton);
        QCOMPARE(w("Text_tH_0")->y(), Pixel(660));
        QVERIFY(!sichtbar("Text_sH_0") && !sichtbar("Text_tH_1"));

        // Einfachtrapez to Doppeltrapez with no kink stored: the kink moves onto the tip.
        g().TF.s[2] = 0;
        // Going through Einfachtrapez first makes the next click a switch from the single type to
        // Doppeltrapez.
        QTest::mouseClick(option("Trap_1"), Qt::LeftButton);
        QTest::mouseClick(option("Trap_2"), Qt::LeftButton);
        // The empty kink takes the tip station, 1500, so both kink and tip fields show 1500.0.
        QCOMPARE(g().TF.s[2], 1500.f);
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("1500.0"));
        QCOMPARE(feld("Text_s_2")->text(), QStringLiteral("1500.0"));
        QCOMPARE(qobject_cast<QLabel*>(w("Bez_s_1"))->text(), QStringLiteral("Knick"));
        // A white base shows the column is editable again now that it holds the kink.
        QCOMPARE(feld("Text_s_1")->palette().color(QPalette::Base), QColor(255, 255, 255));
    }

    // After a calculation in the overall view, a chord changed: the picture is the half view of
    // the planform, and neither a switch nor a legend says otherwise.
    void switchesAndLegendsAgreeAfterAnEdit() {
        laden(mue28);
        // Person drives clicks and typing as a user would, focus changes included.
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        person.klicken(w("ChkGesAns"));
        person.klicken(w("chkErsatz"));
        QVERIFY(w("Bez_EmpfehlungLegende")->isVisible());
        // The edit comes after the overall view and the substitute display were switched on; it
        // must bring back the half view and switch both off.
        person.ausfuellen(feld("Text_t_1"), "190");
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Halb);
        QVERIFY(!kaestchen("ChkGesAns")->isChecked() && !kaestchen("chkErsatz")->isChecked());
        QVERIFY(!w("Bez_EmpfehlungLegende")->isVisible());
        QVERIFY(w("picGrafik")->isVisible());
    }

    // Typed values are stored when the field is left, apart from the few checked below.
    void commaAndFuselageFields() {
        laden(mue28);
        // The decimal comma is the point once the field is left.
        eingeben("Text_t_0", "12,5");
        QCOMPARE(g().TF.t[0], 12.5f);
        QCOMPARE(feld("Text_t_0")->text(), QStringLiteral("12.5"));

        // Overall view selected, a field edited: the half view of the planform is drawn, and the
        // switches say so.
        kaestchen("ChkGesAns")->setChecked(true);
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Gesamt);
        // The overall view draws from origin 0 instead of the half view's 50.
        QCOMPARE(fenster->zeichenlage().Y0, 0.0);
        eingeben("Text_NA", "300");
        QCOMPARE(g().NA, 300.0);
        QCOMPARE(fenster->zeichenlage().Y0, 50.0);
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Halb);
        QVERIFY(!kaestchen("ChkGesAns")->isChecked());

        // The weight is stored without a redraw.
        const std::string vorher = fenster->bild().alsText();
        eingeben("Text_Gew", "1234.5");
        QCOMPARE(g().Gew, 1234.5);
        QCOMPARE(fenster->bild().alsText(), vorher);

        eingeben("Text_Stabopt", "6");  // stored when the field gains the focus, not on leaving
        QCOMPARE(g().Stabopt, 8.0);
        // Only gaining the focus stores the value typed earlier, 6; leaving the field kept 8.
        feld("Text_Stabopt")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(g().Stabopt, 6.0);
    }

    // In Doppeltrapez field s_1 is the kink and maps to record index 2; the fields show the kinks
    // ordered, the record keeps the typed value.
    void wingKinksAreOrderedAfterDrawing() {
        menue("MGeoEditor");
        QTest::mouseClick(option("Trap_2"), Qt::LeftButton);
        eingeben("Text_B", "1000");
        // With a span of 1000 the tip field shows 500.
        QCOMPARE(feld("Text_s_2")->text(), QStringLiteral("500.0"));
        eingeben("Text_s_1", "600");
        QCOMPARE(g().TF.s[2], 600.f);
        // The drawing took the kink at 600, before it was capped.
        QCOMPARE(fluegelStationen()[0], 600.0);  // drawn before the ordering
        // The field shows the kink capped at the tip station, 500, though the record still holds
        // 600.
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("500.0"));

        // The kink at 450, the span cut to 800: the fields show 400, the record keeps 450.
        eingeben("Text_s_1", "450");
        // Cutting the span to 800 brings the tip to 400; the kink of 450 shows as 400 but stays
        // 450 in the record.
        eingeben("Text_B", "800");
        QCOMPARE(g().TF.B, 800.f);
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("400.0"));
        QCOMPARE(feld("Text_s_2")->text(), QStringLiteral("400.0"));
        QCOMPARE(g().TF.s[2], 450.f);

        QTest::mouseClick(option("Trap_3"), Qt::LeftButton);
        eingeben("Text_B", "2000");
        // In Dreifachtrapez the first kink, 300, lies beyond the second, 200; the record's column
        // 3 takes 200 and the first kink field shows 200.
        eingeben("Text_s_1", "300");
        eingeben("Text_s_2", "200");
        QCOMPARE(g().TF.s[3], 200.f);
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("200"));
    }

    // For the tail the kink is ordered before the drawing: 600 stays in the record, but the kink
    // line is drawn at the capped 500.
    void tailKinkIsOrderedBeforeDrawing() {
        menue("MGeoEditor");
        eingeben("Text_BH", "1000");
        eingeben("Text_sH_1", "600");
        QCOMPARE(g().HLW.s[2], 600.f);
        QCOMPARE(feld("Text_sH_1")->text(), QStringLiteral("500.0"));
        // The tail's kink chord line lies at the ordered station.
        bool gefunden = false;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b); l && l->stift.farbe == Grautext)
                gefunden = gefunden || l->y1 == fenster->zeichenlage().Y0 + 500;
        QVERIFY(gefunden);
    }

    // In a single trapezoid a chord or sweep typed in column 1 is copied into the hidden columns
    // behind it.
    void chordsCopiedIntoHiddenColumns() {
        laden(mue28);
        eingeben("Text_t_1", "150");
        QCOMPARE(g().TF.t[1], 150.f);
        QCOMPARE(g().TF.t[2], 150.f);
        QCOMPARE(g().TF.t[3], 150.f);
        QCOMPARE(feld("Text_t_2")->text(), QStringLiteral("150"));
        QCOMPARE(feld("Text_t_3")->text(), QStringLiteral("150"));
        eingeben("Text_xH_1", "33");
        QCOMPARE(g().HLW.x[1], 33.f);
        QCOMPARE(g().HLW.x[2], 33.f);
    }

    // The root station, the root sweep and the tip stations of wing and tail in MUE28 are fields
    // that must refuse editing.
    void readOnlyFieldsRefuseKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("root s") << "Text_s_0";
        QTest::newRow("tip s") << "Text_s_1";
        QTest::newRow("root x") << "Text_x_0";
        QTest::newRow("tail root x") << "Text_xH_0";
        QTest::newRow("tail tip s") << "Text_sH_1";
    }

    void readOnlyFieldsRefuseKeys() {
        QFETCH(QString, name);
        laden(mue28);
        QLineEdit* f = feld(name);
        const QString vorher = f->text();
        f->setFocus(Qt::MouseFocusReason);
        // The cursor goes to the end, so any accepted key would change the text.
        f->end(false);
        // Two characters, Backspace, Return and Ctrl+V make five keys; each refused one beeps
        // once, giving 5.
        QTest::keyClicks(f, "12");
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), vorher);
        QCOMPARE(plattform->pieptoene, 5);
        // A context menu sent to the field must be reported as handled.
        QContextMenuEvent menueEreignis(QContextMenuEvent::Mouse, QPoint(2, 2), f->mapToGlobal(QPoint(2, 2)));
        QVERIFY(QCoreApplication::sendEvent(f, &menueEreignis));
        // A kink column takes keys.
        QLineEdit* knick = feld("Text_t_1");
        knick->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(knick, "7");
        // The count stays at 5: the kink column accepts the key without a beep.
        QCOMPARE(plattform->pieptoene, 5);
    }

    // Saving each example right after loading must give the same bytes as the file that was read.
    void saveRightAfterLoadReproducesTheFile() {
        for (const char* name : {"MUE28.GEO", "Doppeltrapez.GEO", "Dreifach-Doppel.GEO", "Nurfluegel.GEO"}) {
            const QString ein = QStringLiteral(CGPLAN_EXAMPLES "/") + name;
            laden(ein);
            // The typed name has no ending; the saved file is expected under kopie.GEO.
            plattform->antwortSpeichern = dir.filePath(QStringLiteral("kopie"));  // no ending typed
            menue("MSaveas");
            QCOMPARE(lesen(dir.filePath("kopie.GEO")), lesen(ein));
        }
        QVERIFY(plattform->fehlermeldungen.isEmpty());
    }

    // The text typed into the focused field, 260, has to reach the saved file even though the
    // field was never left.
    void saveTakesTheFieldBeingEdited() {
        laden(mue28);
        QLineEdit* f = feld("Text_t_0");
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClicks(f, "260");
        plattform->antwortSpeichern = dir.filePath("bearbeitet.GEO");
        menue("MSaveas");  // chosen from the menu while the field still has the focus
        // The line ends in CR LF, as the file format writes it.
        QVERIFY(lesen(dir.filePath("bearbeitet.GEO")).contains("innen, 260 \r\n"));
    }

    // Each failing file command adds two entries to fehlermeldungen: a missing file brings the
    // count to 2, a folder to 4, an unsavable name to 6, a missing folder to 8.
    void cancelledOrFailingFileCommandsChangeNothing() {
        // Cancelled load on the start screen.
        menue("MDateiLaden");
        QVERIFY(w("lblAbout")->isVisible());
        QVERIFY(!fenster->geoAktiv());
        QVERIFY(!w("fra_TF")->isVisible());

        laden(mue28);
        const QString feldVorher = feld("Text_t_0")->text();
        const float sehneVorher = g().TF.t[0];
        laden(dir.filePath("gibtesnicht.GEO"));
        QCOMPARE(plattform->fehlermeldungen.size(), 2);
        QVERIFY(plattform->fehlermeldungen[1].contains("gibtesnicht.GEO"));
        QCOMPARE(feld("Text_t_0")->text(), feldVorher);
        QCOMPARE(g().TF.t[0], sehneVorher);
        laden(dir.path());  // a folder
        QCOMPARE(plattform->fehlermeldungen.size(), 4);

        // Cancelled save writes nothing; a failing save leaves the old file as it was.
        plattform->antwortSpeichern.clear();
        menue("MSaveas");
        QCOMPARE(plattform->fehlermeldungen.size(), 4);
        const QString ziel = dir.filePath("alt.GEO");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        // The model name has a character this save rejects, so the save fails and the old content
        // "alt" stays.
        feld("Text_Modell")->setText(QStringLiteral("Segler ✈"));
        plattform->antwortSpeichern = ziel;
        menue("MSaveas");
        QCOMPARE(plattform->fehlermeldungen.size(), 6);
        QCOMPARE(lesen(ziel), QByteArray("alt"));
        feld("Text_Modell")->setText(QStringLiteral("Segler"));
        // The folder fehlt does not exist, so the save cannot create the file.
        plattform->antwortSpeichern = dir.filePath("fehlt/neu.GEO");
        menue("MSaveas");
        QCOMPARE(plattform->fehlermeldungen.size(), 8);
        // The dialogs start where the last file was, with the name of the file on screen.
        QCOMPARE(plattform->dialogOrdner.last(), dir.filePath(QStringLiteral("MUE28.GEO")));
    }

    // A full disk and a FIFO, met through the menu: a message box with file and reason, and
    // neither the old file nor the geometry on screen changes.
    void fullDiskAndSpecialFiles() {
        // An own directory keeps the listing below free of other tests' files.
        QTemporaryDir ordner;
        laden(mue28);
        const QString ziel = ordner.filePath("voll.GEO");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        plattform->antwortSpeichern = ziel;
        {
            // The size limit is held in its own scope, so it applies only to this save.
            const Dateigrenze platte(100);
            menue("MSaveas");
        }
        QCOMPARE(plattform->fehlermeldungen.size(), 2);
        QVERIFY(plattform->fehlermeldungen[1].contains("voll.GEO"));
        QVERIFY(plattform->fehlermeldungen[1].contains(QStringLiteral("zu groß")));
        QCOMPARE(lesen(ziel), QByteArray("alt"));
        // Only the old file remains: a failed save leaves no further file in the folder.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"voll.GEO"});

        const QString fifo = ordner.filePath("fifo.GEO");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        laden(fifo);  // returns at once
        QCOMPARE(plattform->fehlermeldungen.size(), 4);
        QVERIFY(plattform->fehlermeldungen[3].contains(QStringLiteral("ist keine Datei")));
        // The geometry keeps MUE28's root chord of 250 after the failed load.
        QCOMPARE(g().TF.t[0], 250.f);
        plattform->antwortSpeichern = fifo;
        menue("MSaveas");
        QCOMPARE(plattform->fehlermeldungen.size(), 6);
        QVERIFY(plattform->fehlermeldungen[5].contains(QStringLiteral("ist keine Datei")));
    }

    // Info hides the panels without dropping the geometry; MCls is what clears it.
    void infoWhileAGeometryIsShown() {
        laden(mue28);
        menue("MInfo");
        QVERIFY(!w("fra_TF")->isVisible() && !w("picGrafik")->isVisible() && !w("Bef_Berechnung")->isVisible());
        QVERIFY(w("lblAbout")->isVisible() && w("cmdAbout")->isVisible());
        QVERIFY(fenster->geoAktiv());
        QTest::mouseClick(qobject_cast<QPushButton*>(w("cmdAbout")), Qt::LeftButton);
        QVERIFY(w("lblAbout")->isVisible() && !w("cmdAbout")->isVisible() && !w("fra_TF")->isVisible());
        menue("MCls");
        QVERIFY(!fenster->geoAktiv());
        QVERIFY(!w("lblAbout")->isVisible());
    }

    void displaySwitchesAndPicture() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO"));
        QTest::mouseClick(qobject_cast<QPushButton*>(w("Bef_Berechnung")), Qt::LeftButton);
        QVERIFY(kaestchen("chkErsatz")->isEnabled());
        kaestchen("ChkGrafik")->setChecked(true);
        kaestchen("chkErsatz")->setChecked(true);
        // Once the substitute display is switched on after a calculation, the drawing has two
        // rectangles and one circle.
        int rechtecke = 0, kreise = 0;
        for (const Befehl& b : fenster->bild().befehle()) {
            rechtecke += std::holds_alternative<Rechteck>(b);
            kreise += std::holds_alternative<Kreis>(b);
        }
        QCOMPARE(rechtecke, 2);
        QCOMPARE(kreise, 1);
        QVERIFY(w("Linie_Layout_1")->isVisible());

        // The replay puts the red axis and the red CG marker where the model puts them.
        const QImage bild = w("picGrafik")->grab().toImage();
        const Massstab& m = fenster->bild().massstab();
        // Maps model coordinates to image pixels linearly through the scale's left, right, top and
        // bottom bounds.
        auto pixel = [&](double x, double y) {
            return bild.pixelColor(static_cast<int>((x - m.links) / (m.rechts - m.links) * bild.width()),
                                   static_cast<int>((y - m.oben) / (m.unten - m.oben) * bild.height()));
        };
        // The pixel at x 100 + 200 + the CG result on the row y 50 must be pure red.
        QCOMPARE(pixel(100 + 200 + fenster->rsp(), 50), QColor(255, 0, 0));
        // The wing's tip chord (y 50 + 1000, x 400 to 550) is drawn dark.
        int dunkelste = 3 * 255;
        // Three rows around y 1050 are sampled so a line one pixel off still counts; the darkest
        // colour sum must stay below 400.
        for (double dy : {-2.0, 0.0, 2.0}) {
            const QColor c = pixel(475, 1050 + dy);
            dunkelste = std::min(dunkelste, c.red() + c.green() + c.blue());
        }
        QVERIFY2(dunkelste < 400, qPrintable(QString::number(dunkelste)));
        const QColor achse = pixel(105, 50);
        QVERIFY2(achse.red() > 200 && achse.green() < 120, qPrintable(achse.name()));

        kaestchen("ChkGesAns")->setChecked(true);
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Gesamt);
        // The overall view's scale starts at 0 on the left and extends above 0 at the top.
        QCOMPARE(fenster->bild().massstab().links, 0.0);
        QVERIFY(fenster->bild().massstab().oben < 0);
        kaestchen("ChkGesAns")->setChecked(false);
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Halb);

        // A new load clears the results: no marker, but the fuselage still narrows at the old CG.
        const double alterSchwerpunkt = fenster->rsp();
        laden(mue28);
        // Switching the picture off and on again redraws it from the loaded geometry.
        kaestchen("ChkGrafik")->setChecked(false);
        kaestchen("ChkGrafik")->setChecked(true);
        for (const Befehl& b : fenster->bild().befehle()) QVERIFY(!std::holds_alternative<Kreis>(b));
        // The fuselage sides run from the nose straight back to the old CG, then to the tail end.
        const double X0 = fenster->zeichenlage().X0, Y0 = fenster->zeichenlage().Y0;
        int engstellen = 0;
        for (const Befehl& b : fenster->bild().befehle())
            if (const auto* l = std::get_if<Linie>(&b); l && l->x2 == X0 + g().NA + alterSchwerpunkt) {
                QCOMPARE(std::abs(l->y2 - Y0), g().Dmax / 2);
                ++engstellen;
            }
        // Exactly two such lines, one on each side of the fuselage.
        QCOMPARE(engstellen, 2);
    }
};

// QTEST_MAIN supplies main, creates the application object and runs every private slot as a test.
QTEST_MAIN(EingabeTest)
#include "test_eingabe.moc"
