// The window as a person meets it: clicks and keys through the window, every control
// reachable in every state, texts that fit their boxes, layout changes that leave the data alone.
#include "adapter/Sprache.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace cgplan;

namespace {

const QString beispiele = QStringLiteral(CGPLAN_EXAMPLES "/");

bool schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The text a control shows in one line, and the room its box gives that text.
struct Textplatz {
    QString text;
    QRect platz;
};

std::optional<Textplatz> textplatz(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return Textplatz{l->text(), l->contentsRect()};
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(f);
        opt.lineWidth = f->hasFrame() ? f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, f) : 0;
        // Qt keeps two pixels left and right and one above and below inside the frame.
        QRect r = f->style()->subElementRect(QStyle::SE_LineEditContents, &opt, f).adjusted(2, 1, -2, -1);
        return Textplatz{f->text(), r};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement teil = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(b)) teil = QStyle::SE_CheckBoxContents;
        if (qobject_cast<QRadioButton*>(b)) teil = QStyle::SE_RadioButtonContents;
        return Textplatz{b->text().remove('&'), b->style()->subElementRect(teil, &opt, b)};
    }
    return std::nullopt;
}

}  // namespace

class BedienungTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    std::unique_ptr<Person> person;
    QTemporaryDir dir;

    // Every shown control a person clicks, types into or tabs to.
    QList<QWidget*> bedienbare() {
        QList<QWidget*> liste;
        for (QWidget* k : fenster->centralWidget()->findChildren<QWidget*>())
            if (k->isVisible() && (qobject_cast<QLineEdit*>(k) || qobject_cast<QAbstractButton*>(k))) liste << k;
        return liste;
    }

    // Nothing lies over a control a person can see, and no shown text is cut off.
    void zustandPruefen(const QString& zustand) {
        if (const QByteArray ordner = qgetenv("CGPLAN_BILDER"); !ordner.isEmpty())
            fenster->grab().save(QDir(QString::fromLocal8Bit(ordner)).filePath(zustand + ".png"));
        const bool bildUeberErgebnissen = w("picGrafik")->isVisible();
        for (QWidget* k : bedienbare()) {
            if (bildUeberErgebnissen && w("fra_Ergebnis")->isAncestorOf(k)) continue;
            QVERIFY2(person->getroffen(k) == k,
                     qPrintable(zustand + ": " + k->objectName() + " liegt unter " +
                                (person->getroffen(k) ? person->getroffen(k)->objectName() : QString("nichts"))));
        }
        for (QWidget* k : fenster->centralWidget()->findChildren<QWidget*>()) {
            if (!k->isVisible() || (bildUeberErgebnissen && w("fra_Ergebnis")->isAncestorOf(k))) continue;
            const std::optional<Textplatz> t = textplatz(k);
            // The model name is free text of any length; its field scrolls like any other.
            if (!t || t->text.isEmpty() || k == w("Text_Modell")) continue;
            // A label that wraps its words needs their height at its width.
            const auto* umbruch = qobject_cast<QLabel*>(k);
            const QSize noetig =
                umbruch && umbruch->wordWrap()
                    ? k->fontMetrics()
                          .boundingRect(QRect(0, 0, t->platz.width(), 100000), Qt::TextWordWrap, t->text)
                          .size()
                    : k->fontMetrics().size(0, t->text);
            QVERIFY2(noetig.width() <= t->platz.width() && noetig.height() <= t->platz.height(),
                     qPrintable(QStringLiteral("%1: %2 \"%3\" braucht %4x%5, hat %6x%7")
                                    .arg(zustand, k->objectName(), t->text)
                                    .arg(noetig.width())
                                    .arg(noetig.height())
                                    .arg(t->platz.width())
                                    .arg(t->platz.height())));
        }
    }

