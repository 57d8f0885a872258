/*
 * Exercises the reduction of a planform to its equivalent rectangle (ErsatzRechteck) and the full
 * neutral-point and CG calculation (Berechnung) built on it. ErsatzRechteck is checked against
 * tabulated values, against degenerate shapes and against an independent strip integration.
 * Berechnung is run on the shared example geometry with and without a tail, with odd margins, and
 * with each kind of stop. Each stop is then turned into the user's message line and beep count by
 * MeldungenFuer. Every test changes only its own copy of the example geometry.
 */
#include "calc/Berechnung.h"
#include "calc/Ergebnistexte.h"
#include "calc/ErsatzRechteck.h"
#include "model/Zahl.h"
#include "tests/Beispiele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace cgplan;

namespace {

// Builds a planform from a type code and lists of chords t, sweeps x and kink stations s, each
// filled from index 0. Entries not listed keep the values a default-constructed Grundriss has.
Grundriss flaeche(std::int16_t typ, float B, std::initializer_list<float> t, std::initializer_list<float> x,
                  std::initializer_list<float> s) {
    Grundriss f;
    // Codes 0 to 3 stand for rectangle, single, double and triple trapezoid, as the case names
    // below use them.
    f.Typ = static_cast<Trapeztyp>(typ);
    f.B = B;
    // The index is reset before each list, so every list starts again at the root entry.
    int i = 0;
    for (float v : t) f.t[i++] = v;
    i = 0;
    for (float v : x) f.x[i++] = v;
    i = 0;
    for (float v : s) f.s[i++] = v;
    return f;
}

// Each call returns a fresh copy, so a test may change it freely.
Geometrie beispiel() { return beispiele::Rechenbeispiel(); }

}  // namespace

// Worked checks: the single trapezoid has F = 2000 · (250 + 150) / 2 = 400000 and te = 2/3 · (250²
// + 250·150 + 150²) / 400 = 204.1667. RNP = xe + te/4 = 45.8333 + 51.0417 = 96.875. For the
// rectangle, la = B²/F = 2000²/400000 = 10. Its tip values 999 and 55 play no part.
TEST(ErsatzRechteck, RechenbeispielValues) {
    struct Fall {
        const char* name;
        Grundriss f;
        double F, te, xe, be, la, ca, RNP;
    };
    const Fall faelle[] = {
        {"Rechteck", flaeche(0, 2000, {200, 999}, {0, 55}, {}), 400000, 200, 0, 2000, 10, 5.1510, 50},
        {"Einfachtrapez", flaeche(1, 2000, {250, 150}, {0, 100}, {}), 400000, 204.1667, 45.8333, 1959.1836, 9.5960,
         5.1087, 96.8750},
        {"Doppeltrapez", flaeche(2, 2400, {260, 140, 240}, {0, 120, 40}, {0, 0, 500}), 516000, 221.3954, 48.9922,
         2330.6721, 10.5272, 5.2019, 104.3411},
        {"Dreifachtrapez", flaeche(3, 3000, {280, 120, 260, 220}, {0, 200, 30, 90}, {0, 0, 500, 1000}), 680000,
         235.8824, 61.6667, 2882.7930, 12.2213, 5.3385, 120.6373},
        {"HLW Einfachtrapez", flaeche(1, 600, {150, 100}, {0, 50}, {}), 75000, 126.6667, 23.3333, 592.1053, 4.6745,
         4.1459, 55.0000},
    };
    // Taken by value, because ErsatzRechteck writes its results into the planform and the table is
    // const.
    for (Fall f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(ErsatzRechteck(f.f), Rechenfehler::Keiner);
        EXPECT_NEAR(f.f.F, f.F, 5e-5);
        EXPECT_NEAR(f.f.te, f.te, 5e-5);
        EXPECT_NEAR(f.f.xe, f.xe, 5e-5);
        EXPECT_NEAR(f.f.be, f.be, 1e-4);  // single precision holds four decimals only up to about 2000
        EXPECT_NEAR(f.f.la, f.la, 5e-5);
        EXPECT_NEAR(f.f.ca, f.ca, 5e-5);
        EXPECT_NEAR(f.f.RNP, f.RNP, 5e-5);
    }
}

