#include "calc/Leitwerksauslegung.h"
#include "tests/Beispiele.h"

#include <gtest/gtest.h>

using namespace cgplan;

// The Rechenbeispiel's tail volume: 7.5 dm² on an arm of 758.125 mm over 40 dm² and a chord of
// 204.17 mm.
TEST(Leitwerksauslegung, TailVolumeOfTheRechenbeispiel) {
    Geometrie g = beispiele::Rechenbeispiel();
    const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    ASSERT_TRUE(lauf.ok());
    EXPECT_NEAR(Leitwerksvolumen(g, lauf.ergebnis), 75000.0 * 758.125 / (400000.0 * 204.16667), 1e-5);
    g.HLW.B = 0;
    EXPECT_EQ(Leitwerksvolumen(g, Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez).ergebnis), 0);
}

// Sized by area or by arm: applying what the sizing gives and calculating again gives the
// margin asked for at the CG, within a hundredth of a per cent — for a plain tail, a V-tail
// and a canard.
TEST(Leitwerksauslegung, AppliedSizingGivesTheMargin) {
    Geometrie v = beispiele::Rechenbeispiel();
    v.LW = {Leitwerksform::V, 40, 0};
    Geometrie ente = beispiele::Rechenbeispiel();
    ente.HLW.t[Innen] = 120;
    ente.HLW.t[Aussen] = 90;
    ente.RH = -700;
    ente.LW = {Leitwerksform::Ente, 0, 0};
    const struct {
        const char* name;
        Geometrie g;
        double xCG;
    } faelle[] = {{"Normal", beispiele::Rechenbeispiel(), 120}, {"V", v, 110}, {"Ente", ente, -60}};
    for (const auto& f : faelle)
        for (const Auslegung art : {Auslegung::Flaeche, Auslegung::Hebelarm})
            for (const double stab : {5.0, 12.0, 20.0}) {
                SCOPED_TRACE(testing::Message()
                             << f.name << " " << stab << (art == Auslegung::Flaeche ? " area" : " arm"));
                std::string fehler;
                const std::optional<Leitwerksgroesse> r = LeitwerkAuslegen(f.g, f.xCG, stab, art, fehler);
                ASSERT_TRUE(r) << fehler;
                Geometrie neu = art == Auslegung::Flaeche ? LeitwerkSkaliert(f.g, r->faktor) : f.g;
                neu.RH = r->RH;
                const Rechenlauf lauf = Berechnung(neu, 0, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
                ASSERT_TRUE(lauf.ok());
                EXPECT_NEAR(100 * (lauf.ergebnis.RNPGes - f.xCG) / neu.TF.te, stab, 0.01);
                EXPECT_NEAR(r->stab, stab, 0.01);
                EXPECT_GT(r->VHNeu, 0);
            }
    // A larger margin wants a larger tail or a longer arm.
    std::string fehler;
    const Geometrie g = beispiele::Rechenbeispiel();
    for (const double stab : {5.0, 20.0}) {
        const std::optional<Leitwerksgroesse> r = LeitwerkAuslegen(g, 120, stab, Auslegung::Flaeche, fehler);
        EXPECT_EQ(r->VHNeu > r->VH, stab > 100 * (159.074 - 120) / 204.1667) << stab;
    }
}

// A V-tail's volume counts its area in pitch, F·cos²Γ.
TEST(Leitwerksauslegung, VTailVolumeCountsTheEffectiveArea) {
    Geometrie g = beispiele::Rechenbeispiel();
    const double flach =
        Leitwerksvolumen(g, Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez).ergebnis);
    g.LW = {Leitwerksform::V, 45, 0};
    EXPECT_NEAR(Leitwerksvolumen(g, Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez).ergebnis),
                flach / 2, 1e-6);
}

// Where no tail reaches the margin, the reason and the limit are said.
TEST(Leitwerksauslegung, UnreachableTargetsSayTheirLimit) {
    const Geometrie g = beispiele::Rechenbeispiel();
    std::string fehler;
    // Ahead of the wing's own neutral point (96.9 mm): no tail at all is the most forward.
    EXPECT_FALSE(LeitwerkAuslegen(g, 80, 5, Auslegung::Flaeche, fehler));
    EXPECT_NE(fehler.find("ohne Leitwerk liegt der Neutralpunkt am weitesten vorn, bei 97 mm"), std::string::npos)
        << fehler;
    // Far aft of anything a tail can give.
    EXPECT_FALSE(LeitwerkAuslegen(g, 5000, 5, Auslegung::Hebelarm, fehler));
    EXPECT_NE(fehler.find("Kein Hebelarm erreicht das"), std::string::npos) << fehler;

    // A canard only moves the neutral point forward of the wing's own.
    Geometrie ente = g;
    ente.HLW.t[Innen] = 120;
    ente.RH = -700;
    ente.LW = {Leitwerksform::Ente, 0, 0};
    EXPECT_FALSE(LeitwerkAuslegen(ente, 95, 5, Auslegung::Flaeche, fehler));
    EXPECT_NE(fehler.find("ohne Ente liegt der Neutralpunkt am weitesten hinten, bei 97 mm"), std::string::npos)
        << fehler;
}
