#pragma once
// A label of several wrapped lines in a fixed box that scrolls where they do not fit, so that
// every line can be read at any font size.

#include <QRect>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace cgplan {

/// A plain-text label named `name`, black on the colour of `eltern`, wrapping its words, in a
/// frameless box named `rahmenName` at `lage` (pixels in `eltern`) that scrolls up and down; the
/// box is hidden until shown. `rahmen` receives the box.
QLabel* Rollzeile(QWidget* eltern, const QString& name, const QString& rahmenName, const QRect& lage,
                  QScrollArea*& rahmen);

}  // namespace cgplan
