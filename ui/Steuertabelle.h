#pragma once

#include "adapter/Twips.h"

#include <QColor>
#include <QString>

#include <vector>

namespace cgplan {

enum class Art { Rahmen, Bezeichnung, Feld, Ausgabe, Knopf, Kaestchen, Option, Form, Bild, Linie };

/// Fields, buttons, check boxes and option buttons: what a person clicks, types into or tabs to.
inline bool NimmtEingabe(Art art) {
    return art == Art::Feld || art == Art::Ausgabe || art == Art::Knopf || art == Art::Kaestchen || art == Art::Option;
}

/// One control of the main window: position and size in twips relative to its container.
struct Steuerelement {
    Art art;
    QString name;    ///< objectName; array elements carry "_k"
    QString eltern;  ///< container's name, empty for the window itself
    QString text;    ///< caption or start text
    int links, oben, breite, hoehe;
    QColor hinten = {};  ///< background, invalid = the style's own
    QColor vorne = {};   ///< text colour, invalid = the style's own
    bool sichtbar = true;  ///< within its container, at start
};

/// Every control of the main window, containers before their children, in stacking order.
const std::vector<Steuerelement>& Steuertabelle();

}  // namespace cgplan
