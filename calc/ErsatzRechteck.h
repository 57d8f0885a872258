#pragma once
// The equivalent rectangle of a planform, and why a calculation stops.

#include "model/Geometrie.h"

namespace cgplan {

/// π as the program holds it: 4·arctan 1 in single precision.
float PiEinfach();

/// Why a calculation stopped.
enum class Rechenfehler {
    Keiner,
    FlaecheNull,     ///< a surface has no area
    TiefeNull,       ///< area but no equivalent chord (panels of negative length)
    AbstandNull,     ///< wing and tail neutral points coincide
    AnstiegNull,     ///< the aircraft's lift slope vanishes
    KeinZahlenwert,  ///< the numbers overflow
    Grundriss,       ///< a planform no surface can have (negative span or chord, kinks out of order)
    LeitwerkLage,    ///< a tail where the handbook's downwash does not hold (on or close to the wing)
};

/// The message line text for a stop; empty for `Keiner`. A stop for the planform or the tail's
/// place has a text of its own (Rechenlauf::fehlerText).
const char* FehlerText(Rechenfehler fehler);

/// Reduces one surface to its equivalent rectangle on the mean aerodynamic chord and
/// stores F (mm²), te, xe, be (mm), la, ca (1/rad) and RNP (mm behind the root leading
/// edge) in it, each in single precision as soon as it is known. A rectangle first gets
/// t(1) = t(0), x(1) = 0. With no area only F (0) is stored; with any other stop the
/// derived fields keep their earlier values.
Rechenfehler ErsatzRechteck(Grundriss& flaeche);

}  // namespace cgplan
