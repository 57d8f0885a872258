#pragma once
// What a screen reader is told without moving the focus.

#include <QString>

class QWidget;

namespace cgplan {

/// Says `text` to a screen reader without moving the focus: a notification, or for a stop an
/// alert, that the reader speaks at once. Each window has one such line of its own (object name
/// "Ansage"), a pixel in its corner, which keeps the last text for the reader to find again.
void Ansagen(QWidget* fenster, const QString& text, bool alarm);

/// The line's text anew (after a change of language), where it holds one; nothing is spoken.
void AnsageErneuern(QWidget* fenster, const QString& text);

}  // namespace cgplan