// A rectangle overwrites the tip chord and sweep with the root's 200 and 0. So the results follow
// from the root alone: la = 1500² / (1500 · 200) = 7.5 and RNP = 200/4 = 50.
TEST(ErsatzRechteck, RectangleForgetsAnEarlierTip) {
    Grundriss f = flaeche(0, 1500, {200, 120}, {0, 80}, {});
    ASSERT_EQ(ErsatzRechteck(f), Rechenfehler::Keiner);
    EXPECT_EQ(f.t[Aussen], 200);
    EXPECT_EQ(f.x[Aussen], 0);
    EXPECT_EQ(f.te, 200);
    EXPECT_EQ(f.xe, 0);
    EXPECT_EQ(f.be, 1500);
    EXPECT_EQ(f.la, 7.5f);
    EXPECT_EQ(f.RNP, 50);
}

// The kink at s = 1000 sits on the half span of 1000, so the outer panel has zero length. Its tip
// chord 100 and sweep 300 then drop out, leaving the plain 250 → 150 trapezoid.
TEST(ErsatzRechteck, KinkOnTheTipIsTheSingleTrapezoid) {
    Grundriss doppel = flaeche(2, 2000, {250, 100, 150}, {0, 300, 100}, {0, 0, 1000});
    Grundriss einfach = flaeche(1, 2000, {250, 150}, {0, 100}, {});
    ASSERT_EQ(ErsatzRechteck(doppel), Rechenfehler::Keiner);
    ASSERT_EQ(ErsatzRechteck(einfach), Rechenfehler::Keiner);
    EXPECT_EQ(doppel.F, einfach.F);
    EXPECT_FLOAT_EQ(doppel.te, einfach.te);
    EXPECT_FLOAT_EQ(doppel.xe, einfach.xe);

    // With no sweep anywhere, xe must come out exactly 0, not merely close to it.
    Grundriss ohnePfeilung = flaeche(1, 2000, {250, 150}, {0, 0}, {});
    ASSERT_EQ(ErsatzRechteck(ohnePfeilung), Rechenfehler::Keiner);
    EXPECT_EQ(ohnePfeilung.xe, 0);
}

// With all chords 0, only F is written (to 0). The preset sentinel values show that the other
// outputs keep what an earlier calculation left.
TEST(ErsatzRechteck, StopsWithoutArea) {
    Grundriss f = flaeche(1, 2000, {0, 0}, {0, 10}, {});
    f.te = 11;
    f.xe = 12;
    f.be = 13;
    f.la = 14;
    f.ca = 15;
    f.RNP = 16;
    f.F = 99;
    EXPECT_EQ(ErsatzRechteck(f), Rechenfehler::FlaecheNull);
    EXPECT_EQ(f.F, 0);
    EXPECT_EQ(f.te, 11);
    EXPECT_EQ(f.xe, 12);
    EXPECT_EQ(f.be, 13);
    EXPECT_EQ(f.la, 14);
    EXPECT_EQ(f.ca, 15);
    EXPECT_EQ(f.RNP, 16);
    EXPECT_STREQ(FehlerText(Rechenfehler::FlaecheNull), "  FEHLER : Fläche ist Null ! ");
}

TEST(ErsatzRechteck, AreaWithoutEquivalentChordStops) {
    // Panel 1: L = 1, chord 10 -> -10: A = 0, Q = 100. Panel 2 runs back to a tip at s = 0:
    // L = -1, chord -10 -> 0: A = 10, Q = -100. Area, but no equivalent chord.
    Grundriss f = flaeche(2, 0, {10, 0, -10}, {0, 0, 0}, {0, 0, 1});
    // A sentinel, to show that the stop leaves te untouched.
    f.te = 5;
    const Rechenfehler fehler = ErsatzRechteck(f);
    EXPECT_EQ(fehler, Rechenfehler::TiefeNull);
    EXPECT_EQ(f.te, 5);  // earlier values stay
    EXPECT_STREQ(FehlerText(fehler), "  FEHLER : Ersatz-Profiltiefe ist Null ! ");

    // Chords and span near the float maximum make the area overflow single precision, and this is
    // reported as no number rather than a value.
    Grundriss riesig = flaeche(1, 3.4e38f, {3.4e38f, 3.4e38f}, {0, 0}, {});
    EXPECT_EQ(ErsatzRechteck(riesig), Rechenfehler::KeinZahlenwert);
}

