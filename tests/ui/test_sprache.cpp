// The program's languages: the toolkit's own dialogs in German, the choice of language from the
// environment, and the running window switched to English and back as a person does it.
#include "adapter/Einstellungen.h"
#include "adapter/Sprache.h"
#include "tests/ui/Fensterzugriff.h"
#include "tests/ui/Person.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <map>

using namespace cgplan;

namespace {

// Every text the window shows or says, by the control it belongs to: captions, button and
// option texts, frame titles, the message lines, menus, spoken names, the window title.
std::map<QString, QString> texteDes(QMainWindow* fenster) {
    // Keys are object names, and a later cast overwrites an earlier one under the same key. Hidden
    // widgets are skipped, so which keys exist depends on which dialogs are open.
    std::map<QString, QString> texte;
    texte["titel"] = fenster->windowTitle();
    for (QWidget* k : fenster->findChildren<QWidget*>()) {
        if (!k->isVisible()) continue;
        const QString name = k->objectName();
        if (auto* l = qobject_cast<QLabel*>(k)) texte[name] = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(k)) texte[name] = b->text();
        if (auto* r = qobject_cast<QGroupBox*>(k)) texte[name] = r->title();
        // The two message lines are line edits, so their texts are read through that cast.
        if (name == QLatin1String("Text1") || name == QLatin1String("Text2"))
            texte[name] = qobject_cast<QLineEdit*>(k)->text();
        // Spoken names and dialog titles get suffixed keys so they do not overwrite the caption
        // under the plain name.
        if (!k->accessibleName().isEmpty()) texte[name + "/sprechname"] = k->accessibleName();
        if (qobject_cast<QDialog*>(k)) texte[name + "/titel"] = k->windowTitle();
    }
    // Only actions with both a text and an object name are recorded. Menus are recorded by object
    // name with their title.
    for (QAction* a : fenster->menuBar()->findChildren<QAction*>())
        if (!a->text().isEmpty() && !a->objectName().isEmpty()) texte[a->objectName()] = a->text();
    for (QMenu* m : fenster->menuBar()->findChildren<QMenu*>()) texte[m->objectName()] = m->title();
    return texte;
}

}  // namespace

class SpracheTest : public QObject, public Fensterzugriff {
    Q_OBJECT

private slots:
    void cleanup() {
        fensterAbbauen();
        // Runs even after a failed check, so the next test always starts in German.
        SpracheSetzen(Sprache::Deutsch);
    }

