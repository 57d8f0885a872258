#pragma once
// One input field's checks, key filter and focus handling.

#include "model/Einheiten.h"

#include <QObject>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

class QLineEdit;

namespace cgplan {

/// Watches one input field for the window: the field's check when the user leaves it, its key
/// filter, and what happens when it gains the focus. It is attached when the field is wired
/// and lives as the field's child.
///
/// A number field is marked, with a red frame and a tooltip, while its text is not a number:
/// the number rule of files reads "abc" as 0 and "12ab" as 12, and the user should see that.
/// A main-window field also takes the German decimal comma and the typographic minus (they
/// become the point and "-" when the field is left, as files and the number rule want them).
/// An Alt or Ctrl chord that is no shortcut never types its letter.
class Feldwaechter : public QObject {
public:
    struct Handler {
        std::function<void()> verlassen;  ///< the focus left the field
        std::function<bool()> taste;      ///< a key that would change the text: true discards it
        std::function<void()> betreten;   ///< the field gained the focus
        bool zahl = true;                 ///< an input field for a number
        bool punktSetzen = true;          ///< leaving turns a German comma into the point
        bool leerErlaubt = false;         ///< an empty field is not marked
        double grenze = std::numeric_limits<double>::infinity();  ///< largest magnitude taken
        /// A length or weight: a builder's form ("3 1/2", "90in") becomes the plain number of
        /// the units shown when the field is left.
        std::optional<Groesse> mass = std::nullopt;
    };

    /// While `umbau` is not 0 the program itself rearranges the window: the focus moves Qt
    /// reports for hidden fields then are no leaving or entering of a field.
    Feldwaechter(QLineEdit* feld, Handler handler, const int& umbau);

    /// The field's check, as on leaving it: the comma becomes the point first.
    void verlassen();

    /// Whether the number field holds no number, and why (for a message naming the field).
    bool fehlerhaft() const { return fehlerhaft_; }
    const QString& grund() const { return grund_; }

    /// The watcher of `feld`, if it has one.
    static Feldwaechter* von(const QLineEdit* feld);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void markieren(bool auchMitFokus);

    QLineEdit* feld_;
    Handler handler_;
    const int& umbau_;
    bool fehlerhaft_ = false;
    QString grund_;
};

}  // namespace cgplan
