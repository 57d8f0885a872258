#pragma once

#include <QString>

namespace cgplan {

/// The start screen's explanation.
QString Starttext();

/// "&Anleitung": three paragraphs, separated by LF CR LF CR.
QString Anleitungstext();

/// "In&fo...": program, version, platform note and this project's own lines.
QString Infotext();

}  // namespace cgplan
