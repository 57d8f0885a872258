#include "ui/Feldwaechter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace cgplan {

namespace {

// A key that puts a character into a field: printable keys, Backspace, Enter, Ctrl combinations.
bool erzeugtZeichen(const QKeyEvent* taste) {
    switch (taste->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return false;
        default: return !taste->text().isEmpty();
    }
}

// Keys without a character that still take text away: Delete and the cut and delete shortcuts.
bool loeschtText(const QKeyEvent* taste) {
    return taste->key() == Qt::Key_Delete || taste->matches(QKeySequence::Cut) ||
           taste->matches(QKeySequence::DeleteEndOfWord) || taste->matches(QKeySequence::DeleteStartOfWord) ||
           taste->matches(QKeySequence::DeleteEndOfLine) || taste->matches(QKeySequence::DeleteCompleteLine);
}

// Focus that leaves for a menu or another window comes back; it is no leaving of the field.
bool echterWechsel(const QFocusEvent* fokus) {
    return fokus->reason() != Qt::PopupFocusReason && fokus->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

Feldwaechter::Feldwaechter(QLineEdit* feld, Handler handler, const int& umbau)
    : QObject(feld), handler_(std::move(handler)), umbau_(umbau) {
    feld->installEventFilter(this);
}

void Feldwaechter::verlassen() const {
    if (handler_.verlassen) handler_.verlassen();
}

const Feldwaechter* Feldwaechter::von(const QLineEdit* feld) {
    for (const QObject* kind : feld->children())
        if (const auto* waechter = dynamic_cast<const Feldwaechter*>(kind)) return waechter;
    return nullptr;
}

bool Feldwaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            if (const auto* taste = static_cast<QKeyEvent*>(ereignis);
                handler_.taste && (erzeugtZeichen(taste) || loeschtText(taste)))
                return handler_.taste();
            break;
        case QEvent::FocusOut:
            if (!umbau_ && echterWechsel(static_cast<QFocusEvent*>(ereignis))) verlassen();
            break;
        case QEvent::FocusIn:
            if (!umbau_ && handler_.betreten && echterWechsel(static_cast<QFocusEvent*>(ereignis))) handler_.betreten();
            break;
        default: break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace cgplan
