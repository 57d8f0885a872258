// Readable on every desktop: under a dark palette, as a dark platform theme hands it to every
// program before its first window, every text stands out from its own background by at least
// 3 : 1 (WCAG 2.1 contrast ratio), as under a light one, and the picture is pixel for pixel
// the same under both.
#include "tests/ui/Dunkel.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <cmath>
#include <map>

using namespace cgplan;

namespace {

const QString trapez = QStringLiteral(CGPLAN_EXAMPLES "/Beispiel-Trapez.GEO");

// Relative luminance as WCAG 2.1 defines it. Each channel is scaled to 0..1, linearised, and
// weighted; white gives 1 and black gives 0.
double leuchtdichte(const QColor& c) {
    const auto kanal = [](double v) {
        v /= 255;
        // Below the threshold the curve is linear; above it the power law applies. For example,
        // channel 128 gives 0.502, then ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so a grey of 128 in every channel also has luminance 0.216.
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

// The ratio runs from 1 to 21 and does not depend on argument order. White on black gives (1 +
// 0.05) / (0 + 0.05) = 21.
double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of a control where its text is painted, without frames and indicators.
QRect textplatz(QWidget* w) {
    // For a frame, only the title's rectangle from the style counts, so the frame line does not
    // dilute the colour count.
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    }
    // For option buttons and check boxes, the contents rectangle leaves out the indicator. Without
    // this, the indicator's colours would be counted along with the text's.
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        opt.text = static_cast<QAbstractButton*>(w)->text();
        const bool option = qobject_cast<QRadioButton*>(w);
        return w->style()->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt,
                                          w);
    }
    // Any other control loses 3 px on each side for its border. A 100×20 label becomes a 94×14
    // rectangle at (3, 3).
    return w->rect().adjusted(3, 3, -3, -3);
}

// Returns the text of labels, fields, buttons and frame titles. Any other widget yields an empty
// string, which makes allesLesbar skip it.
QString text(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* f = qobject_cast<QLineEdit*>(w)) return f->text();
    if (auto* k = qobject_cast<QAbstractButton*>(w)) return k->text();
    if (auto* b = qobject_cast<QGroupBox*>(w)) return b->title();
    return {};
}

}  // namespace

class LesbarkeitTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    // Every text a person sees now stands out from its own background by at least 3 : 1.
    void allesLesbar(const QString& zustand, int mindestens = 20) {
        // With CGPLAN_BILDER set, each state's window is saved as a PNG before the checks, so a
        // state that fails still leaves its picture behind.
        if (const QByteArray ordner = qgetenv("CGPLAN_BILDER"); !ordner.isEmpty())
            fenster->grab().save(QDir(QString::fromLocal8Bit(ordner)).filePath(zustand + ".png"));
        // While the picture is shown, controls inside fra_Ergebnis lie beneath it and are not
        // checked.
        const bool bildOben = w("picGrafik")->isVisible();
        int geprueft = 0;
        for (QWidget* k : fenster->findChildren<QWidget*>()) {
            // Hidden, disabled and blank controls are left out and are not counted toward
            // geprueft.
            if (!k->isVisible() || text(k).trimmed().isEmpty() || !k->isEnabled()) continue;
            if (bildOben && w("fra_Ergebnis")->isAncestorOf(k)) continue;  // under the picture
            // Grabs only the text area and counts every pixel colour in it. A zero-sized area
            // gives no colours and is skipped.
            const QImage bild = k->grab(textplatz(k)).toImage();
            std::map<QRgb, int> anzahl;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) ++anzahl[bild.pixel(x, y)];
            if (anzahl.empty()) continue;
            // The colour with the most pixels is taken as the background.
            const QColor grund(std::max_element(anzahl.begin(), anzahl.end(), [](auto& a, auto& b) {
                                   return a.second < b.second;
                               })->first);
            // Starting at 1, the lowest possible ratio, this keeps the best contrast of any colour
            // against the background. Black text on white therefore reaches 21 even if
            // anti-aliased pixels are paler.
            double bester = 1;
            for (const auto& [farbe, n] : anzahl) bester = std::max(bester, kontrast(QColor(farbe), grund));
            QVERIFY2(bester >= 3.0, qPrintable(QStringLiteral("%1: %2 \"%3\" %4 : 1 auf %5")
                                                   .arg(zustand, k->objectName(), text(k).trimmed())
                                                   .arg(bester, 0, 'f', 2)
                                                   .arg(grund.name())));
            ++geprueft;
        }
        // Guards against a state in which almost nothing was visible to check. The default is 20;
        // the start screen expects only 2.
        QVERIFY(geprueft >= mindestens);
    }

    // Goes through four states — empty start, loaded, calculated, and graphics with chkErsatz —
    // checking readability in each. It returns the picture for the comparison between palettes.
    QImage durchrechnen(const QString& zustand) {
        const Person person(fenster);
        allesLesbar(zustand + "_start", 2);  // the start text and its button
        laden(trapez);
        allesLesbar(zustand + "_geladen");
        person.klicken(w("Bef_Berechnung"));
        allesLesbar(zustand + "_ergebnisse");
        person.klicken(w("ChkGrafik"));
        person.klicken(w("chkErsatz"));
        allesLesbar(zustand + "_grafik");
        return w("picGrafik")->grab().toImage();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Empty, because darkAndLightThemesReadAlike must set the palette before the window is built.
    void init() {}
    void cleanup() { fensterAbbauen(); }

    // Every field, option button and check box has a spoken name of its own, built from the
    // captions the window shows; the picture says what it shows.
    void everyControlHasItsOwnSpokenName() {
        QVERIFY(fensterAufbauen());
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        const auto name = [](QWidget* k) { return QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name); };
        const std::pair<const char*, const char*> erwartet[] = {
            {"Text_Modell", "Modellname"},
            {"Text_Gew", "Gewicht (p)"},
            {"Trap_0", "Tragflügel Rechteck"},
            {"HTrap_2", "Höhenleitwerk Doppeltrapez"},
            {"Text_B", "Tragflügel Spannweite"},
            {"Text_BH", "Höhenleitwerk Spannweite"},
            {"Text_s_1", "Tragflügel s-Koordinate Knick 1"},
            {"Text_x_3", "Tragflügel Pfeilung außen"},
            {"Text_t_0", "Tragflügel Flügeltiefe innen"},
            {"Text_t_3", "Tragflügel Flügeltiefe außen"},
            {"Text_sH_1", "Höhenleitwerk s-Koordinate Knick"},
            {"Text_tH_2", "Höhenleitwerk HLW-Tiefe außen"},
            {"Text_lR", "Rumpflänge"},
            {"Text_RH", "Abstand VK TF / VK HLW"},
            {"Text_Stabopt", "Stabilitätsmaß (% tE)"},
            {"Text_F_1", "Fläche Tragflügel dm²"},
            {"Text_F_2", "Fläche HLW dm²"},
            {"Text_RNP_3", "Neutralpunktlage Gesamt mm"},
            {"Text_RNPP_3", "Neutralpunktlage Gesamt %"},
            {"Text_RSP_2", "Mögliche Schwerpunktlage von mm"},
            {"Text_RSP_1", "Mögliche Schwerpunktlage bis mm"},
            {"Text_GzuF", "Flächenbelastung (ohne HLW) p/dm²"},
            {"Text_la_1", "Streckung Tragflügel"},
            {"Text1", "Meldungszeile 1"},
            {"ChkGrafik", "Grafikdarstellung"},
        };
        for (const auto& [objekt, soll] : erwartet) QCOMPARE(name(w(objekt)), QString::fromUtf8(soll));
        QStringList namen;
        // Every field and every button under Form except push buttons must have a non-empty name
        // that no other control shares. A duplicate fails with the object's name and the repeated
        // text.
        for (QWidget* k : w("Form")->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(k) || qobject_cast<QAbstractButton*>(k)) {
                if (qobject_cast<QPushButton*>(k)) continue;
                QVERIFY2(!name(k).isEmpty(), qPrintable(k->objectName()));
                QVERIFY2(!namen.contains(name(k)), qPrintable(k->objectName() + ": " + name(k)));
                namen << name(k);
            }
        QVERIFY(namen.size() > 60);

        person.klicken(w("Bef_Berechnung"));
        person.klicken(w("ChkGrafik"));
        // The picture's description is read after calculating and switching the graphics on, since
        // it quotes the calculated CG.
        const QString beschreibung =
            QAccessible::queryAccessibleInterface(w("picGrafik"))->text(QAccessible::Description);
        // The calculated CG, then the first-flight CG and the aft limit beside it.
        QVERIFY2(
            beschreibung.startsWith(QStringLiteral("Halbansicht von Tragflügel und Höhenleitwerk, Schwerpunkt %1 mm "
                                                   "hinter der Vorderkante der Flügelwurzel, Erstflug-Schwerpunkt ")
                                        .arg(std::lround(fenster->rsp()))),
            qPrintable(beschreibung));
        // The whole-view check box changes the description's opening words.
        person.klicken(w("ChkGesAns"));
        QVERIFY(QAccessible::queryAccessibleInterface(w("picGrafik"))
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Gesamtansicht")));
    }

    void darkAndLightThemesReadAlike() {
        // The light palette is saved before the dark one is installed, so it can be restored for
        // the second run.
        const QPalette hell = QApplication::palette();
        // The palette is set before the window exists, so the window starts out dark rather than
        // being switched later.
        QApplication::setPalette(dunkel());
        QVERIFY(fensterAufbauen());
        const QImage bildDunkel = durchrechnen("dunkel");
        fensterAbbauen();
        QApplication::setPalette(hell);
        QVERIFY(fensterNeu());
        const QImage bildHell = durchrechnen("hell");
        // The picture is a drawing: the desktop's colours do not reach it.
        QCOMPARE(bildDunkel, bildHell);
    }
};

QTEST_MAIN(LesbarkeitTest)
#include "test_lesbarkeit.moc"
