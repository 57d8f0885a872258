/*
 * Converts lengths, weights, areas and wing loadings between the program's base units (mm, g, mm²,
 * g/dm²) and inches and ounces, using exact fractions. Parses a builder's typed value: a number, a
 * plain or vulgar fraction or a mixed number, optionally followed by a unit sign. It formats
 * values with their unit sign and rewrites unit words in running text. Each conversion multiplies
 * by the fraction's numerator before dividing by its denominator, so it rounds once.
 */
#include "model/Einheiten.h"

#include "model/Zahl.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace cgplan {

namespace {

// An inch is 254/10 mm and an ounce 28349523125/10^9 g exactly: multiplying by the whole
// numerator first and dividing once rounds once, so 90 in is 2286 mm to the last bit.
struct Bruch {
    // Base units per imperial unit: one inch is 254/10 = 25.4 mm.
    double zaehler, nenner;
};

// Area is 64516/100 = 645.16 mm² per in².
Bruch faktor(Groesse groesse) {
    switch (groesse) {
        case Groesse::Laenge: return {254, 10};
        case Groesse::Gewicht: return {28349523125.0, 1e9};
        case Groesse::Flaeche: return {64516, 100};
        // oz/ft² in g/dm²: 28.349523125 / 9.290304.
        case Groesse::Flaechenbelastung: return {28349523125.0, 9290304e3};
    }
    // Reached only for a value outside the four enumerators.
    return {1, 1};
}

// Units a builder writes after a number, with their factor to mm or g.
struct Zeichen {
    std::string_view text;
    Groesse groesse;
    // 0 stands for the exact fraction faktor() gives for the quantity.
    double faktor;
};

constexpr std::array<Zeichen, 20> zeichen{{
    {"mm", Groesse::Laenge, 1},
    {"cm", Groesse::Laenge, 10},
    {"m", Groesse::Laenge, 1000},
    {"in", Groesse::Laenge, 0},  // 0: the inch's own exact fraction
    {"inch", Groesse::Laenge, 0},
    {"inches", Groesse::Laenge, 0},
    {"zoll", Groesse::Laenge, 0},
    {"\"", Groesse::Laenge, 0},
    {"''", Groesse::Laenge, 0},
    {"\xE2\x80\xB3", Groesse::Laenge, 0},  // ″ double prime
    {"\xE2\x80\x9D", Groesse::Laenge, 0},  // ” closing quotation mark, as word processors type it
    {"ft", Groesse::Laenge, 304.8},
    {"g", Groesse::Gewicht, 1},
    {"kg", Groesse::Gewicht, 1000},
    {"oz", Groesse::Gewicht, 0},
    {"unze", Groesse::Gewicht, 0},
    {"unzen", Groesse::Gewicht, 0},
    {"lb", Groesse::Gewicht, GrammJePfund},
    {"lbs", Groesse::Gewicht, GrammJePfund},
    {"pfund", Groesse::Gewicht, 500},  // the German pound
}};

// Vulgar fractions as one character.
constexpr std::array<std::pair<std::string_view, Bruch>, 9> brueche{{
    {"\xC2\xBD", {1, 2}},
    {"\xC2\xBC", {1, 4}},
    {"\xC2\xBE", {3, 4}},
    {"\xE2\x85\x93", {1, 3}},
    {"\xE2\x85\x94", {2, 3}},
    {"\xE2\x85\x9B", {1, 8}},
    {"\xE2\x85\x9C", {3, 8}},
    {"\xE2\x85\x9D", {5, 8}},
    {"\xE2\x85\x9E", {7, 8}},
}};

// Only blank and tab count as blanks.
bool leer(char c) { return c == ' ' || c == '\t'; }

std::string_view getrimmt(std::string_view s) {
    while (!s.empty() && leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && leer(s.back())) s.remove_suffix(1);
    return s;
}

// At most 15 digits, so that any accepted whole number is below 2^53 and exact in a double. The
// empty string is rejected.
bool nurZiffern(std::string_view s) {
    if (s.empty() || s.size() > 15) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

double ganz(std::string_view s) { return ZahlAusText(s); }

// The number before the unit: its value as a fraction, so that an inch fraction converts exactly.
std::optional<Bruch> zahlteil(std::string_view s, bool komma) {
    // One sign is read; a second sign right after it, as in "--3" or "+-3", is rejected below.
    s = getrimmt(s);
    double vorzeichen = 1;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        vorzeichen = s.front() == '-' ? -1 : 1;
        s = getrimmt(s.substr(1));
    }
    if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    // Example "3½": vorn is "3", w = 3, giving 3·2 + 1 = 7 over 2. "½" alone gives 1/2.
    for (const auto& [text, bruch] : brueche)
        if (s.ends_with(text)) {
            std::string_view vorn = getrimmt(s.substr(0, s.size() - text.size()));
            if (!vorn.empty() && vorn.back() == '-') {
                // "3-½" joins whole and fraction; "3 -½" may as well mean three minus a half.
                if (vorn.size() >= 2 && leer(vorn[vorn.size() - 2])) return std::nullopt;
                vorn = vorn.substr(0, vorn.size() - 1);
            }
            // The whole part must be plain digits, so "3.5½" is rejected.
            if (!vorn.empty() && !nurZiffern(vorn)) return std::nullopt;
            const double w = vorn.empty() ? 0 : ganz(vorn);
            return Bruch{vorzeichen * (w * bruch.nenner + bruch.zaehler), bruch.nenner};
        }
    // Example "3 1/2": the last blank splits "3" from "1", d = 2, giving 3·2 + 1 = 7 over 2.
    // "3-1/2" gives the same.
    if (const std::size_t strich = s.find('/'); strich != std::string_view::npos) {
        const std::string_view nenner = s.substr(strich + 1);
        std::string_view vorn = s.substr(0, strich);
        const std::size_t trenner = vorn.find_last_of(" \t-");
        // "3-1/2" joins whole and fraction; "3 -1/2" may as well mean three minus a half.
        if (trenner != std::string_view::npos && trenner > 0 && vorn[trenner] == '-' && leer(vorn[trenner - 1]))
            return std::nullopt;
        const std::string_view zaehler = trenner == std::string_view::npos ? vorn : vorn.substr(trenner + 1);
        const std::string_view w =
            trenner == std::string_view::npos ? std::string_view() : getrimmt(vorn.substr(0, trenner));
        if (!nurZiffern(zaehler) || !nurZiffern(nenner) || (!w.empty() && !nurZiffern(w))) return std::nullopt;
        const double d = ganz(nenner);
        // A zero denominator, as in "1/0", yields nothing instead of an infinite value.
        if (d == 0) return std::nullopt;
        return Bruch{vorzeichen * ((w.empty() ? 0 : ganz(w)) * d + ganz(zaehler)), d};
    }
    // Any other form is read by GetippteZahl with komma passed on. The result is a fraction over
    // 1.
    const std::optional<double> wert = GetippteZahl(s, komma);
    if (!wert) return std::nullopt;
    return Bruch{vorzeichen * *wert, 1};
}

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only a is lowered, so b must already be lower case, as every table entry is. Bytes of UTF-8
// signs are compared unchanged.
bool gleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != b[i]) return false;
    return true;
}

