// The keyboard road: focus never rests on a hidden control, the start and info text close with
// Escape as with "OK", the results and message lines are read with Tab except under the picture.
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace cgplan {

namespace {

// Watches the picture: while it lies over the results, their boxes are no Tab stops.
class Bilddeckel : public QObject {
public:
    Bilddeckel(QObject* eltern, std::function<void()> geaendert) : QObject(eltern), geaendert_(std::move(geaendert)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide) geaendert_();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> geaendert_;
};

}  // namespace

void Hauptfenster::tastaturwegEinrichten() {
    // The results are read, not typed: read-only for keys as the grey fields are, and a screen
    // reader says so.
    for (QLineEdit* box : ui.Ergebnis) box->setReadOnly(true);
    ui.picGrafik->installEventFilter(new Bilddeckel(this, [this] { ergebnisTabstoppsSetzen(); }));
    ergebnisTabstoppsSetzen();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (ui.cmdAbout->isVisible()) cmdAbout_Click();
    });
}

// The result boxes and the two message lines are read with Tab, as read-only text; under the
// picture they are no stops.
void Hauptfenster::ergebnisTabstoppsSetzen() {
    const Qt::FocusPolicy stopp = ui.picGrafik->isVisibleTo(flaeche_) ? Qt::NoFocus : Qt::StrongFocus;
    for (QLineEdit* box : ui.Ergebnis) box->setFocusPolicy(stopp);
    for (QLineEdit* zeile : {ui.Text1, ui.Text2}) zeile->setFocusPolicy(stopp);
}

void Hauptfenster::fokusRetten() {
    const QWidget* jetzt = focusWidget();
    if (jetzt && jetzt->isVisible()) return;
    // The next control a person can reach, else the empty work area itself, which says how to go
    // on (a menu bar takes no focus: the focus would stay where nothing shows).
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == this) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    flaeche_->setFocus(Qt::OtherFocusReason);
}

}  // namespace cgplan
