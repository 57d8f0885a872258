// "E&xtras → &Einheiten": the window in inches and ounces. The fields take what builders type,
// the record and the file keep exact millimetres and grams, switching changes no stored value,
// and the grid, its units, the captions and the CG line follow the choice.
#include "adapter/Einheitenwahl.h"
#include "adapter/Einstellungen.h"
#include "model/GeoDatei.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace cgplan;

class EinheitenTest : public QObject, public Fensterzugriff {
    Q_OBJECT

    QTemporaryDir dir;

    QByteArray datensatz() const { return QByteArray::fromStdString(GeoSchreiben(g(), "").bytes); }
    QString text(const char* name) const { return feld(QString::fromLatin1(name))->text(); }
    void sprache(const char* aktion) const {
        menue(aktion);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QString beschriftung(const char* name) const {
        return fenster->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

private slots:
    void init() {
        // Results with the point; a language switch takes the user's locale again.
        QLocale::setDefault(QLocale::c());
        QVERIFY(fensterAufbauen());
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
    }
    void cleanup() {
        plattform->antwortFrage = Plattform::Antwort::Verwerfen;
        fensterAbbauen();
        EinheitSetzen(Einheit::Millimeter);
    }

    // Chosen through the menu's keys, the fields show inches and ounces at once, the captions
    // say so, and the choice is kept for the next start.
    void menuSwitchesEveryFieldAndCaption() {
        const Person person(fenster);
        person.menue(Qt::Key_X, Qt::Key_E);
        QWidget* untermenue = QApplication::activePopupWidget();
        QVERIFY(untermenue);
        QTest::keyClick(untermenue, Qt::Key_Z);
        QCOMPARE(AktuelleEinheit(), Einheit::Zoll);
        QVERIFY(fenster->findChild<QAction*>("MZoll")->isChecked());
        QVERIFY(!fenster->findChild<QAction*>("MMillimeter")->isChecked());
        QCOMPARE(Einstellungen()->value("Einheiten").toString(), QStringLiteral("in"));
        QCOMPARE(text("Text_B"), QStringLiteral("78.74"));      // 2000 mm
        QCOMPARE(text("Text_t_0"), QStringLiteral("9.84"));     // 250 mm
        QCOMPARE(text("Text_Stabopt"), QStringLiteral("8.0"));  // per cent stays
        QCOMPARE(text("Text_Gew"), QStringLiteral("52.91"));    // 1500 g
        QCOMPARE(fenster->findChild<QGroupBox*>("fra_TF")->title(), QStringLiteral("Tragflügel (Werte in Zoll)"));
        QCOMPARE(beschriftung("Bez_Gewicht"), QStringLiteral(" Gewicht (oz)"));
        QCOMPARE(feld("Text_Gew")->accessibleName(), QStringLiteral("Gewicht (oz)"));

        menue("MMillimeter");
        QCOMPARE(text("Text_B"), QStringLiteral("2000.0"));
        QCOMPARE(text("Text_Gew"), QStringLiteral("1500.00"));
        QCOMPARE(fenster->findChild<QGroupBox*>("fra_TF")->title(), QStringLiteral("Tragflügel (Werte in mm)"));
        QCOMPARE(Einstellungen()->value("Einheiten").toString(), QStringLiteral("mm"));
    }

    // Every item of the Extras menu keeps an access key of its own, in both languages: a shared
    // one would only move the highlight.
    void extrasAccessKeysStayUnique() {
        for (const char* aktion : {"MEnglish", "MDeutsch"}) {
            sprache(aktion);
            QSet<QChar> tasten;
            for (const QAction* a : fenster->findChild<QMenu*>("ExtrasTeil")->actions()) {
                const qsizetype i = a->text().indexOf('&');
                if (a->isSeparator() || i < 0) continue;
                const QChar taste = a->text().at(i + 1).toLower();
                QVERIFY2(!tasten.contains(taste), qPrintable(a->text()));
                tasten.insert(taste);
            }
            QVERIFY(tasten.size() >= 12);
        }
    }

    // Typed in inches, fractions and foreign units, saved: the file holds the exact millimetres
    // and grams; loaded again it shows the inches.
    void typedInInchesSavedInMillimetres() {
        menue("MZoll");
        const Person person(fenster);
        person.ausfuellen(feld("Text_B"), QStringLiteral("90"));
        QCOMPARE(g().TF.B, 2286.0f);
        person.ausfuellen(feld("Text_t_0"), QStringLiteral("3 1/2"));
        QCOMPARE(text("Text_t_0"), QStringLiteral("3.50"));
        QCOMPARE(g().TF.t[Innen], 88.9f);
        person.ausfuellen(feld("Text_lR"), QStringLiteral("1100mm"));
        QCOMPARE(g().lR, 1100.0);
        QCOMPARE(text("Text_lR"), QStringLiteral("43.31"));
        person.ausfuellen(feld("Text_NA"), QString::fromUtf8("9\xC2\xBD"));
        QCOMPARE(g().NA, 241.3);
        person.ausfuellen(feld("Text_Gew"), QStringLiteral("3lb"));
        QCOMPARE(g().Gew, 3 * GrammJePfund);
        QCOMPARE(text("Text_Gew"), QStringLiteral("48.00"));
        // A typing mistake stays as typed and is marked, in inches as in millimetres.
        person.ausfuellen(feld("Text_Dmax"), QStringLiteral("3 1/"));
        QCOMPARE(text("Text_Dmax"), QStringLiteral("3 1/"));
        QVERIFY(!feld("Text_Dmax")->toolTip().isEmpty());
        person.ausfuellen(feld("Text_Dmax"), QStringLiteral("3.2"));
        QCOMPARE(g().Dmax, 81.28);

        plattform->antwortSpeichern = dir.filePath(QStringLiteral("zoll.GEO"));
        menue("MSaveas");
        const QByteArray datei = lesen(dir.filePath(QStringLiteral("zoll.GEO")));
        for (const char* zeile : {"Spannweite , 2286\r", "innen, 88.9 \r", "Vordere Rumpfl\xe4nge, 241.3 \r",
                                  "Gewicht, 1360.77711 \r", "Rumpfbreite, 81.28 \r"})
            QVERIFY2(datei.contains(zeile), datei.constData());

        laden(dir.filePath(QStringLiteral("zoll.GEO")));
        QCOMPARE(text("Text_B"), QStringLiteral("90.00"));
        QCOMPARE(text("Text_t_0"), QStringLiteral("3.50"));
        menue("MMillimeter");
        QCOMPARE(text("Text_B"), QStringLiteral("2286.0"));
        // In millimetres a written unit is honoured too.
        person.ausfuellen(feld("Text_B"), QStringLiteral("80in"));
        QCOMPARE(text("Text_B"), QStringLiteral("2032"));
        QCOMPARE(g().TF.B, 2032.0f);
    }

    // Values no inch shows exactly (a file's 2286.35 mm shows as 90.01 in) survive a thousand
    // switches and a walk through every field, typed in nowhere.
    void noDriftOverAThousandSwitches() {
        g().TF.B = 2286.35f;
        g().lR = 1100.123;
        g().Gew = 1500.7;
        menue("MZoll");
        menue("MMillimeter");
        const QByteArray vorher = datensatz();
        const Person person(fenster);
        for (int i = 0; i < 1000; ++i) menue(i % 2 ? "MMillimeter" : "MZoll");
        QCOMPARE(AktuelleEinheit(), Einheit::Millimeter);
        QCOMPARE(datensatz(), vorher);
        menue("MZoll");
        person.klicken(feld("Text_Gew"));
        for (int i = 0; i < 40; ++i) person.taste(Qt::Key_Tab);
        person.klicken(feld("Text_B"));
        person.taste(Qt::Key_Tab);
        QCOMPARE(datensatz(), vorher);
        QCOMPARE(g().TF.B, 2286.35f);
        QCOMPARE(g().lR, 1100.123);
    }

    // A side dialog taken over unchanged in inches changes nothing, though its fields show inches:
    // the second wing, the fuselage height, the tail's height, each with values no inch shows
    // exactly. A typed value is read in inches.
    void dialogsTakenOverUnchangedChangeNothing() {
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Doppeldecker.GEO"));
        g().ZweiterFluegel->dx = 61.37;
        g().ZweiterFluegel->G.t[Innen] = 201.3f;
        g().Rumpfhoehe = 83.33;
        g().LW.Hoehe = 12.345;
        menue("MZoll");
        const QByteArray vorher = datensatz();
        for (const char* name : {"MFluegelanordnung", "MRumpf", "MLeitwerksform"}) {
            menue(name);
            QDialog* dialog = nullptr;
            for (QDialog* d : fenster->findChildren<QDialog*>())
                if (d->isVisible()) dialog = d;
            QVERIFY2(dialog, name);
            auto* uebernehmen = dialog->findChild<QPushButton*>("Uebernehmen");
            QVERIFY2(uebernehmen && uebernehmen->isEnabled(), name);
            uebernehmen->click();
            QCOMPARE(datensatz(), vorher);
            dialog->close();
        }
        auto* anordnung = fenster->findChild<QDialog*>("Anordnungsdialog");
        auto* dx = anordnung->findChildren<QLineEdit*>().first();
        for (QLineEdit* f : anordnung->findChildren<QLineEdit*>())
            if (f->text() == QStringLiteral("2.41614")) dx = f;  // 61.37 mm, kept exactly behind the text
        QCOMPARE(dx->text(), QStringLiteral("2.41614"));
        menue("MFluegelanordnung");
        dx->setText(QStringLiteral("2 1/2"));
        anordnung->findChild<QPushButton*>("Uebernehmen")->click();
        QCOMPARE(g().ZweiterFluegel->dx, 63.5);
    }

    // Every example calculated in inches: no word, spoken name or description in the window still
    // says millimetres, grams or square decimetres.
    void noMillimetreLeftInTheWindow() {
        const QRegularExpression alt(QStringLiteral("\\bmm\\b|dm²|\\(p\\)|\\bg\\b"));
        menue("MZoll");
        for (const QString& name : QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"})) {
            laden(QDir(QStringLiteral(CGPLAN_EXAMPLES)).filePath(name));
            fenster->findChild<QPushButton*>("Bef_Berechnung")->click();
            // The grid first, then the picture with its marks and spoken description.
            for (int bild = 0; bild < 2; ++bild) {
                if (bild) kaestchen("ChkGrafik")->click();
                for (QWidget* w : fenster->findChildren<QWidget*>()) {
                    if (!w->isVisible()) continue;
                    QStringList texte{w->accessibleName(), w->accessibleDescription(), w->toolTip()};
                    if (auto* l = qobject_cast<QLabel*>(w)) texte << l->text();
                    if (auto* f = qobject_cast<QLineEdit*>(w)) texte << f->text();
                    if (auto* r = qobject_cast<QGroupBox*>(w)) texte << r->title();
                    for (const QString& t : texte)
                        QVERIFY2(!t.contains(alt), qPrintable(name + ": " + w->objectName() + ": " + t));
                }
            }
            QVERIFY(w("picGrafik")->isVisible());
        }
    }

    // The grid in inches (a decimal more), square inches and oz/ft²; the CG line in inches.
    void resultsInInches() {
        menue("MZoll");
        const Person person(fenster);
        person.klicken(w("Bef_Berechnung"));
        QCOMPARE(text("Text_be_1"), QStringLiteral("   78.1"));  // 1982.4 mm
        QCOMPARE(text("Text_RSP_1"), QStringLiteral("4.01"));    // 102 mm, a CG with two decimals
        QCOMPARE(text("Text_F_1"), QStringLiteral("666.5"));     // 43 dm²
        QCOMPARE(feld("Text_F_1")->toolTip(), QStringLiteral("4.63 ft²"));
        QCOMPARE(text("Text_GzuF"), QStringLiteral("11.4"));  // 35 g/dm²
        QCOMPARE(text("Text_Stab_1"), QStringLiteral("8"));
        QCOMPARE(beschriftung("Einheit_be"), QStringLiteral("in"));
        QCOMPARE(beschriftung("Einheit_F"), QStringLiteral("in²"));
        QCOMPARE(beschriftung("Einheit_GzuF"), QStringLiteral("oz/ft²"));
        QVERIFY2(text("Text1").endsWith(QStringLiteral(":      4.01 in")), qPrintable(text("Text1")));
        QVERIFY(feld("Text_be_1")->accessibleName().endsWith(QStringLiteral(" in")));
        bild(fenster, QStringLiteral("einheiten_zoll"));
        sprache("MEnglish");
        bild(fenster, QStringLiteral("einheiten_zoll_englisch"));
        QCOMPARE(fenster->findChild<QGroupBox*>("fra_TF")->title(), QStringLiteral("Wing (values in inches)"));
        sprache("MDeutsch");
        menue("MMillimeter");
        QCOMPARE(text("Text_be_1"), QStringLiteral("   1982"));
        QVERIFY(feld("Text_F_1")->toolTip().isEmpty());
        QCOMPARE(beschriftung("Einheit_be"), QStringLiteral("mm"));
        QVERIFY(text("Text1").endsWith(QStringLiteral(":      102 mm")));
    }
};

QTEST_MAIN(EinheitenTest)
#include "test_einheiten.moc"
