#include "ui/Menuezugang.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace cgplan {

namespace {

QString ohneKuerzelzeichen(QString text) {
    // "&&" is an ampersand, a single "&" marks the access key.
    for (qsizetype i = text.indexOf('&'); i >= 0 && i < text.size(); i = text.indexOf('&', i + 1)) text.remove(i, 1);
    return text;
}

// One menu item: the menu bar's or a menu's action.
class Menuepunkt : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Menuepunkt(QAction* aktion, QWidget* besitzer) : aktion_(aktion), besitzer_(besitzer) {}

    bool isValid() const override { return aktion_ && besitzer_; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override { return besitzer_ ? besitzer_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(besitzer_); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && aktion_ && aktion_->menu() ? QAccessible::queryAccessibleInterface(aktion_->menu())
                                                        : nullptr;
    }
    int childCount() const override { return aktion_ && aktion_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && aktion_ && aktion_->menu() && kind->object() == aktion_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text art) const override {
        if (!aktion_) return {};
        switch (art) {
            case QAccessible::Name: return ohneKuerzelzeichen(aktion_->text()).trimmed();
            case QAccessible::Accelerator: return aktion_->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description:
                return aktion_->toolTip() == aktion_->iconText() ? QString() : aktion_->toolTip();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect r;
        if (auto* leiste = qobject_cast<QMenuBar*>(besitzer_.data()))
            r = leiste->actionGeometry(aktion_);
        else if (auto* menue = qobject_cast<QMenu*>(besitzer_.data()))
            r = menue->actionGeometry(aktion_);
        return r.isValid() ? QRect(besitzer_->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override {
        return aktion_ && aktion_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!aktion_ || !besitzer_) return s;
        if (!besitzer_->isVisible()) s.invisible = true;
        QAction* aktiv = nullptr;
        if (auto* leiste = qobject_cast<QMenuBar*>(besitzer_.data())) aktiv = leiste->activeAction();
        if (auto* menue = qobject_cast<QMenu*>(besitzer_.data())) aktiv = menue->activeAction();
        s.focusable = true;
        if (aktiv == aktion_) s.focused = true;
        if (aktion_->isSeparator() || !aktion_->isEnabled()) s.disabled = true;
        s.checkable = aktion_->isCheckable();
        s.checked = aktion_->isChecked();
        s.hasPopup = aktion_->menu() != nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType typ) override {
        return typ == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (!aktion_ || !aktion_->isEnabled() || aktion_->isSeparator()) return {};
        return {aktion_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!aktion_ || !aktion_->isEnabled()) return;
        if (name == pressAction()) {
            aktion_->trigger();
        } else if (name == showMenuAction()) {
            if (auto* leiste = qobject_cast<QMenuBar*>(besitzer_.data()))
                leiste->setActiveAction(aktion_);
            else if (auto* menue = qobject_cast<QMenu*>(besitzer_.data()))
                menue->setActiveAction(aktion_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return aktion_ && !aktion_->shortcut().isEmpty() ? QStringList{aktion_->shortcut().toString()} : QStringList{};
    }

private:
    QPointer<QAction> aktion_;
    QPointer<QWidget> besitzer_;
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    auto* aktion = qobject_cast<QAction*>(objekt);
    if (!aktion || klasse != QLatin1String("QAction")) return nullptr;
    // The menu bar or menu the action is shown in.
    for (QObject* o : aktion->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if ((qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) && w->actions().contains(aktion))
            return new Menuepunkt(aktion, w);
    }
    return nullptr;
}

}  // namespace

void MenuezugangEinrichten() {
    static const bool eingerichtet = (QAccessible::installFactory(fabrik), true);
    (void)eingerichtet;
}

}  // namespace cgplan
