#pragma once
// Millimetres and grams, or inches and ounces: the record always keeps the first, the user may
// see and type the second. Every factor is the exact one of the international yard and pound.

#include <optional>
#include <string>
#include <string_view>

namespace cgplan {

enum class Einheit { Millimeter, Zoll };

inline constexpr double MillimeterJeZoll = 25.4;
inline constexpr double GrammJeUnze = 28.349523125;
inline constexpr double GrammJePfund = 453.59237;
/// A square foot is 304.8 mm squared.
inline constexpr double QuadratdezimeterJeQuadratfuss = 9.290304;

/// What a number measures; the record's unit is mm, mm², g and g/dm² (the window's "p/dm²").
enum class Groesse { Laenge, Gewicht, Flaeche, Flaechenbelastung };

/// A value of the record in the unit shown: mm as mm or in, mm² as mm² or in², g as g or oz,
/// g/dm² as g/dm² or oz/ft².
double InEinheit(double grund, Groesse groesse, Einheit einheit);

/// The other way: a value in the unit shown as the record keeps it.
double AusEinheit(double wert, Groesse groesse, Einheit einheit);

/// The unit's sign: "mm", "in", "g", "oz", "oz/ft²" (for the record's area, "mm²" or "in²").
const char* Einheitenzeichen(Groesse groesse, Einheit einheit);

/// "mm" or "in" as the command line and the settings write the choice.
const char* EinheitKuerzel(Einheit einheit);
std::optional<Einheit> EinheitAusKuerzel(std::string_view kuerzel);

/// What a builder types into a length or weight field, in the record's unit (mm or g): a
/// decimal number ("3.5", with `komma` "3,5"), a whole number and a fraction ("3 1/2", "3-1/2",
/// "3½", "1/2"), and optionally a unit after it ("90in", "90\"", "90 inch", "2286mm", "228.6cm",
/// "2.286m"; "30lb", "13.6kg", "64oz", "500g"), which is honoured whatever `einheit` says; a
/// bare number is in `einheit`. Nothing for anything else, a unit of the other quantity, a
/// fraction over 0, or a value that is not finite.
std::optional<double> BauerEingabe(std::string_view utf8, Groesse groesse, Einheit einheit, bool komma);

/// A length or weight of the record for a sentence, as a number in the units shown: by the
/// pattern in mm or g, in inches with two decimals more, in ounces with one more; `dezimal` is
/// the separator shown.
std::string MassZahl(double grund, Groesse groesse, Einheit einheit, char dezimal = '.', std::string_view muster = "0");

/// The same with its unit: "101 mm", "3.98 in", "560 g", "19.8 oz".
std::string Massangabe(double grund, Groesse groesse, Einheit einheit, char dezimal = '.',
                       std::string_view muster = "0");

/// An area of the record (mm²) for a sentence: in dm² with two decimals, in inches in² with one;
/// `Flaechenangabe` with its unit ("12.50 dm²", "193.8 in²").
std::string Flaechenzahl(double mm2, Einheit einheit, char dezimal = '.');
std::string Flaechenangabe(double mm2, Einheit einheit, char dezimal = '.');

/// A sentence that names its units as the words "mm", "g", "dm²" and "p/dm²" (or "g/dm²"),
/// with those words as `einheit` names them: "in", "oz", "in²", "oz/ft²". Its numbers are the
/// caller's to convert; in millimetres the sentence as it is.
std::string MitEinheitenwoertern(std::string_view text, Einheit einheit);

/// The shortest decimal text with the point that reads back as exactly `wert` ("88.9", "2286",
/// "8.466666666666667"), never through the locale and never with an exponent.
std::string GenauText(double wert);

}  // namespace cgplan
