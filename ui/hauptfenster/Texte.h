#pragma once
// The start text and the instructions.

#include <QString>

namespace cgplan {

/// The start screen's explanation.
QString Starttext();

/// "&Anleitung": three paragraphs, separated by LF CR LF CR.
QString Anleitungstext();

/// The system the program runs on, as the info text names it: "Linux, Qt 6.4.2".
QString Plattformzeile();

/// "In&fo...": program, version, the system it runs on and this project's own lines.
QString Infotext();

}  // namespace cgplan
