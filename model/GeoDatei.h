#pragma once
// The .GEO file: its items, decoding into the record, and writing.

#include "model/Geometrie.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cgplan {

/// An item of a ".GEO" file and the line it stands on (the first line is 0).
struct GeoItem {
    std::string text;
    std::size_t zeile = 0;
};

/// Items of a ".GEO" file, entry 1 in [0]. Entries beyond the end of a file are empty.
/// `alle` holds every item of the file with its line, those past the 80th too: the labelled
/// lines after the fixed ones are found there.
inline constexpr std::size_t WerteAnzahl = 80;
struct Werte : std::array<std::string, WerteAnzahl> {
    std::vector<GeoItem> alle;
    std::vector<std::string> zeilen;  ///< each line as written, for messages that name one
    /// Why the bytes are no file to read at all (too long, a quote that hides lines); the items
    /// stop there.
    std::optional<std::string> fehler;
};

/// A ".GEO" file is a few hundred bytes. A longer one is no geometry file: a reader hands over
/// at most one byte more, so that a huge or binary file is never read in full and the length
/// is still known.
inline constexpr std::size_t GeoLeseGrenze = 64 * 1024;

/// Splits Windows-1252 file bytes into items (UTF-8): an item ends at a comma or a line end
/// (CR LF, LF or CR), leading blanks are skipped, an item that starts with a double quote runs
/// to the next one on the same line, where blanks may follow it before the comma or the line end.
/// The first 80 fill the array; every item goes to `alle`. A quote that is not closed on its
/// line, or text after a closing quote, would swallow the lines behind it or a part of a value:
/// `fehler` names the line instead. So do bytes beyond GeoLeseGrenze.
Werte GeoItemsLesen(std::string_view bytes);

/// What decoding hands on besides the record.
struct GeoKennung {
    std::string Modell;      ///< text for the model-name field
    int DateiTyp = 0;        ///< combined type code of the file, 1..5 when valid
    Trapeztyp LadeTypTF{};   ///< wing option to select (kept when the code is invalid)
    Trapeztyp LadeTypHLW{};  ///< tail option to select (kept when the code is invalid)
};

/// Decodes items into `g` by the type code in item 8. With a code other than 1..5 only
/// the model name, `B` and the code change. `textStabopt` is the text of the static
/// margin field, whose number becomes `Stabopt` with a valid code.
void GeoDekodieren(const Werte& werte, std::string_view textStabopt, Geometrie& g, GeoKennung& kennung);

/// Why no geometry can be read from these items ("keine Geometrie gefunden", "unbekannter
/// Flügeltyp 9"), or why the lines after the fixed ones cannot be taken ("unbekannte Zeile
/// »…« nach den Geometriedaten", "V-Winkel »ca. 35« ist keine Zahl", a label twice, a V-tail
/// without its angle); nothing when item 8 holds a valid type code and whatever follows the
/// fixed lines is a labelled line this program reads whole, or blank.
std::optional<std::string> KeineGeometrie(const Werte& werte);

/// The combined type code under which `g` is written.
int DateiTypFuer(const Geometrie& g);

/// The longest model name a file takes, in characters.
inline constexpr std::size_t ModellnameHoechstens = 255;

struct GeoText {
    std::string bytes;  ///< the whole file, Windows-1252, CR LF after every line
    int DateiTyp = 0;
    std::optional<std::string> fehler;  ///< set when the file would not read back as written; bytes empty then
};

/// Writes `g` with the model name `modell` (UTF-8) as the lines of a ".GEO" file. A name
/// that is too long or holds control characters is refused, and so is anything that would
/// not read back to the same name and values.
GeoText GeoSchreiben(const Geometrie& g, std::string_view modell);

/// Digits of a stored number: `signifikant` significant digits, no trailing zeros,
/// no "0" before the point of a magnitude below 1, exponent form "1.5E+07" where a
/// plain form would need more digits than that.
std::string GeoZiffern(double wert, int signifikant);

}  // namespace cgplan
