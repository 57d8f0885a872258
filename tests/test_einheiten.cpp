#include "calc/Auswiegen.h"
#include "model/Einheiten.h"
#include "model/Zahl.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cgplan;

namespace {

struct Getippt {
    const char* text;
    Groesse groesse;
    Einheit einheit;
    bool komma;
    std::optional<double> grund;  // mm or g
};

}  // namespace

// What builders type, in either mode, and what the record gets. A written unit wins over the
// one shown; a bare number is in the one shown.
TEST(Einheiten, TypedFormsGiveTheirMillimetresAndGrams) {
    const auto L = Groesse::Laenge;
    const auto G = Groesse::Gewicht;
    const auto in = Einheit::Zoll;
    const auto mm = Einheit::Millimeter;
    const Getippt faelle[] = {
        {"3.5", L, in, false, 88.9},
        {"3 1/2", L, in, false, 88.9},
        {"3-1/2", L, in, false, 88.9},
        {"3\xC2\xBD", L, in, false, 88.9},
        {"3 \xC2\xBD", L, in, false, 88.9},
        {"\xC2\xBD", L, in, false, 12.7},
        {"1/4", L, in, false, 6.35},
        {"-3 1/2", L, in, false, -88.9},
        {"\xE2\x88\x92"
         "3 1/2",
         L, in, false, -88.9},
        {"90in", L, in, false, 2286},
        {"90 in", L, mm, false, 2286},
        {"90\"", L, mm, false, 2286},
        {"90\xE2\x80\xB3", L, mm, false, 2286},
        {"90 Inch", L, mm, false, 2286},
        {"2286mm", L, in, false, 2286},
        {"228.6 cm", L, in, false, 2286},
        {"2.286m", L, in, false, 2286},
        {"7 1/2 in", L, mm, false, 190.5},
        {"3,5", L, in, true, 88.9},
        {"90", L, mm, false, 90},
        {"30lb", G, in, false, 30 * GrammJePfund},
        {"13.6kg", G, in, false, 13600},
        {"64 oz", G, mm, false, 64 * GrammJeUnze},
        {"64", G, in, false, 1814.3694800000001},
        {"500g", G, in, false, 500},
        {"5 lbs", G, mm, false, 5 * GrammJePfund},
        // Not a length, not a weight, or no number.
        {"30lb", L, in, false, std::nullopt},
        {"90in", G, mm, false, std::nullopt},
        {"in", L, in, false, std::nullopt},
        {"3/0", L, in, false, std::nullopt},
        {"3 1/2/4", L, in, false, std::nullopt},
        {"1/-2", L, in, false, std::nullopt},
        {"3 -1/2", L, in, false, std::nullopt},  // three and a half, or three minus a half?
        {"3 -\xC2\xBD", L, in, false, std::nullopt},
        {"--3", L, in, false, std::nullopt},
        {"3.in", L, in, false, std::nullopt},
        {"3,5", L, in, false, std::nullopt},
        {"1e400", L, in, false, std::nullopt},
        {"abc", L, mm, false, std::nullopt},
        {"", L, mm, false, std::nullopt},
    };
    for (const Getippt& f : faelle) {
        const std::optional<double> wert = BauerEingabe(f.text, f.groesse, f.einheit, f.komma);
        ASSERT_EQ(wert.has_value(), f.grund.has_value()) << f.text;
        if (f.grund) {
            EXPECT_DOUBLE_EQ(*wert, *f.grund) << f.text;
        }
    }
}