// A unit sign stands after a digit or a vulgar fraction, a blank between allowed.
bool endetMitZahl(std::string_view s) {
    s = getrimmt(s);
    if (s.empty()) return false;
    if (s.back() >= '0' && s.back() <= '9') return true;
    for (const auto& b : brueche)
        if (s.ends_with(b.first)) return true;
    return false;
}

}  // namespace

// Every unit other than Millimeter is treated as inch and ounce. Example: 2286 mm · 10 / 254 = 90
// in.
double InEinheit(double grund, Groesse groesse, Einheit einheit) {
    if (einheit == Einheit::Millimeter) return grund;
    const Bruch f = faktor(groesse);
    return grund * f.nenner / f.zaehler;
}

// The inverse of InEinheit: 90 in · 254 / 10 = 2286 mm.
double AusEinheit(double wert, Groesse groesse, Einheit einheit) {
    if (einheit == Einheit::Millimeter) return wert;
    const Bruch f = faktor(groesse);
    return wert * f.zaehler / f.nenner;
}

const char* Einheitenzeichen(Groesse groesse, Einheit einheit) {
    const bool zoll = einheit == Einheit::Zoll;
    switch (groesse) {
        case Groesse::Laenge: return zoll ? "in" : "mm";
        case Groesse::Gewicht: return zoll ? "oz" : "g";
        case Groesse::Flaeche: return zoll ? "in²" : "mm²";
        case Groesse::Flaechenbelastung: return zoll ? "oz/ft²" : "g/dm²";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

const char* EinheitKuerzel(Einheit einheit) { return einheit == Einheit::Zoll ? "in" : "mm"; }

// Matches exactly and case-sensitively; anything else yields nothing.
std::optional<Einheit> EinheitAusKuerzel(std::string_view kuerzel) {
    if (kuerzel == "mm") return Einheit::Millimeter;
    if (kuerzel == "in") return Einheit::Zoll;
    return std::nullopt;
}

std::optional<double> BauerEingabe(std::string_view utf8, Groesse groesse, Einheit einheit, bool komma) {
    std::string text(getrimmt(utf8));
    // The typographic minus becomes a hyphen, so that signs and "3-1/2" parse the same either way.
    const std::string minus = "\xE2\x88\x92";  // U+2212
    for (std::size_t k = text.find(minus); k != std::string::npos; k = text.find(minus, k + 1))
        text.replace(k, minus.size(), "-");
    std::string_view rest = text;
    // The longest unit sign the text ends with; a bare number takes the unit shown.
    const Zeichen* gefunden = nullptr;
    // The longest matching sign wins, and on equal length the earlier entry is kept. "5mm" matches
    // "mm" and then skips "m"; a sign with nothing before it, as in "mm" alone, matches nothing.
    for (const Zeichen& z : zeichen) {
        if (rest.size() <= z.text.size() || (gefunden && gefunden->text.size() >= z.text.size())) continue;
        if (gleichOhneGross(rest.substr(rest.size() - z.text.size()), z.text)) gefunden = &z;
    }
    double zaehlerFaktor = 1, nennerFaktor = 1;
    if (gefunden) {
        // A sign of another quantity, such as "5 g" for a length, yields nothing rather than a
        // silent conversion.
        if (gefunden->groesse != groesse) return std::nullopt;
        rest.remove_suffix(gefunden->text.size());
        // "90in", "90 in" and "90\"" are the same; "90.in" and "3/in" are not.
        if (!endetMitZahl(rest)) return std::nullopt;
        // Metric signs multiply by their factor in mm or g. Inch and ounce signs take the exact
        // fraction as numerator and denominator.
        if (gefunden->faktor != 0) {
            zaehlerFaktor = gefunden->faktor;
        } else {
            zaehlerFaktor = faktor(groesse).zaehler;
            nennerFaktor = faktor(groesse).nenner;
        }
    } else if (einheit == Einheit::Zoll) {
        zaehlerFaktor = faktor(groesse).zaehler;
        nennerFaktor = faktor(groesse).nenner;
    }
    const std::optional<Bruch> zahl = zahlteil(rest, komma);
    if (!zahl) return std::nullopt;
    // Example "3 1/2 in": 7 · 254 / (2 · 10) = 88.9 mm, with one division at the end.
    const double wert = zahl->zaehler * zaehlerFaktor / (zahl->nenner * nennerFaktor);
    // Overflow to infinity or a NaN yields nothing.
    if (!std::isfinite(wert)) return std::nullopt;
    return wert;
}

// With pattern "0.0" a length in inches is written with "0.000"; a pattern without a point, such
// as "0", becomes "0.00".
std::string MassZahl(double grund, Groesse groesse, Einheit einheit, char dezimal, std::string_view muster) {
    if (einheit == Einheit::Millimeter) return Muster(grund, muster, dezimal);
    // An inch is 25 mm, an ounce 28 g: two and one more decimals keep the same fineness.
    std::string fein(muster);
    if (fein.find('.') == std::string::npos) fein += '.';
    fein += groesse == Groesse::Laenge ? "00" : "0";
    return Muster(InEinheit(grund, groesse, einheit), fein, dezimal);
}

std::string Massangabe(double grund, Groesse groesse, Einheit einheit, char dezimal, std::string_view muster) {
    return MassZahl(grund, groesse, einheit, dezimal, muster) + ' ' + Einheitenzeichen(groesse, einheit);
}

// 250000 mm² divided by 10000 gives "25.00" dm². In inches, 64516 mm² gives "100.0" in².
std::string Flaechenzahl(double mm2, Einheit einheit, char dezimal) {
    if (einheit == Einheit::Millimeter) return Muster(mm2 / 10000, "0.00", dezimal);
    return Muster(InEinheit(mm2, Groesse::Flaeche, einheit), "0.0", dezimal);
}

std::string Flaechenangabe(double mm2, Einheit einheit, char dezimal) {
    return Flaechenzahl(mm2, einheit, dezimal) + (einheit == Einheit::Millimeter ? " dm\xC2\xB2" : " in\xC2\xB2");
}

// Words are replaced only when whole, so "kg" keeps its "g". The longer entries come first, so
// "g/dm²" becomes "oz/ft²" and is not cut to "oz/dm²".
std::string MitEinheitenwoertern(std::string_view text, Einheit einheit) {
    if (einheit == Einheit::Millimeter) return std::string(text);
    // A word stands between characters that are no letters (a byte of a UTF-8 letter counts as one).
    const auto buchstabe = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    };
    constexpr std::pair<std::string_view, std::string_view> woerter[] = {{"p/dm\xC2\xB2", "oz/ft\xC2\xB2"},
                                                                         {"g/dm\xC2\xB2", "oz/ft\xC2\xB2"},
                                                                         {"dm\xC2\xB2", "in\xC2\xB2"},
                                                                         {"mm", "in"},
                                                                         {"g", "oz"}};
    std::string neu;
    std::size_t i = 0;
    while (i < text.size()) {
        bool ersetzt = false;
        if (i == 0 || !buchstabe(text[i - 1]))
            for (const auto& [alt, ersatz] : woerter) {
                const std::size_t ende = i + alt.size();
                if (text.substr(i, alt.size()) == alt && (ende == text.size() || !buchstabe(text[ende]))) {
                    neu += ersatz;
                    i = ende;
                    ersetzt = true;
                    break;
                }
            }
        // Any byte not starting a replaced word is copied unchanged.
        if (!ersetzt) neu += text[i++];
    }
    return neu;
}

// Writes the value in fixed notation with as many digits as to_chars needs to read it back. The
// longest such form of a double is a few hundred characters and fits the buffer. Zero, including
// negative zero, gives "0"; a conversion error also gives "0".
std::string GenauText(double wert) {
    if (wert == 0) return "0";
    char puffer[400];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (fehler != std::errc()) return "0";
    return std::string(puffer, ende);
}

}  // namespace cgplan