    // The file dialog's buttons and the overwrite question's answers.
    void toolkitDialogsAreGerman() {
        SpracheSetzen(Sprache::Deutsch);
        QVERIFY(QtDeutschGeladen());
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
        QFileDialog datei(nullptr, QStringLiteral("Geometrie laden"));
        // The toolkit's own dialog is forced so that its buttons are widgets that findChildren can
        // search.
        datei.setOption(QFileDialog::DontUseNativeDialog);
        bool abbrechen = false;
        for (const QPushButton* k : datei.findChildren<QPushButton*>())
            abbrechen = abbrechen || k->text() == QStringLiteral("Abbrechen");
        QVERIFY(abbrechen);
        QMessageBox frage(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(frage.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        // In English the toolkit speaks English again.
        SpracheSetzen(Sprache::Englisch);
        QVERIFY(!QtDeutschGeladen());
        QDialogButtonBox englisch(QDialogButtonBox::Cancel);
        QCOMPARE(englisch.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    // An empty value means the variable is unset. C and POSIX choose German; LC_ALL wins over
    // LANG; LANGUAGE's first entry wins over both, but not when LC_ALL is POSIX.
    void languageFromEnvironment_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("englisch");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << false;
        QTest::newRow("POSIX, LANGUAGE ignored") << QByteArray("en") << QByteArray("POSIX") << QByteArray() << false;
        QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
        QTest::newRow("German") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
        QTest::newRow("Swiss German") << QByteArray() << QByteArray() << QByteArray("de_CH.UTF-8") << false;
        QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << true;
        QTest::newRow("French is English") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << true;
        QTest::newRow("LC_ALL before LANG")
            << QByteArray() << QByteArray("de_AT.UTF-8") << QByteArray("en_GB.UTF-8") << false;
        QTest::newRow("LANGUAGE before both")
            << QByteArray("en_GB:de") << QByteArray() << QByteArray("de_DE.UTF-8") << true;
        QTest::newRow("LANGUAGE German") << QByteArray("de:en") << QByteArray() << QByteArray("en_US.UTF-8") << false;
    }
    void languageFromEnvironment() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lang);
        QFETCH(bool, englisch);
        const auto setzen = [](const char* name, const QByteArray& wert) {
            if (wert.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, wert);
        };
        setzen("LANGUAGE", language);
        setzen("LC_ALL", lcAll);
        // LC_MESSAGES is always cleared, so the value on the machine running the tests cannot
        // affect any row.
        setzen("LC_MESSAGES", {});
        setzen("LANG", lang);
        QCOMPARE(SpracheDerUmgebung() == Sprache::Englisch, englisch);
    }

    // A field's mark speaks the window's language after a switch too.
    void aMarkFollowsTheLanguage() {
        SpracheSetzen(Sprache::Deutsch);
        QVERIFY(fensterAufbauen());
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/MUE28.GEO"));
        person.ausfuellen(feld("Text_t_0"), "abc");
        QCOMPARE(feld("Text_t_0")->toolTip(), QStringLiteral("»abc« ist keine Zahl"));
        SpracheSetzen(Sprache::Englisch);
        // Delivers the posted language-change events at once, so the tooltip is updated before the
        // comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(feld("Text_t_0")->toolTip(), QStringLiteral("“abc” is not a number"));
        SpracheSetzen(Sprache::Deutsch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(feld("Text_t_0")->toolTip(), QStringLiteral("»abc« ist keine Zahl"));
    }

    // A calculated model with every dialog of "Extras" open, switched to English through the
    // menu and back: every text changes, the typed values stay, German comes back byte for byte.
    void windowSwitchesAndComesBack() {
        SpracheSetzen(Sprache::Deutsch);
        QVERIFY(fensterAufbauen());
        const Person person(fenster);
        laden(QStringLiteral(CGPLAN_EXAMPLES "/Dreifach-Doppel.GEO"));
        person.klicken(w("Bef_Berechnung"));
        // Every dialog of Extras is opened, so its texts are included in both maps.
        for (const char* dialog : {"MWirbelgitter", "MAuswiegen", "MLeitwerkAuslegen", "MLeitwerksform", "MSchraenkung",
                                   "MFluegelanordnung"})
            menue(dialog);
        // Back to the window, where the menu is.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        const std::map<QString, QString> deutsch = texteDes(fenster);
        const QString spannweite = feld("Text_B")->text();

        // In the German menu, X then P reaches the language choice; the popup that is then active
        // takes E for English.
        person.menue(Qt::Key_X, Qt::Key_P);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
        QCOMPARE(AktuelleSprache(), Sprache::Englisch);
        // The toolkit posts the change to the windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The choice is stored in the settings as "en".
        QCOMPARE(Einstellungen()->value("Sprache").toString(), QStringLiteral("en"));
        const std::map<QString, QString> englisch = texteDes(fenster);
        // Texts that are the same in both languages.
        const QStringList gleich{"OK", "mm", "%", "--", "dm²", "E&xtras", "&Deutsch", "&English", ""};
        // Both languages must show the same set of keys, so no control appears or disappears with
        // the switch.
        QCOMPARE(englisch.size(), deutsch.size());
        for (const auto& [name, text] : deutsch) {
            QVERIFY2(englisch.count(name), qPrintable(name));
            // A recent file's entry is its name, in any language.
            if (gleich.contains(text) || text.trimmed().isEmpty() || name.startsWith(QLatin1String("MZuletzt_")))
                continue;
            QVERIFY2(englisch.at(name) != text, qPrintable(name + ": " + text));
        }
        // The typed span is kept through the switch.
        QCOMPARE(feld("Text_B")->text(), spannweite);
        QCoreApplication::sendPostedEvents();  // the layouts follow the new texts
        bild(fenster, "englisch");
        for (QDialog* dialog : fenster->findChildren<QDialog*>())
            if (dialog->isVisible()) bild(dialog, "englisch_" + dialog->objectName());
        // The English message line for this model reports a CG of 158 mm.
        QCOMPARE(englisch.at("Text1"), QStringLiteral("  CG position (static margin 8.0 % ) :      158 mm"));

        // In English, the language choice is reached with L instead of P, and D then selects
        // German.
        person.menue(Qt::Key_X, Qt::Key_L);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QCOMPARE(AktuelleSprache(), Sprache::Deutsch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Every key and every text must equal the German snapshot taken before the switch.
        QVERIFY(texteDes(fenster) == deutsch);
    }
};

QTEST_MAIN(SpracheTest)
#include "test_sprache.moc"
