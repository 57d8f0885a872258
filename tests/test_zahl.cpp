/*
 * Tests the conversions between numbers and text, where no test shares state with another.
 * ZahlAusText reads whatever number leads a piece of file text, while GetippteZahl reads typed
 * input and accepts it only when the whole text is a number. Out-of-range input is pinned to the
 * largest finite value or to zero, and Muster output reads back through ZahlAusText unchanged.
 * Cp1252 text must survive a trip through UTF-8.
 */
#include "model/Cp1252.h"
#include "model/Zahl.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace cgplan;

TEST(Zahl, LeadingNumericPartWithPoint) {
    struct Fall {
        const char* text;
        double zahl;
    };
    // Reading stops at the first character that cannot extend the number. For example, "12,5"
    // gives 12 and "12e+" gives 12, because an exponent without digits is dropped, and text with
    // no digits at all gives 0.
    const Fall faelle[] = {
        {"", 0},      {"abc", 0},   {"  12.5", 12.5}, {"12,5", 12}, {" 1500 ", 1500}, {"-.5", -0.5},
        {" .5", 0.5}, {"+3", 3},    {"-", 0},         {".", 0},     {"1E+07", 1e7},   {"1.5e-3", 1.5e-3},
        {"12E", 12},  {"12e+", 12}, {"7x8", 7},       {"\t4", 4},   {"1 2", 1},       {"3.402823E+38", 3.402823e38},
        {"0.1", 0.1},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(ZahlAusText(f.text), f.zahl) << '"' << f.text << '"';
}

// What a person types is read whole or not at all: a typo is no number, however much of it
// the number rule of files would read.
TEST(Zahl, TypedNumbersAreReadWhole) {
    // komma lets a comma act as the decimal point, so "500,5" is 500.5 only when it is set. Any
    // leftover character, a non-finite value or an overflow gives nullopt rather than a partial
    // number.
    const struct {
        const char* text;
        bool komma;
        std::optional<double> wert;
    } faelle[] = {
        {"335", false, 335},
        {" 12.5 ", false, 12.5},
        {"+4", false, 4},
        {"\xE2\x88\x92"
         "50",
         false, -50},
        {"-.5", false, -0.5},
        {"1.5e3", false, 1500},
        {"500,5", true, 500.5},
        {"500,5", false, std::nullopt},
        {"1,500", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"5OO", false, std::nullopt},
        {"12ab", false, std::nullopt},
        {"", false, std::nullopt},
        {"  ", true, std::nullopt},
        {"nan", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"1e999", false, std::nullopt},
        {"ca. 35", false, std::nullopt},
        {"1,5e3", false, std::nullopt},
        {"--5", false, std::nullopt},
        {"2000 p", false, std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(GetippteZahl(f.text, f.komma), f.wert) << f.text;
}

// Saturation holds however the size arises, from digits, a huge exponent, or a small mantissa
// under an exponent too large for any integer, as the 0.0000001e… case shows.
TEST(Zahl, OutOfRangeNeverGivesInfinity) {
    EXPECT_EQ(ZahlAusText("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(ZahlAusText("-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(ZahlAusText("1e-999"), 0.0);
    // Plain digits beyond the range saturate like the exponent form.
    const std::string riesig = "1" + std::string(309, '0');
    EXPECT_EQ(ZahlAusText(riesig), std::numeric_limits<double>::max());
    EXPECT_EQ(ZahlAusText("-" + riesig + ".5"), -std::numeric_limits<double>::max());
    EXPECT_EQ(ZahlAusText("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ZahlAusText("0.0000001e99999999999999999999"), std::numeric_limits<double>::max());
    EXPECT_EQ(ZahlAusText("1000e-99999999999999999999"), 0.0);
    EXPECT_EQ(EinfachAusText(riesig), std::numeric_limits<float>::max());
    // The largest number a pattern can show reads back as that number.
    const double groesste = std::numeric_limits<double>::max();
    // A pattern does not limit the digits before the point, so the largest double is written out
    // in full and reads back exactly.
    EXPECT_EQ(ZahlAusText(Muster(groesste, "####0")), groesste);
    EXPECT_EQ(ZahlAusText(Muster(-groesste, "###0.0")), -groesste);
    EXPECT_EQ(EinfachAusText("1e39"), std::numeric_limits<float>::max());
    EXPECT_EQ(EinfachAusText("-1e39"), -std::numeric_limits<float>::max());
    // Einfach, unlike EinfachAusText, does not saturate: 1e39 becomes float infinity, while
    // 3.4028235e38 rounds to the largest float.
    EXPECT_EQ(Einfach(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Einfach(3.4028235e38), std::numeric_limits<float>::max());
}

TEST(Muster, PatternsOfTheWindow) {
    struct Fall {
        double wert;
        const char* muster;
        const char* text;
    };
    // Halves round away from zero here (2.5 gives "3", 0.125 gives "0.13"). A negative value that
    // rounds to zero is written without a sign, as -0.04 gives "0.0".
    const Fall faelle[] = {
        {2000, "###0.0", "2000.0"},   {12.34, "###0.0", "12.3"},    {0, "###0.0", "0.0"},
        {1500, "#0.00", "1500.00"},   {0.5874, "####0.0", "0.6"},   {123.6, "##0", "124"},
        {12345.4, "##0", "12345"},    {40, "####0.00", "40.00"},    {1959.1836, "####0", "1959"},
        {-3.25, "####0.0", "-3.3"},   {-0.04, "###0.0", "0.0"},     {0.25, "#0.0", "0.3"},
        {0.125, "####0.00", "0.13"},  {2.5, "####0", "3"},          {0.15, "###0.0", "0.2"},
        {9.96, "#0.0", "10.0"},       {99999.5, "####0", "100000"}, {1e20, "####0", "100000000000000000000"},
        {0.0004, "####0.00", "0.00"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Muster(f.wert, f.muster), f.text) << f.wert << ' ' << f.muster;
    EXPECT_EQ(Muster(47.5, "####0.00", ','), "47,50");
    EXPECT_EQ(Muster(3, "####0", ','), "3");
}

TEST(Muster, HalvesToEvenForWholeNumbers) {
    // GeradeRunden sends exact halves to the even neighbour, so 138.5 gives 138, 139.5 gives 140
    // and 0.5 gives 0. Other fractions round to the nearest integer, as 138.657 gives 139.
    const double faelle[][2] = {{138.5, 138}, {139.5, 140}, {-2.5, -2}, {-3.5, -4}, {138.657, 139}, {0.5, 0}};
    for (const auto& f : faelle) EXPECT_EQ(GeradeRunden(f[0]), f[1]) << f[0];
}

// Every byte value from 0 to 255 must come back unchanged. Utf8NachCp1252 yields nothing for a
// character outside the code page or for a truncated sequence.
TEST(Cp1252, RoundTripOfEveryByte) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252NachUtf8(alle);
    EXPECT_EQ(Utf8NachCp1252(utf8), alle);
    EXPECT_EQ(Cp1252NachUtf8("\x80\x84\xDC\xFC\xDF"), "€„Üüß");
    EXPECT_EQ(Utf8NachCp1252("MÜ 28 – ä"), std::string("M\xDC 28 \x96 \xE4"));
    EXPECT_FALSE(Utf8NachCp1252("Flügel ✈"));
    EXPECT_FALSE(Utf8NachCp1252("\xC3"));  // cut-off sequence
}
