#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace cgplan {

/// Watches one input field for the window: the field's check when the user leaves it, its key
/// filter, and what happens when it gains the focus. It is attached when the field is wired
/// and lives as the field's child.
class Feldwaechter : public QObject {
public:
    struct Handler {
        std::function<void()> verlassen;  ///< the focus left the field
        std::function<bool()> taste;      ///< a key that would change the text: true discards it
        std::function<void()> betreten;   ///< the field gained the focus
    };

    /// While `umbau` is not 0 the program itself rearranges the window: the focus moves Qt
    /// reports for hidden fields then are no leaving or entering of a field.
    Feldwaechter(QLineEdit* feld, Handler handler, const int& umbau);

    /// The field's check, as on leaving it.
    void verlassen() const;

    /// The watcher of `feld`, if it has one.
    static const Feldwaechter* von(const QLineEdit* feld);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Handler handler_;
    const int& umbau_;
};

}  // namespace cgplan
