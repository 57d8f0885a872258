#pragma once
// A person at the window: clicks and keys at the control's place on screen.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <QtTest>

/// Acts on the window as a person does: every click and key goes to the top-level window at
/// the control's place, so that stacking, visibility and the disabled state count.
class Person {
public:
    explicit Person(QWidget* fenster) : fenster_(fenster) {}

    /// The control's centre in the window's coordinates.
    QPoint mitte(const QWidget* w) const { return w->mapTo(fenster_, w->rect().center()); }

    /// What a click at the control's centre would hit.
    QWidget* getroffen(const QWidget* w) const { return fenster_->childAt(mitte(w)); }

    void klicken(const QWidget* w) const { QTest::mouseClick(fenster_->windowHandle(), Qt::LeftButton, {}, mitte(w)); }

    void taste(Qt::Key key, Qt::KeyboardModifiers mod = {}) const {
        QTest::keyClick(fenster_->windowHandle(), key, mod);
    }

    /// Types each character; one that is no key of a plain keyboard (the typographic minus,
    /// "½") comes as a key event with that text, as an input method or compose key sends it.
    void tippen(const QString& text) const {
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(fenster_->windowHandle(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, fenster_->windowHandle(), Qt::Key_unknown, QString(c), {});
        }
    }

    /// Clicks into the field, replaces its text and leaves it with Tab.
    void ausfuellen(QLineEdit* f, const QString& text) const {
        klicken(f);
        QVERIFY(f->hasFocus());
        taste(Qt::Key_A, Qt::ControlModifier);
        tippen(text);
        taste(Qt::Key_Tab);
    }

    /// The menu item with this access-key road, as Alt+key on the bar and key in the menu.
    void menue(Qt::Key leiste, Qt::Key eintrag) const {
        taste(leiste, Qt::AltModifier);
        QWidget* aufgeklappt = QApplication::activePopupWidget();
        QVERIFY(aufgeklappt);
        QTest::keyClick(aufgeklappt, eintrag);
    }

private:
    QWidget* fenster_;
};
