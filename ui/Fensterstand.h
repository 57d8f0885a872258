#pragma once
// What the window has on screen, for the dialogs beside it.

#include "model/Geometrie.h"

#include <QString>

#include <cstdint>

namespace cgplan {

/// What the window has on screen, as the dialogs beside it calculate with it.
struct Fensterstand {
    bool geoAktiv = false;
    Geometrie g;
    Trapeztyp typTF{}, typHLW{};  ///< the selected options
    QString stabilitaetsmass;     ///< text of the static margin field
    QString tippfehler;           ///< the stop while a field on screen holds no number
};

}  // namespace cgplan
