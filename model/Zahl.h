#pragma once
// The number rule of the files: the number a text starts with.

#include <optional>
#include <string>
#include <string_view>

namespace cgplan {

/// The number of a text: leading blanks skipped, then the longest leading part that
/// reads as a decimal number with the point as separator (sign, digits, fraction,
/// exponent "E+07"); 0 when there is none. Never depends on the C locale.
double ZahlAusText(std::string_view text);

/// How many characters of `text` the number rule reads: leading blanks and the number after
/// them; 0 when there is no number.
std::size_t ZahlenteilLaenge(std::string_view text);

/// A number a person typed, read whole: blanks around it, a sign ("+", "-" or the typographic
/// minus U+2212), digits with the decimal point, or with `komma` the decimal comma instead, and
/// an exponent ("1.5e3"). Nothing when anything else stands there, when nothing does, or when
/// the number is not finite: unlike the number rule of files, a typing mistake is no number.
std::optional<double> GetippteZahl(std::string_view utf8, bool komma);

/// The same, for a 32-bit field: values beyond the float range saturate at its limit
/// instead of turning into infinity.
float EinfachAusText(std::string_view text);

/// Double to float with IEEE overflow to ±infinity made explicit.
float Einfach(double wert);

/// Formats with a number pattern such as "###0.0", "#0.00" or "####0": all integer
/// digits, the pattern's decimals, half away from zero, no grouping. The value is
/// first taken to 15 significant digits, so 0.15 shows as "0.2" with one decimal.
/// `dezimal` is the separator shown for the pattern's point.
std::string Muster(double wert, std::string_view muster, char dezimal = '.');

/// `wert` as printf's "%.{stellen}f" writes it in the C locale, whatever locale the process runs
/// under (a program with a toolkit runs under the user's, where "%f" may write a comma).
std::string Festkomma(double wert, int stellen);

/// The same for "%.{stellen}g".
std::string Kurzform(double wert, int stellen);

/// The significant digits of |wert| rounded to `stellen` of them, and the power of ten of the
/// first: 1234.5 with 3 gives "123" and 3. Never through the locale.
struct Ziffernfolge {
    std::string ziffern;
    int exponent = 0;
};
Ziffernfolge Signifikant(double wert, int stellen);

/// Rounds half to even to a whole number, as the CG line wants.
double GeradeRunden(double wert);

}  // namespace cgplan
