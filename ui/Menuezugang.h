#pragma once
// Menu items named for a screen reader without their captions' layout blanks.

namespace cgplan {

/// Menu items as a screen reader meets them: as the toolkit presents them, but named without the
/// blanks some captions carry for their layout ("&Hilfe  ", "In&fo...        "), so that a
/// reader says "Hilfe", not "Hilfe" and a pause. Installed once, before the menus are shown.
void MenuezugangEinrichten();

}  // namespace cgplan