// Strip integration of the half planform as an independent check of the panel sums.
TEST(ErsatzRechteck, AgreesWithStripIntegration) {
    // A fixed seed makes the 60 random planforms the same on every run.
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<float> tiefe(40, 400), pfeil(-100, 300), anteil(0.05f, 0.95f);
    for (int fall = 0; fall < 60; ++fall) {
        // The types cycle 0, 1, 2, 3, so each type gets 15 cases.
        const std::int16_t typ = static_cast<std::int16_t>(fall % 4);
        Grundriss f;
        f.Typ = static_cast<Trapeztyp>(typ);
        f.B = 600 + 40 * static_cast<float>(fall);
        for (float& t : f.t) t = tiefe(zufall);
        for (int i = 1; i < 4; ++i) f.x[i] = pfeil(zufall);
        const float a = anteil(zufall), b = anteil(zufall);
        // Ordering the two draws keeps Knick1 inboard of Knick2, and both stay between 5 % and 95
        // % of the half span.
        f.s[Knick1] = std::min(a, b) * f.B / 2;
        f.s[Knick2] = std::max(a, b) * f.B / 2;
        // The reduction works on a copy, so f keeps the raw inputs for the reference integration.
        Grundriss g = f;
        ASSERT_EQ(ErsatzRechteck(g), Rechenfehler::Keiner);

        // Stations as the type uses them (a rectangle keeps its root chord).
        std::vector<std::array<double, 3>> st = {{0, f.t[0], 0}};
        if (typ >= 2) st.push_back({f.s[2], f.t[2], f.x[2]});
        if (typ >= 3) st.push_back({f.s[3], f.t[3], f.x[3]});
        st.push_back({f.B / 2.0, typ == 0 ? f.t[0] : f.t[1], typ == 0 ? 0.0 : f.x[1]});
        double flaecheHalb = 0, c2 = 0, xc = 0;
        // Midpoint rule with 2000 strips per panel. The sums give half the area ∫c, ∫c² and ∫x·c,
        // so te = ∫c²/∫c and xe = ∫x·c/∫c.
        for (std::size_t p = 0; p + 1 < st.size(); ++p) {
            const int n = 2000;
            const double L = st[p + 1][0] - st[p][0];
            for (int k = 0; k < n; ++k) {
                const double u = (k + 0.5) / n;
                const double c = st[p][1] + u * (st[p + 1][1] - st[p][1]);
                const double x = st[p][2] + u * (st[p + 1][2] - st[p][2]);
                flaecheHalb += c * L / n;
                c2 += c * c * L / n;
                xc += x * c * L / n;
            }
        }
        const double F = 2 * flaecheHalb, te = c2 / flaecheHalb, xe = xc / flaecheHalb;
        // The tolerances are relative, because spans grow with the case number up to 600 + 40·59 =
        // 2960.
        EXPECT_NEAR(g.F, F, F * 1e-6) << fall;
        EXPECT_NEAR(g.te, te, te * 1e-5) << fall;
        // xe may be near 0 with sweeps from −100 to 300, so its tolerance has a floor of 1e-4 mm.
        EXPECT_NEAR(g.xe, xe, std::max(1.0, std::fabs(xe)) * 1e-4) << fall;
        EXPECT_NEAR(g.be, F / te, F / te * 1e-5) << fall;
        // The neutral point is checked as the quarter of the equivalent chord behind its leading
        // edge.
        EXPECT_NEAR(g.RNP, xe + te / 4, 1e-2) << fall;
    }
}

