#pragma once
// A side dialog's result line, spoken when it changes.

#include <QLabel>

namespace cgplan {

/// A side dialog's result: plain text that wraps, with room for `zeilen` lines at any font size.
/// What it shows anew is told to a screen reader while the dialog is the window the user works
/// in, so that a result is heard where it is not in the Tab order.
class Ergebniszeile : public QLabel {
public:
    Ergebniszeile(QWidget* eltern, const QString& objektname, int zeilen);

    /// Shows `text`; a changed text is announced.
    void zeigen(const QString& text);
};

}  // namespace cgplan
