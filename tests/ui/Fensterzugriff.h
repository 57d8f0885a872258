#pragma once
// A fresh main window per test function and the look-ups the window tests share.

#include "adapter/Einstellungen.h"
#include "tests/ui/FakePlattform.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

/// A file's bytes; empty when it cannot be read.
inline QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A look at what the person sees, when CGPLAN_BILDER names a folder.
inline void bild(QWidget* w, const QString& name) {
    if (const QByteArray ordner = qgetenv("CGPLAN_BILDER"); !ordner.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(ordner)).filePath(name + ".png"));
}

/// A fresh main window with a recording platform for each test function, and the look-ups the
/// window tests share. A test class derives from QObject first and from this second.
class Fensterzugriff {
protected:
    FakePlattform* plattform = nullptr;
    cgplan::Hauptfenster* fenster = nullptr;

    /// Shows a new window and waits until it is active (focus events need that).
    bool fensterAufbauen() {
        // The file dialog's folder is kept in the settings; tests keep theirs apart and fresh.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("cgplan"));
        if (const auto einstellungen = cgplan::Einstellungen()) einstellungen->clear();
        return fensterNeu();
    }
    /// A new window with the settings as they are, as at the program's next start.
    bool fensterNeu() {
        plattform_ = std::make_unique<FakePlattform>();
        fenster_ = std::make_unique<cgplan::Hauptfenster>(*plattform_);
        plattform = plattform_.get();
        fenster = fenster_.get();
        fenster->show();
        fenster->activateWindow();
        return QTest::qWaitForWindowActive(fenster);
    }
    void fensterAbbauen() {
        fenster_.reset();
        plattform_.reset();
    }

    QWidget* w(const QString& name) const { return fenster->findChild<QWidget*>(name); }
    QLineEdit* feld(const QString& name) const { return qobject_cast<QLineEdit*>(w(name)); }
    QCheckBox* kaestchen(const QString& name) const { return qobject_cast<QCheckBox*>(w(name)); }
    QRadioButton* option(const QString& name) const { return qobject_cast<QRadioButton*>(w(name)); }
    cgplan::Geometrie& g() const { return fenster->geometrie(); }
    void menue(const char* name) const { fenster->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    /// Types into a field as a user does and leaves it with Tab.
    void eingeben(const QString& name, const QString& text) const {
        QLineEdit* f = feld(name);
        f->setFocus(Qt::MouseFocusReason);
        QVERIFY(f->hasFocus());
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
        QVERIFY(!f->hasFocus());
    }
    void laden(const QString& pfad) const {
        plattform->antwortOeffnen = pfad;
        menue("MDateiLaden");
    }

private:
    std::unique_ptr<FakePlattform> plattform_;
    std::unique_ptr<cgplan::Hauptfenster> fenster_;
};
