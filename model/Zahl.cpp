#include "model/Zahl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace cgplan {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Length of the leading part of `s` that forms a number: [sign] digits [. digits] [E [sign] digits].
// An exponent counts only when at least one digit follows it, so "12E" reads as 12.
std::size_t zahlLaenge(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < s.size() && istZiffer(s[i])) {
        ++i;
        ++ziffern;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && istZiffer(s[i])) {
            ++i;
            ++ziffern;
        }
    }
    if (ziffern == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t k = j;
        while (k < s.size() && istZiffer(s[k])) ++k;
        if (k > j) i = k;
    }
    return i;
}

// The decimal order of magnitude of a normalised number text ("123.4e5" gives 3 + 5): digits
// before the point without leading zeros, or minus the zeros after the point, plus the exponent.
// Only its sign matters, so a giant exponent is taken as a large one.
long long groessenordnung(std::string_view zahl) {
    const std::size_t e = zahl.find_first_of("eE");
    const std::string_view mantisse = zahl.substr(0, e);
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::size_t erste = mantisse.find_first_of("123456789");
    if (erste == std::string_view::npos) return 0;
    long long ordnung =
        erste < punkt ? static_cast<long long>(punkt - erste) : -static_cast<long long>(erste - punkt - 1);
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool minus = zahl[i] == '-';
        if (zahl[i] == '+' || zahl[i] == '-') ++i;
        long long exponent = 0;
        for (; i < zahl.size(); ++i) exponent = std::min(exponent * 10 + (zahl[i] - '0'), 1000000000LL);
        ordnung += minus ? -exponent : exponent;
    }
    return ordnung;
}

}  // namespace

std::size_t ZahlenteilLaenge(std::string_view text) {
    std::size_t anfang = 0;
    while (anfang < text.size() && (text[anfang] == ' ' || text[anfang] == '\t')) ++anfang;
    const std::size_t laenge = zahlLaenge(text.substr(anfang));
    return laenge == 0 ? 0 : anfang + laenge;
}

double ZahlAusText(std::string_view text) {
    std::size_t anfang = 0;
    while (anfang < text.size() && (text[anfang] == ' ' || text[anfang] == '\t')) ++anfang;
    std::string_view rest = text.substr(anfang);
    const std::size_t laenge = zahlLaenge(rest);
    if (laenge == 0) return 0.0;

    // from_chars takes neither a leading '+' nor a 'D' exponent nor a bare leading '.'
    // in every library version, so normalise into a small buffer first.
    std::string puffer;
    puffer.reserve(laenge + 2);
    bool negativ = false;
    std::size_t i = 0;
    if (rest[0] == '+' || rest[0] == '-') {
        negativ = rest[0] == '-';
        i = 1;
    }
    if (i < laenge && rest[i] == '.') puffer.push_back('0');
    for (; i < laenge; ++i) {
        char c = rest[i];
        puffer.push_back(c == 'D' || c == 'd' ? 'e' : c);
    }
    double wert = 0.0;
    auto [ende, fehler] = std::from_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        // Too large saturates at the double limit, too small is zero, whether written with
        // an exponent or as plain digits.
        wert = groessenordnung(puffer) > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (fehler != std::errc()) {
        return 0.0;
    }
    return negativ ? -wert : wert;
}

std::optional<double> GetippteZahl(std::string_view utf8, bool komma) {
    std::string text(utf8);
    const std::string minus = "\xE2\x88\x92";  // U+2212
    for (std::size_t k = text.find(minus); k != std::string::npos; k = text.find(minus, k + 1))
        text.replace(k, minus.size(), "-");
    if (komma) std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return std::nullopt;
    const std::size_t ende = text.find_last_not_of(" \t");
    const std::string_view kern = std::string_view(text).substr(anfang, ende + 1 - anfang);
    if (ZahlenteilLaenge(kern) != kern.size()) return std::nullopt;
    // Beyond the double range the number rule saturates; a person meant no such number.
    const double wert = ZahlAusText(kern);
    if (!std::isfinite(wert) || std::fabs(wert) == std::numeric_limits<double>::max()) return std::nullopt;
    return wert;
}

float Einfach(double wert) {
    // IEEE round-to-nearest: from half an ulp above FLT_MAX on, the result is infinite.
    constexpr double ueberlauf = 0x1.ffffffp127;
    constexpr float groesste = std::numeric_limits<float>::max();
    if (std::isnan(wert)) return std::numeric_limits<float>::quiet_NaN();
    if (wert >= ueberlauf) return std::numeric_limits<float>::infinity();
    if (wert <= -ueberlauf) return -std::numeric_limits<float>::infinity();
    if (wert > groesste) return groesste;
    if (wert < -groesste) return -groesste;
    return static_cast<float>(wert);
}

