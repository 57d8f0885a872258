#include "ui/Feldwaechter.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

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

// An Alt or Ctrl chord with a letter that is none of a field's own shortcuts (copy, paste, undo,
// select all, ...): it was meant for the menu or nothing, and must not type its letter. AltGr
// chords (Ctrl and Alt together on some systems) type characters and pass.
bool fremderAkkord(const QKeyEvent* taste) {
    const Qt::KeyboardModifiers m = taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (m == Qt::NoModifier || m == (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (taste->text().isEmpty() || !taste->text().at(0).isPrint()) return false;
    for (const QKeySequence::StandardKey eigen :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::SelectAll, QKeySequence::Deselect, QKeySequence::DeleteCompleteLine,
          QKeySequence::DeleteEndOfLine, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine})
        if (taste->matches(eigen)) return false;
    return true;
}

// Focus that leaves for a menu or another window comes back; it is no leaving of the field.
bool echterWechsel(const QFocusEvent* fokus) {
    return fokus->reason() != Qt::PopupFocusReason && fokus->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

Feldwaechter::Feldwaechter(QLineEdit* feld, Handler handler, const int& umbau)
    : QObject(feld), feld_(feld), handler_(std::move(handler)), umbau_(umbau) {
    feld->installEventFilter(this);
    // What the program writes into a field is checked too; what the user types is checked on
    // leaving, but a mark goes as soon as the text is right.
    if (handler_.zahl) connect(feld, &QLineEdit::textChanged, this, [this] { markieren(false); });
}

void Feldwaechter::verlassen() {
    if (handler_.zahl && handler_.punktSetzen) {
        // The decimal comma a German hand types is the point of files and of the number rule,
        // the typographic minus their "-". In English a comma groups thousands: it stays, and
        // the field says so.
        QString text = feld_->text();
        text.replace(QChar(0x2212), QLatin1Char('-'));
        if (AktuelleSprache() == Sprache::Deutsch) text.replace(',', '.');
        if (text != feld_->text()) feld_->setText(text);
    }
    if (handler_.zahl && handler_.mass) MassAusschreiben(feld_, *handler_.mass);
    if (handler_.zahl) markieren(true);
    if (handler_.verlassen) handler_.verlassen();
}

void Feldwaechter::markieren(bool auchMitFokus) {
    const Feldwert wert = Feldlesen(feld_->text(), handler_.grenze);
    // A builder's form ("3 1/2", "90in") is no mistake; leaving the field writes it out.
    bool bauerform = false;
    if (handler_.mass)
        if (const std::optional<double> grund = MassGetippt(feld_->text(), *handler_.mass, AktuelleEinheit()))
            bauerform = std::fabs(*grund) <= handler_.grenze;
    const bool falsch = !wert.zahl && !(handler_.leerErlaubt && feld_->text().trimmed().isEmpty()) && !bauerform;
    // While the user types, a mark comes only on leaving; one that is no longer right goes at once.
    if (falsch && !fehlerhaft_ && feld_->hasFocus() && !auchMitFokus) return;
    fehlerhaft_ = falsch;
    grund_ = wert.fehler;
    QString tipp = grund_;
    // A typed "<b>" is text, not markup: where Qt would read the tip as rich text, it is escaped.
    if (Qt::mightBeRichText(tipp)) tipp = QStringLiteral("<qt>%1</qt>").arg(tipp.toHtmlEscaped());
    feld_->setToolTip(tipp);
    feld_->update();
}

Feldwaechter* Feldwaechter::von(const QLineEdit* feld) {
    for (QObject* kind : feld->children())
        if (auto* waechter = dynamic_cast<Feldwaechter*>(kind)) return waechter;
    return nullptr;
}

bool Feldwaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        // A mark's tooltip speaks the language of the window.
        case QEvent::LanguageChange:
            if (fehlerhaft_) markieren(true);
            break;
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (fremderAkkord(taste)) return true;
            if (handler_.taste && (erzeugtZeichen(taste) || loeschtText(taste))) return handler_.taste();
            break;
        }
        case QEvent::FocusOut:
            if (!umbau_ && echterWechsel(static_cast<QFocusEvent*>(ereignis))) verlassen();
            break;
        case QEvent::FocusIn:
            if (!umbau_ && handler_.betreten && echterWechsel(static_cast<QFocusEvent*>(ereignis))) handler_.betreten();
            break;
        case QEvent::Paint:
            if (fehlerhaft_) {
                // The field paints itself first; the red frame goes over its edge.
                objekt->event(ereignis);
                QPainter maler(feld_);
                maler.setPen(QPen(QColor(220, 0, 0), 2));
                maler.drawRect(QRectF(feld_->rect()).adjusted(1, 1, -1, -1));
                return true;
            }
            break;
        default: break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace cgplan