// The example wing has area 400000 (see the table above), and the tail carries 0.1875 of it. A
// margin of 10 comes back as StabRSP 10.
TEST(Berechnung, RechenbeispielWithTail) {
    Geometrie g = beispiel();
    const Rechenlauf lauf = Berechnung(g, 10, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    const Ergebnis& e = lauf.ergebnis;
    EXPECT_NEAR(g.HLW.F / g.TF.F, 0.1875, 1e-7);
    EXPECT_NEAR(e.R, 758.125, 5e-4);
    EXPECT_NEAR(e.deda, 0.5874, 5e-5);
    EXPECT_NEAR(e.caGes, 5.5653, 5e-5);
    EXPECT_NEAR(e.RNPGes, 159.074, 5e-4);
    EXPECT_NEAR(e.RNPP, 55.46, 5e-3);
    EXPECT_NEAR(e.RSP, 138.657, 5e-4);
    EXPECT_NEAR(e.RSP1, 142.741, 5e-4);
    EXPECT_NEAR(e.RSP2, 126.407, 5e-4);
    EXPECT_EQ(e.Stab1, 8);
    EXPECT_EQ(e.Stab2, 16);
    EXPECT_NEAR(e.StabRSP, 10.0, 5e-2);
    EXPECT_EQ(e.GzuF, 50);
    EXPECT_FALSE(lauf.instabil);
    EXPECT_FALSE(lauf.streckungZuKlein);
}

TEST(Berechnung, RechenbeispielWithoutTail) {
    // A zero or negative tail span counts as no tail. The preset be, xe and RNP stand for values
    // left by an earlier run with a tail, and all of them must end up 0.
    for (float spannweite : {0.0f, -300.0f}) {
        Geometrie g = beispiel();
        g.HLW.B = spannweite;
        g.HLW.be = 5;  // from an earlier calculation with tail
        g.HLW.xe = 6;
        g.HLW.RNP = 7;
        const Rechenlauf lauf = Berechnung(g, 10, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        ASSERT_TRUE(lauf.ok());
        const Ergebnis& e = lauf.ergebnis;
        // Without a tail, the overall neutral point is the wing's own 96.875 from the
        // single-trapezoid case, and the overall ca is the wing's.
        EXPECT_NEAR(e.RNPGes, 96.875, 5e-4);
        EXPECT_NEAR(e.RNPP, 25, 1e-9);
        EXPECT_EQ(e.caGes, g.TF.ca);
        EXPECT_NEAR(e.RSP, 76.458, 5e-4);
        EXPECT_NEAR(e.RSP1, 88.708, 5e-4);
        EXPECT_NEAR(e.RSP2, 80.542, 5e-4);
        EXPECT_EQ(e.Stab1, 4);
        EXPECT_EQ(e.Stab2, 8);
        EXPECT_EQ(e.R, 0);
        EXPECT_EQ(e.deda, 0);
        EXPECT_TRUE(lauf.streckungZuKlein);
        for (float v : {g.HLW.t[0], g.HLW.t[1], g.HLW.t[2], g.HLW.x[1], g.HLW.x[2], g.HLW.F, g.HLW.te, g.HLW.la,
                        g.HLW.ca, g.HLW.be, g.HLW.xe, g.HLW.RNP})
            EXPECT_EQ(v, 0);
    }
}

TEST(Berechnung, MarginZeroOrEmptyWarnsAndGoesOn) {
    // Each of these texts sets the instability warning. All but "-5" read as a margin of 0, so the
    // CG falls on the neutral point.
    for (const char* text : {"0", "", "-5", "abc"}) {
        Geometrie g = beispiel();
        const Rechenlauf lauf = Berechnung(g, ZahlAusText(text), Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        ASSERT_TRUE(lauf.ok()) << text;
        EXPECT_TRUE(lauf.instabil) << text;
        if (std::string(text) != "-5") {
            EXPECT_EQ(lauf.ergebnis.RSP, lauf.ergebnis.RNPGes);
            EXPECT_EQ(lauf.ergebnis.StabRSP, 0);
        }
    }
}

TEST(Berechnung, TypesComeFromTheSelectedOptions) {
    Geometrie g = beispiel();
    // The stored type is stale on purpose. Berechnung must take the type from its argument, and
    // the rectangle's te then equals the root chord of 250.
    g.TF.Typ = Trapeztyp::Dreifachtrapez;  // stale; the option says Rechteck
    const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Rechteck, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    EXPECT_EQ(g.TF.Typ, Trapeztyp::Rechteck);
    EXPECT_EQ(g.TF.te, 250);
}

TEST(Berechnung, StopsAndWhereItStops) {
    {  // all wing chords 0
        Geometrie g = beispiel();
        g.TF.t[0] = g.TF.t[1] = 0;
        const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        EXPECT_EQ(lauf.fehler, Rechenfehler::FlaecheNull);
    }
    {  // tail present, its chords 0: the wing is already reduced
        // The wing is reduced before the tail, so its RNP of 96.875 stays written when the tail
        // stops the run.
        Geometrie g = beispiel();
        g.HLW.t[0] = g.HLW.t[1] = 0;
        const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        EXPECT_EQ(lauf.fehler, Rechenfehler::FlaecheNull);
        EXPECT_NEAR(g.TF.RNP, 96.875, 1e-4);
    }
    {  // neutral points coincide: R = 0, with a tail swept forward so far that its own neutral
       // point lies 203.125 mm ahead of its root
        Geometrie g = beispiel();
        g.HLW = flaeche(1, 600, {160, 160}, {0, -486.25f}, {});
        g.RH = 300;
        const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        EXPECT_EQ(lauf.fehler, Rechenfehler::AbstandNull);
    }
    {  // a double trapezoid with no span: its kink panel lies beyond the tip, no area of nothing
        Geometrie g = beispiel();
        // A half span of 0 puts the kink at s = 500 beyond the tip, which counts as a planform
        // error, not as a zero area.
        g.TF = flaeche(2, 0, {250, 150, 200}, {0, 0, 0}, {0, 0, 500});
        const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Doppeltrapez, Trapeztyp::Einfachtrapez);
        EXPECT_EQ(lauf.fehler, Rechenfehler::Grundriss);
    }
}

// Every way a calculation stops, with the message line and beep the user gets; the margin
// that is no number is no stop: it reads as 0 and warns.
TEST(Berechnung, EveryStopWithItsMessage) {
    // Each case names a change to the example geometry, the margin as the user typed it, the
    // expected stop and the first message line. The captureless lambdas convert to the function
    // pointer.
    struct Fall {
        const char* name;
        void (*aendern)(Geometrie&);
        const char* stabilitaetsmass;
        Rechenfehler fehler;
        const char* Text1;
    };
    const Fall faelle[] = {
        {"keine Fläche", [](Geometrie& g) { g.TF.t[Innen] = g.TF.t[Aussen] = 0; }, "8", Rechenfehler::FlaecheNull,
         "  FEHLER : Fläche ist Null ! "},
        {"negative Tiefe",
         [](Geometrie& g) {
             g.TF = flaeche(2, 0, {10, 0, -10}, {0, 0, 0}, {0, 0, 1});
         },
         "8", Rechenfehler::Grundriss, "  FEHLER : TF: Flügeltiefe Knick negativ ! "},
        {"negative Spannweite", [](Geometrie& g) { g.TF.B = -2000; }, "8", Rechenfehler::Grundriss,
         "  FEHLER : TF: Spannweite negativ ! "},
        {"Knicke vertauscht",
         [](Geometrie& g) {
             g.TF = flaeche(3, 3000, {280, 120, 260, 220}, {0, 200, 30, 90}, {0, 0, 1000, 500});
         },
         "8", Rechenfehler::Grundriss, "  FEHLER : TF: s Knick 2 kleiner als Knick 1 ! "},
        {"Knick hinter der Spitze",
         [](Geometrie& g) {
             g.HLW = flaeche(2, 600, {150, 100, 120}, {0, 50, 20}, {0, 0, 400});
         },
         "8", Rechenfehler::Grundriss, "  FEHLER : HLW: s Knick > halbe Spannweite ! "},
        {"negative Leitwerkstiefe", [](Geometrie& g) { g.HLW.t[Aussen] = -1; }, "8", Rechenfehler::Grundriss,
         "  FEHLER : HLW: HLW-Tiefe Außen negativ ! "},
        {"Leitwerk auf dem Flügel", [](Geometrie& g) { g.RH = 249.9; }, "8", Rechenfehler::LeitwerkLage,
         "  FEHLER : Leitwerk überlappt den Flügel ! "},
        // Just behind the wing of a large span the downwash estimate turns negative.
        {"Leitwerk zu nah",
         [](Geometrie& g) {
             g.TF.B = 6000;
             g.RH = 300;
         },
         "8", Rechenfehler::LeitwerkLage,
         "  FEHLER : Abwind: Spannweite 6000 mm zu groß für Leitwerksabstand 258 mm ! "},
        {"Leitwerk in der Ferne", [](Geometrie& g) { g.RH = 1e30; }, "8", Rechenfehler::Grundriss,
         "  FEHLER : Leitwerksabstand über 1000000 mm ! "},
        {"Leitwerk weit voraus", [](Geometrie& g) { g.RH = -1e300; }, "8", Rechenfehler::Grundriss,
         "  FEHLER : Leitwerksabstand über 1000000 mm ! "},
        // A wing of 10⁻⁷ mm under a tail a kilometre behind: the CG's digits swallow the chord,
        // and the margin the calculation returns is not the one asked.
        {"Stabilitätsmaß verloren",
         [](Geometrie& g) {
             g.TF = flaeche(1, 1e-6f, {1e-7f, 1e-7f}, {0, 0}, {});
             g.Gew = 0;
             g.HLW = flaeche(1, 600000, {150000, 100000}, {0, 0}, {});
             g.RH = 1e6;
         },
         "8", Rechenfehler::KeinZahlenwert, "  FEHLER : Rechnung ungenau: Stabilitätsmaß 8.033 % statt 8.0 % ! "},
        {"Neutralpunkte fallen zusammen",
         [](Geometrie& g) {
             g.HLW = flaeche(1, 600, {160, 160}, {0, -486.25f}, {});
             g.RH = 300;
         },
         "8", Rechenfehler::AbstandNull, "  FEHLER : Neutralpunktsabstand ist Null ! "},
        // Two units of the smallest float as span under a chord of a kilometre: the aspect
        // ratio, and with it the lift slope, underflows to 0; without a tail nothing is left.
        {"kein Auftriebsanstieg",
         [](Geometrie& g) {
             // The aspect ratio B²/F of this wing underflows to 0. With the tail span set to 0,
             // nothing else supplies a lift slope.
             g.TF = flaeche(1, 2 * std::numeric_limits<float>::denorm_min(), {1e6f, 1e6f}, {0, 0}, {});
             g.HLW.B = 0;
         },
         "8", Rechenfehler::AnstiegNull, "  FEHLER : Auftriebsanstieg ist Null ! "},
        {"Überlauf",
         [](Geometrie& g) {
             g.TF = flaeche(1, 3.4e38f, {3.4e38f, 3.4e38f}, {0, 0}, {});
         },
         "8", Rechenfehler::KeinZahlenwert, "  FEHLER : Werte zu groß für die Rechnung ! "},
        {"Stabilitätsmaß ohne Zahl", [](Geometrie&) {}, "zehn", Rechenfehler::Keiner,
         "  Schwerpunktlage (Stabilitätsmaß 0.0 % ) :      159 mm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Geometrie g = beispiel();
        f.aendern(g);
        // The types are passed from g itself, so a type set by a change (2 or 3) is the one that
        // is used.
        const Rechenlauf lauf = Berechnung(g, ZahlAusText(f.stabilitaetsmass), g.TF.Typ, g.HLW.Typ);
        EXPECT_EQ(lauf.fehler, f.fehler);
        // The '.' matches the decimal points in the expected texts, such as 8.033 and 0.0.
        const Meldungen m = MeldungenFuer(lauf, '.');
        EXPECT_EQ(m.Text1, f.Text1);
        // Every case, including the run that does not stop, gives exactly one beep.
        EXPECT_EQ(m.pieptoene, 1);
    }
}

TEST(Berechnung, LowAspectRatioWarnsEvenWithAGoodTail) {
    Geometrie g = beispiel();
    // la = B²/F = 500² / (500 · 250) = 2. The warning comes even though the run completes and has
    // a working tail.
    g.TF = flaeche(1, 500, {250, 250}, {0, 0}, {});  // la = 2
    g.HLW = flaeche(1, 600, {150, 50}, {0, 0}, {});
    const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    EXPECT_TRUE(lauf.streckungZuKlein);
}