// 25.4 and 28.349523125 are exact: whole inches and ounces land on the exact millimetres and
// grams, and a value of the record shown and read back is the same bits.
TEST(Einheiten, ConversionsAreExactAndRoundTrip) {
    EXPECT_EQ(AusEinheit(90, Groesse::Laenge, Einheit::Zoll), 2286.0);
    EXPECT_EQ(AusEinheit(1, Groesse::Gewicht, Einheit::Zoll), GrammJeUnze);
    EXPECT_EQ(AusEinheit(16, Groesse::Gewicht, Einheit::Zoll), GrammJePfund);
    EXPECT_EQ(AusEinheit(1, Groesse::Flaeche, Einheit::Zoll), 645.16);
    EXPECT_DOUBLE_EQ(InEinheit(1, Groesse::Flaechenbelastung, Einheit::Zoll), 9.290304 / GrammJeUnze);
    for (const double mm : {2286.0, 180.0, 0.1, 1234.5678, 1e6}) {
        for (Groesse g : {Groesse::Laenge, Groesse::Gewicht}) {
            EXPECT_EQ(InEinheit(mm, g, Einheit::Millimeter), mm);
            EXPECT_NEAR(AusEinheit(InEinheit(mm, g, Einheit::Zoll), g, Einheit::Zoll), mm, mm * 1e-15);
        }
    }
    EXPECT_EQ(EinheitAusKuerzel("in"), Einheit::Zoll);
    EXPECT_EQ(EinheitAusKuerzel("mm"), Einheit::Millimeter);
    EXPECT_FALSE(EinheitAusKuerzel("cm"));
}

TEST(Einheiten, ExactTextReadsBackToTheSameNumber) {
    for (const double wert : {88.9, 2286.0, 8.466666666666667, -0.1, 1e-7, 123456789.125, 0.0, -0.0}) {
        const std::string text = GenauText(wert);
        EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
        EXPECT_EQ(ZahlAusText(text), wert) << text;
    }
    EXPECT_EQ(GenauText(2286), "2286");
    EXPECT_EQ(GenauText(-0.0), "0");
}

// Sentences whose units are words: the words follow the units, nothing inside other words.
TEST(Einheiten, UnitWordsInSentences) {
    const auto in = Einheit::Zoll;
    const std::pair<const char*, const char*> faelle[] = {
        {"Ziel: 3.94 mm", "Ziel: 3.94 in"},
        {"Lage (mm hinter der Flügelvorderkante)", "Lage (in hinter der Flügelvorderkante)"},
        {"Auflage 1 Waage g", "Auflage 1 Waage oz"},
        {"Gewicht danach: 40 g, Flächenbelastung 11.4 p/dm²", "Gewicht danach: 40 oz, Flächenbelastung 11.4 oz/ft²"},
        {"F·cos²Γ = 12.5 dm²", "F·cos²Γ = 12.5 in²"},
        {"mmm gg Segment ängstlich g/dm²", "mmm gg Segment ängstlich oz/ft²"},
        {"Höhe 0 mm", "Höhe 0 in"},
    };
    for (const auto& [mm, zoll] : faelle) {
        EXPECT_EQ(MitEinheitenwoertern(mm, in), zoll);
        EXPECT_EQ(MitEinheitenwoertern(mm, Einheit::Millimeter), mm);
    }
    EXPECT_EQ(Massangabe(101.6, Groesse::Laenge, in), "4.00 in");
    EXPECT_EQ(Massangabe(101.6, Groesse::Laenge, Einheit::Millimeter), "102 mm");
    EXPECT_EQ(Massangabe(453.59237, Groesse::Gewicht, in, ','), "16,0 oz");
    EXPECT_EQ(MassZahl(-250, Groesse::Laenge, in, '.', "0.0"), "-9.843");
}

// The weighing worked example in the form US builders meet it: supports 90 in apart, 30 lb on
// the main wheels and 5 lb on the tail; the CG lies 90·5/35 = 12.857 in behind the main support,
// 326.6 mm. (The published 327.0 mm comes from the readings rounded to 13.6 kg and 2.27 kg.)
TEST(Einheiten, WeighingExampleInInchesAndPounds) {
    const auto l = [](const char* t) { return *BauerEingabe(t, Groesse::Laenge, Einheit::Zoll, false); };
    const auto g = [](const char* t) { return *BauerEingabe(t, Groesse::Gewicht, Einheit::Zoll, false); };
    const std::vector<Auflage> auflagen{{l("0"), g("30lb")}, {l("90"), g("5lb")}};
    std::string fehler;
    const std::optional<Waegung> w = Auswiegen(auflagen, fehler);
    ASSERT_TRUE(w) << fehler;
    EXPECT_EQ(Muster(InEinheit(w->xCG, Groesse::Laenge, Einheit::Zoll), "0.00"), "12.86");
    EXPECT_EQ(Muster(w->xCG, "0.0"), "326.6");
    EXPECT_EQ(Muster(InEinheit(w->M, Groesse::Gewicht, Einheit::Zoll), "0.0"), "560.0");
}