private slots:
    // CGPLAN_TESTSPRACHE=en: the same person in English, where captions have other lengths.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        if (qgetenv("CGPLAN_TESTSPRACHE") == "en") SpracheSetzen(Sprache::Englisch);
    }

    void init() {
        QVERIFY(fensterAufbauen());
        person = std::make_unique<Person>(fenster);
    }

    void cleanup() {
        person.reset();
        fensterAbbauen();
    }

    void mainRoadByMouse() {
        laden(beispiele + "Beispiel-Trapez.GEO");
        QVERIFY(w("picGrafik")->isVisible());
        person->klicken(w("ChkGrafik"));  // the drawing off: the empty results frame shows
        QVERIFY(!kaestchen("ChkGrafik")->isChecked());
        QVERIFY(!w("picGrafik")->isVisible());
        person->klicken(w("ChkGrafik"));
        QVERIFY(w("picGrafik")->isVisible());

        person->klicken(w("Bef_Berechnung"));
        QVERIFY(w("fra_Ergebnis")->isVisible() && !w("picGrafik")->isVisible());
        QCOMPARE(feld("Text_RNP_3")->text(), QStringLiteral("    159"));
        person->klicken(w("ChkGrafik"));
        QVERIFY(kaestchen("ChkGrafik")->isChecked());
        QVERIFY(w("picGrafik")->isVisible());
        person->klicken(w("ChkGrafik"));
        QVERIFY(!w("picGrafik")->isVisible());
        QVERIFY(w("fra_Ergebnis")->isVisible());

        person->klicken(w("ChkGrafik"));
        person->klicken(w("ChkGesAns"));
        QCOMPARE(fenster->ansichtsmodus(), Ansicht::Gesamt);
        auto rechtecke = [this] {
            int n = 0;
            for (const Befehl& b : fenster->bild().befehle()) n += std::holds_alternative<Rechteck>(b);
            return n;
        };
        QCOMPARE(rechtecke(), 0);
        person->klicken(w("chkErsatz"));
        QVERIFY(kaestchen("chkErsatz")->isChecked());
        QVERIFY(rechtecke() > 0);  // the equivalent rectangles
    }

    // Every state of the window: what a person sees can be clicked, and every text fits.
    void everyStateReachableAndReadable() {
        zustandPruefen("start");
        person->klicken(w("cmdAbout"));
        zustandPruefen("starttext");
        menue("MGeoEditor");
        zustandPruefen("neueingabe");
        // The start text goes as a whole: no piece of it between the panels.
        QVERIFY(!w("lblAbout")->isVisible());
        for (int tf = 0; tf < 4; ++tf)
            for (int hlw = 0; hlw < 3; ++hlw) {
                person->klicken(option(QStringLiteral("Trap_%1").arg(tf)));
                person->klicken(option(QStringLiteral("HTrap_%1").arg(hlw)));
                QVERIFY(option(QStringLiteral("Trap_%1").arg(tf))->isChecked());
                zustandPruefen(QStringLiteral("typen_%1_%2").arg(tf).arg(hlw));
            }
        laden(beispiele + "Dreifach-Doppel.GEO");
        zustandPruefen("geladen");
        person->klicken(w("Bef_Berechnung"));
        zustandPruefen("ergebnisse");
        person->klicken(w("ChkGrafik"));
        zustandPruefen("grafik");
        person->klicken(w("chkErsatz"));
        person->klicken(w("ChkGesAns"));
        zustandPruefen("gesamtansicht");
        person->klicken(w("ChkGrafik"));
        zustandPruefen("ergebnisse_wieder");
        // The CG to fly in several lines, every one readable: a biplane's, a canard's.
        for (const char* beispiel : {"Doppeldecker.GEO", "Ente.GEO"}) {
            laden(beispiele + beispiel);
            person->klicken(w("Bef_Berechnung"));
            zustandPruefen(QStringLiteral("empfehlung_%1").arg(QString::fromLatin1(beispiel).section('.', 0, 0)));
        }
        // The longest stop message: a tail kink beyond the tail's tip, from a file.
        QTemporaryDir ordner;
        QFile beispiel(beispiele + "Dreifach-Doppel.GEO");
        QVERIFY(beispiel.open(QIODevice::ReadOnly));
        QByteArray bytes = beispiel.readAll();
        QVERIFY(bytes.contains("HLW-Knick-Halbspannweite, 200 "));
        bytes.replace("HLW-Knick-Halbspannweite, 200 ", "HLW-Knick-Halbspannweite, 500 ");
        QFile datei(ordner.filePath("knick.GEO"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
        datei.close();
        laden(datei.fileName());
        person->klicken(w("Bef_Berechnung"));
        QCOMPARE(feld("Text1")->text(), AktuelleSprache() == Sprache::Englisch
                                            ? QStringLiteral("  ERROR : Tail: s kink > half span ! ")
                                            : QStringLiteral("  FEHLER : HLW: s Knick > halbe Spannweite ! "));
        zustandPruefen("abbruch");
        menue("MInfo");
        zustandPruefen("info");
        menue("MCls");
        zustandPruefen("leer");
    }

    void clickingTheSelectedTypeRestoresTheRecord() {
        laden(beispiele + "Doppeltrapez.GEO");
        QVERIFY(option("Trap_2")->isChecked());
        const QString knick = feld("Text_s_1")->text();
        // A new span, left backwards (Tab would pass through the kink and store what it shows):
        // it pulls the kink back on screen only.
        person->klicken(feld("Text_B"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("200");
        person->taste(Qt::Key_Backtab);
        QCOMPARE(feld("Text_s_1")->text(), QStringLiteral("100.0"));
        QCOMPARE(g().TF.B, 200.f);
        person->klicken(option("Trap_2"));
        QCOMPARE(feld("Text_s_1")->text(), knick);
        QCOMPARE(feld("Text_s_2")->text(), QStringLiteral("100.0"));
        // The arrow keys move the choice within the group and lay the panel out.
        person->taste(Qt::Key_Down);
        QVERIFY(option("Trap_3")->isChecked());
        QCOMPARE(g().TF.Typ, Trapeztyp::Dreifachtrapez);
        QVERIFY(feld("Text_s_3")->isVisible());
    }

    void readOnlyFieldsKeepTheirText() {
        laden(beispiele + "MUE28.GEO");
        QLineEdit* spitze = feld("Text_s_1");
        const QString vorher = spitze->text();
        person->klicken(spitze);
        QVERIFY(spitze->hasFocus());
        person->taste(Qt::Key_Home);
        person->taste(Qt::Key_Delete);
        person->taste(Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(spitze->selectedText(), vorher);  // selecting still works
        person->taste(Qt::Key_X, Qt::ControlModifier);
        person->taste(Qt::Key_Delete);
        QCOMPARE(spitze->text(), vorher);
        QCOMPARE(plattform->pieptoene, 3);  // each refused key beeps, the cursor keys do not

        // The context menu offers copying only.
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(4, 4), spitze->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(spitze, &ereignis);
        auto* kontext = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(kontext);
        for (QAction* a : kontext->actions()) {
            if (a->objectName() == "edit-cut" || a->objectName() == "edit-delete" || a->objectName() == "edit-paste") {
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
                a->trigger();
            }
        }
        kontext->close();
        QCOMPARE(spitze->text(), vorher);

        // Leaving stores nothing new: the tip's s is never taken from the field.
        person->taste(Qt::Key_Tab);
        QCOMPARE(g().TF.s[2], 1000.f);
        // An ordinary field still takes Delete.
        person->klicken(feld("Text_t_0"));
        person->taste(Qt::Key_End);
        person->taste(Qt::Key_Backspace);
        person->taste(Qt::Key_Home);
        person->taste(Qt::Key_Delete);
        QCOMPARE(feld("Text_t_0")->text(), QStringLiteral("50."));
        QCOMPARE(plattform->pieptoene, 3);
    }

    // GIVEN a triple-trapezoid wing with the focus in the second kink's chord
    // WHEN a single-trapezoid file is loaded, which hides that field
    // THEN the record is exactly the file's, and saving gives the file back byte for byte.
    void layoutChangesNeverStoreAField() {
        QByteArray bytes = lesen(beispiele + "MUE28.GEO");
        QVERIFY(
            bytes.contains("au\xDF"
                           "en, 180 \r\n"));
        bytes.replace(
            "au\xDF"
            "en, 180 \r\n",
            "au\xDF"
            "en, 180.25 \r\n");
        const QString datei = dir.filePath("krumm.GEO");
        QVERIFY(schreiben(datei, bytes));

        laden(beispiele + "Dreifach-Doppel.GEO");
        person->klicken(feld("Text_t_2"));
        QVERIFY(feld("Text_t_2")->hasFocus());
        laden(datei);
        QCOMPARE(g().TF.t[1], 180.25f);
        QCOMPARE(g().TF.t[2], 180.25f);
        QVERIFY(!feld("Text_t_2")->isVisible());
        plattform->antwortSpeichern = dir.filePath("zurueck.GEO");
        menue("MSaveas");
        QCOMPARE(lesen(dir.filePath("zurueck.GEO")), bytes);

        // Neither does clearing the screen or the info text, or a field that merely had the focus.
        for (const char* befehl : {"MCls", "MInfo", "MGeoEditor"}) {
            laden(datei);
            person->klicken(feld("Text_t_1"));
            menue(befehl);
            QCOMPARE(g().TF.t[1], befehl == QLatin1String("MGeoEditor") ? 0.f : 180.25f);
        }
        // A field the user typed into is stored before the screen goes.
        laden(datei);
        person->klicken(feld("Text_t_0"));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("222");
        menue("MCls");
        QCOMPARE(g().TF.t[0], 222.f);
    }

    // Load, edit and calculate with the keyboard alone; the file dialog answers through the seam.
    void keyboardRoad() {
        plattform->antwortOeffnen = beispiele + "Beispiel-Trapez.GEO";
        person->menue(Qt::Key_D, Qt::Key_L);
        QVERIFY(fenster->geoAktiv());
        QCOMPARE(plattform->dialogTitel, QStringList{"Geometrie laden"});

        // The focus starts in the first field; Tab walks name, weight, wing, tail, fuselage, then
        // the button, past the fields that take no input.
        QVERIFY(feld("Text_Modell")->hasFocus());
        QStringList weg = {QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 40 && !w("Bef_Berechnung")->hasFocus(); ++i) {
            person->taste(Qt::Key_Tab);
            weg << QApplication::focusWidget()->objectName();
        }
        const QStringList soll = {"Text_Modell", "Text_Gew",  "Trap_1",  "Text_B",    "Text_x_1",     "Text_t_0",
                                  "Text_t_1",    "HTrap_1",   "Text_BH", "Text_xH_1", "Text_tH_0",    "Text_tH_1",
                                  "Text_lR",     "Text_Dmax", "Text_NA", "Text_RH",   "Text_Stabopt", "Bef_Berechnung"};
        QCOMPARE(weg, soll);

        // Back to the root chord, a new value, on to the button and Enter.
        QStringList zurueck;
        while (zurueck.size() < 40 && !feld("Text_t_0")->hasFocus()) {
            person->taste(Qt::Key_Backtab);
            zurueck.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(zurueck, soll.mid(soll.indexOf("Text_t_0"), zurueck.size()));
        person->taste(Qt::Key_A, Qt::ControlModifier);
        person->tippen("300");
        while (!w("Bef_Berechnung")->hasFocus()) person->taste(Qt::Key_Tab);
        QCOMPARE(g().TF.t[0], 300.f);
        person->taste(Qt::Key_Return);
        QVERIFY(w("fra_Ergebnis")->isVisible());
        QCOMPARE(feld("Text_F_1")->text(), QStringLiteral("45.00"));
        // Space runs it as well.
        feld("Text_F_1")->clear();
        person->taste(Qt::Key_Space);
        QCOMPARE(feld("Text_F_1")->text(), QStringLiteral("45.00"));
    }
};

QTEST_MAIN(BedienungTest)
#include "test_bedienung.moc"
