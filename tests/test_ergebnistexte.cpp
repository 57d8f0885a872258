/*
 * Tests how computed results become display text. ErgebnisTexte turns a geometry and its result
 * into an ordered list of named field texts. MeldungenFuer turns a whole run into message lines
 * and a beep count, and SchwerpunktZeile builds the centre-of-gravity line. Every formatter takes
 * the decimal character as a parameter. The messages pass through a translator installed with
 * UebersetzerSetzen, so a test that installs one must remove it again before other calls see it.
 */
#include "calc/Berechnung.h"
#include "calc/Ergebnistexte.h"
#include "tests/Beispiele.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace cgplan;

namespace {

Geometrie beispiel() { return beispiele::Rechenbeispiel(); }

// Copies the ordered field list into a map so that whole grids can be compared at once; the map
// drops the order, which is why Rechenbeispiel checks the order separately.
std::map<std::string, std::string> gitter(const Geometrie& g, const Ergebnis& e, char dezimal = '.') {
    std::map<std::string, std::string> m;
    for (const auto& [name, text] : ErgebnisTexte(g, e, dezimal)) m[name] = text;
    return m;
}

}  // namespace

TEST(Ergebnistexte, Rechenbeispiel) {
    Geometrie g = beispiel();
    // The example computed with stability margin 10 and single tapers for both surfaces gives the
    // fixed expected texts below; padding widths are part of what is expected.
    const Rechenlauf lauf = Berechnung(g, 10, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    const std::map<std::string, std::string> soll = {
        {"Text_F_1", "40.00"},     {"Text_F_2", "7.50"},     {"Text_F_3", "47.50"},    {"Text_be_1", "   1959"},
        {"Text_be_2", "    592"},  {"Text_te_1", "    204"}, {"Text_te_2", "    127"}, {"Text_xe_1", "    46"},
        {"Text_xe_2", "    23"},   {"Text_la_1", "9.60"},    {"Text_la_2", "4.67"},    {"Text_ca_1", "5.11"},
        {"Text_ca_2", "4.15"},     {"Text_ca_3", "5.57"},    {"Text_RNP_1", "    97"}, {"Text_RNP_2", "    55"},
        {"Text_RNP_3", "    159"}, {"Text_RNPP_1", " 25.0"}, {"Text_RNPP_2", " 25.0"}, {"Text_RNPP_3", " 55.5"},
        {"Text_R", "758"},         {"Text_deda", "0.6"},     {"Text_RSP_1", "143"},    {"Text_RSP_2", "126"},
        {"Text_Stab_1", "8"},      {"Text_Stab_2", "16"},    {"Text_GzuF", "50"},
    };
    EXPECT_EQ(gitter(g, lauf.ergebnis), soll);

    // The grid is written in a fixed order.
    const std::vector<ErgebnisFeld> texte = ErgebnisTexte(g, lauf.ergebnis, '.');
    // Checks the list itself, since the map comparison above cannot see duplicates or order.
    ASSERT_EQ(texte.size(), 27u);
    EXPECT_EQ(texte.front().first, "Text_F_1");
    EXPECT_EQ(texte[21].first, "Text_deda");
    EXPECT_EQ(texte.back().first, "Text_GzuF");

    const Meldungen m = MeldungenFuer(lauf, '.');
    EXPECT_EQ(m.Text1, "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm");
    EXPECT_FALSE(m.Text2);
    EXPECT_EQ(m.pieptoene, 0);

    // Only the decimal character changes with ',': "47.50" becomes "47,50", and the padding stays
    // the same.
    const auto komma = gitter(g, lauf.ergebnis, ',');
    EXPECT_EQ(komma.at("Text_F_3"), "47,50");
    EXPECT_EQ(komma.at("Text_RNPP_3"), " 55,5");
    EXPECT_EQ(MeldungenFuer(lauf, ',').Text1, "  Schwerpunktlage (Stabilitätsmaß 10,0 % ) :      139 mm");
}

TEST(Ergebnistexte, WithoutTail) {
    Geometrie g = beispiel();
    // A tail span of zero removes the tail: its area, chord and lift fields read zero, and both
    // stability values come out halved against the full example (8 to 4, 16 to 8).
    g.HLW.B = 0;
    const Rechenlauf lauf = Berechnung(g, 10, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    const auto m = gitter(g, lauf.ergebnis);
    EXPECT_EQ(m.at("Text_F_2"), "0.00");
    EXPECT_EQ(m.at("Text_te_2"), "    0");
    EXPECT_EQ(m.at("Text_la_2"), "0.00");
    EXPECT_EQ(m.at("Text_ca_2"), "0.00");
    EXPECT_EQ(m.at("Text_RNPP_2"), " 25.0");
    EXPECT_EQ(m.at("Text_Stab_1"), "4");
    EXPECT_EQ(m.at("Text_Stab_2"), "8");
    EXPECT_EQ(MeldungenFuer(lauf, '.').Text2, "    Rechnung evtl. ungenau wegen zu kleiner Streckung");
}

TEST(Ergebnistexte, WingLoadingAndCgLine) {
    Ergebnis e;
    Geometrie g;
    e.GzuF = 123.6f;
    // The wing loading is rounded to a whole number without padding: 123.6 gives "124" and 1234.4
    // gives "1234".
    EXPECT_EQ(gitter(g, e).at("Text_GzuF"), "124");
    e.GzuF = 1234.4f;
    EXPECT_EQ(gitter(g, e).at("Text_GzuF"), "1234");

    // A tie rounds to the even integer: 138.5 gives 138 and 139.5 gives 140.
    EXPECT_EQ(SchwerpunktZeile(10, 138.5, '.'), "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      138 mm");
    EXPECT_EQ(SchwerpunktZeile(10, 139.5, '.'), "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      140 mm");
    EXPECT_EQ(SchwerpunktZeile(-5, -12.4, '.'), "  Schwerpunktlage (Stabilitätsmaß -5.0 % ) :     -12 mm");
    EXPECT_EQ(SchwerpunktZeile(0, 0.4, '.'), "  Schwerpunktlage (Stabilitätsmaß 0.0 % ) :      0 mm");
    // Huge positions keep every digit.
    EXPECT_EQ(SchwerpunktZeile(8, 1e34, '.'),
              "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      9999999999999999455752309870428160 mm");
    const std::string groesste = SchwerpunktZeile(8, -std::numeric_limits<double>::max(), '.');
    // The most negative double has 309 integer digits, and " mm" adds 3 characters, so the line
    // keeps every digit and is never cut.
    EXPECT_EQ(groesste.size(), std::string("  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :     -").size() + 309 + 3);
    EXPECT_TRUE(groesste.ends_with("858368 mm")) << groesste;
}

TEST(Ergebnistexte, MessagesAndBeeps) {
    Rechenlauf lauf;
    // An unstable run with RSP zero shows only the instability warning and gives one beep.
    lauf.instabil = true;
    lauf.ergebnis.RSP = 0;
    Meldungen m = MeldungenFuer(lauf, '.');
    EXPECT_EQ(m.Text1, "  Wahrscheinlich ist der Flieger instabil ! ");
    EXPECT_EQ(m.pieptoene, 1);

    lauf.ergebnis.RSP = 97;  // the CG line replaces the warning, the beep stays
    m = MeldungenFuer(lauf, '.');
    EXPECT_EQ(m.Text1->substr(0, 17), "  Schwerpunktlage");
    EXPECT_EQ(m.pieptoene, 1);

    // An error replaces the first line and clears the second, and it adds its own beep to the
    // warning's.
    lauf.fehler = Rechenfehler::FlaecheNull;  // warning, then the stop: two beeps
    m = MeldungenFuer(lauf, '.');
    EXPECT_EQ(m.Text1, "  FEHLER : Fläche ist Null ! ");
    EXPECT_FALSE(m.Text2);
    EXPECT_EQ(m.pieptoene, 2);
}

// The messages go through the installed translation as whole patterns, so a translation may put
// the values where its language wants them; a value is inserted as it stands.
TEST(Ergebnistexte, MessagesThroughTheTranslation) {
    Geometrie g = beispiele::Rechenbeispiel();
    const Rechenlauf lauf = Berechnung(g, 8, g.TF.Typ, g.HLW.Typ);
    ASSERT_TRUE(lauf.ok());
    // Only the CG pattern is translated, and it swaps the order of the values; every other text
    // passes through unchanged.
    UebersetzerSetzen([](const char*, const char* text) {
        const std::string t = text;
        return t == "  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 mm" ? std::string("CG %2 mm at %1 %") : t;
    });
    const Meldungen m = MeldungenFuer(lauf, '.');
    // Removes the translator again so that the untranslated comparison on the next lines, and
    // every later test, sees the plain pattern.
    UebersetzerSetzen(nullptr);
    ASSERT_TRUE(m.Text1);
    // The position arrives with its own leading space, " 143", because the value is inserted
    // exactly as it was formatted.
    EXPECT_EQ(*m.Text1, "CG  143 mm at 8.0 %");
    EXPECT_EQ(*MeldungenFuer(lauf, '.').Text1, SchwerpunktZeile(lauf.ergebnis.StabRSP, lauf.ergebnis.RSP, '.'));
    // Inserted text is not scanned again, so "a%2" stays as it is; a placeholder with no argument
    // (%3) and a lone % are left unchanged.
    EXPECT_EQ(Einsetzen("%1 und %2, %3 %", {"a%2", "b"}), "a%2 und b, %3 %");
}