float EinfachAusText(std::string_view text) {
    constexpr double grenze = std::numeric_limits<float>::max();
    double wert = ZahlAusText(text);
    if (wert > grenze) wert = grenze;
    if (wert < -grenze) wert = -grenze;
    return static_cast<float>(wert);
}

std::string Festkomma(double wert, int stellen) {
    // Every digit of a number up to the double limit (309 digits) and the decimals.
    char puffer[400];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, std::clamp(stellen, 0, 60));
    return fehler == std::errc() ? std::string(puffer, ende) : std::string("0");
}

std::string Kurzform(double wert, int stellen) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, std::clamp(stellen, 1, 17));
    return fehler == std::errc() ? std::string(puffer, ende) : std::string("0");
}

Ziffernfolge Signifikant(double wert, int stellen) {
    Ziffernfolge folge;
    if (wert == 0.0 || !std::isfinite(wert)) {
        folge.ziffern = "0";
        return folge;
    }
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                              std::chars_format::scientific, std::clamp(stellen, 1, 17) - 1);
    if (fehler != std::errc()) {
        folge.ziffern = "0";
        return folge;
    }
    const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (istZiffer(text[i])) folge.ziffern.push_back(text[i]);
    const char* anfang = puffer + e + 1;
    if (*anfang == '+') ++anfang;
    std::from_chars(anfang, ende, folge.exponent);
    return folge;
}

double GeradeRunden(double wert) {
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    if (rest < 0.5) return unten;
    if (rest > 0.5) return unten + 1.0;
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

std::string Muster(double wert, std::string_view muster, char dezimal) {
    const std::size_t punkt = muster.find('.');
    const std::string_view ganz = muster.substr(0, punkt);
    const std::string_view bruch = punkt == std::string_view::npos ? std::string_view{} : muster.substr(punkt + 1);
    std::size_t mindestGanz = 0;
    for (char c : ganz) mindestGanz += c == '0';
    const int stellen = static_cast<int>(bruch.size());
    std::size_t pflichtStellen = 0;
    for (char c : bruch) {
        if (c != '0') break;
        ++pflichtStellen;
    }

    if (!std::isfinite(wert)) wert = 0.0;
    const bool negativ = std::signbit(wert);
    wert = std::fabs(wert);

    // Decimal digits of the value at 15 significant digits, then decimal rounding,
    // so that what a user reads as an exact half is rounded as one.
    std::string ziffern;  // digits without point
    int exponent = 0;     // value = 0.d1d2d3... * 10^(exponent)
    if (wert != 0.0) {
        Ziffernfolge folge = Signifikant(wert, 15);
        ziffern = std::move(folge.ziffern);
        exponent = folge.exponent + 1;
    }
    // Keep exponent + stellen digits, rounding the first dropped one half up.
    const int behalten = exponent + stellen;
    std::string gerundet;  // digits of round(wert * 10^stellen)
    if (behalten < 0 || ziffern.empty()) {
        gerundet = "0";
    } else {
        gerundet = ziffern.substr(0, std::min<std::size_t>(ziffern.size(), static_cast<std::size_t>(behalten)));
        while (static_cast<int>(gerundet.size()) < behalten) gerundet.push_back('0');
        const bool aufrunden = static_cast<std::size_t>(behalten) < ziffern.size() && ziffern[behalten] >= '5';
        if (gerundet.empty()) gerundet.assign(1, '0');
        if (aufrunden) {
            int i = static_cast<int>(gerundet.size()) - 1;
            while (i >= 0 && gerundet[i] == '9') gerundet[i--] = '0';
            if (i >= 0)
                ++gerundet[i];
            else
                gerundet.insert(gerundet.begin(), '1');
        }
    }
    // Split into integer and fraction digits.
    while (static_cast<int>(gerundet.size()) <= stellen) gerundet.insert(gerundet.begin(), '0');
    std::string ganzteil = gerundet.substr(0, gerundet.size() - stellen);
    std::string bruchteil = gerundet.substr(gerundet.size() - stellen);
    while (ganzteil.size() > 1 && ganzteil[0] == '0') ganzteil.erase(0, 1);
    if (ganzteil == "0" && mindestGanz == 0) ganzteil.clear();
    while (ganzteil.size() < mindestGanz) ganzteil.insert(ganzteil.begin(), '0');
    while (bruchteil.size() > pflichtStellen && bruchteil.back() == '0') bruchteil.pop_back();

    const bool null =
        ganzteil.find_first_not_of('0') == std::string::npos && bruchteil.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (negativ && !null) text.push_back('-');
    text += ganzteil;
    if (!bruchteil.empty() || (punkt != std::string_view::npos && pflichtStellen > 0)) {
        text.push_back(dezimal);
        text += bruchteil;
    }
    return text;
}

}  // namespace cgplan
