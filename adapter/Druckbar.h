#pragma once
// A name from a file made safe to print: lettering, page titles, SVG text.

#include <QString>

namespace cgplan {

/// A name from a file as lettering on a sheet, in a page title or in an SVG: every control
/// character (C0, DEL, C1), every non-character and every lone surrogate becomes "?", so
/// that nothing but printable text reaches a document, and every SVG stays well-formed XML.
QString Druckbar(const QString& text);

/// A text from a file or the command line as it may go to a terminal: every control
/// character (C0, DEL, C1) is shown as an escape such as "\x1b", so that no name can move the
/// cursor, clear the screen or set the window title; a file name's byte that is no UTF-8 as
/// "\xf6"; a mark that changes the writing direction (U+202E and its kind) as "\u202e", so
/// that no name reverses the text around it.
QString Sichtbar(const QString& text);

/// Whether `u` changes the direction of the text around it (embeddings, overrides, isolates, marks).
bool IstRichtungszeichen(char32_t u);

}  // namespace cgplan
