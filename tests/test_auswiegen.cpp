#include "calc/Auswiegen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cgplan;

// A worked example of weighing on two scales: main support and tail support 2286 mm apart,
// 13.6 kg and 2.27 kg; the CG lies 327.0 mm behind the main support.
TEST(Auswiegen, TwoSupportsOfTheWorkedExample) {
    const std::vector<Auflage> auflagen{{0, 13600}, {2286, 2270}};
    std::string fehler;
    const std::optional<Waegung> w = Auswiegen(auflagen, fehler);
    ASSERT_TRUE(w) << fehler;
    EXPECT_NEAR(w->xCG, 327.0, 0.05);
    EXPECT_EQ(w->M, 15870);
}

// Three supports, a ballast and a battery move, checked by the CG they give.
TEST(Auswiegen, BallastAndBatteryMoveReachTheTarget) {
    const std::vector<Auflage> auflagen{{-100, 300}, {200, 450}, {200, 250}};
    std::string fehler;
    const Waegung w = *Auswiegen(auflagen, fehler);
    EXPECT_DOUBLE_EQ(w.M, 1000);
    EXPECT_DOUBLE_EQ(w.xCG, 110);
    EXPECT_DOUBLE_EQ(w.empfindlichkeit, 0.21);  // the nose support, 210 mm from the CG

    const std::optional<double> blei = Ballast(w, 100, -300, fehler);
    ASSERT_TRUE(blei) << fehler;
    EXPECT_DOUBLE_EQ(*blei, 25);
    EXPECT_DOUBLE_EQ((w.M * w.xCG + *blei * -300) / (w.M + *blei), 100);

    const std::optional<double> weg = Verschiebung(w, 100, 150, fehler);
    ASSERT_TRUE(weg) << fehler;
    EXPECT_NEAR(*weg, -66.667, 1e-3);  // forward
    EXPECT_DOUBLE_EQ(w.xCG + 150 * *weg / w.M, 100);
}

// What cannot be done is said instead of a number.
TEST(Auswiegen, ImpossibleAsksAreSaid) {
    std::string fehler;
    const std::vector<Auflage> auflagen{{-100, 300}, {200, 700}};
    const Waegung w = *Auswiegen(auflagen, fehler);
    const struct {
        double ziel, station;
        const char* meldung;
    } faelle[] = {
        {100, 500,
         "Trimmblei bei 500 mm zieht den Schwerpunkt in die falsche Richtung: es gehört vor das Ziel, weiter vorn als "
         "100 mm"},
        {100, 100,
         "Trimmblei bei 100 mm zieht den Schwerpunkt in die falsche Richtung: es gehört vor das Ziel, weiter vorn als "
         "100 mm"},
        {200, -300,
         "Trimmblei bei -300 mm zieht den Schwerpunkt in die falsche Richtung: es gehört hinter das Ziel, weiter "
         "hinten als 200 mm"},
        {0, -10, "Der Ballast wäre schwerer als das Modell selbst"},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(Ballast(w, f.ziel, f.station, fehler)) << f.station;
        EXPECT_EQ(fehler, f.meldung);
    }
    // Below a gram: no mass to move, no weighing (the CG would divide by noise).
    for (const double m : {0.0, 1e-310, 0.5}) EXPECT_FALSE(Verschiebung(w, 100, m, fehler)) << m;
    EXPECT_TRUE(Verschiebung(w, 100, 1, fehler));
    for (const std::vector<Auflage>& falsch :
         {std::vector<Auflage>{{0, 100}}, std::vector<Auflage>{{0, 0}, {100, 0}},
          std::vector<Auflage>{{0, -5}, {100, 10}}, std::vector<Auflage>{{1e300, 5}, {0, 5}},
          std::vector<Auflage>{{0, 5e-324}, {100, 5e-324}}, std::vector<Auflage>{{0, 0.4}, {100, 0.5}}})
        EXPECT_FALSE(Auswiegen(falsch, fehler));
}

// A light model on supports far from its CG: one gram of error moves the CG by more than 1 mm.
TEST(Auswiegen, SensitivityOfALightModel) {
    const std::vector<Auflage> auflagen{{-300, 100}, {300, 100}};
    std::string fehler;
    const Waegung w = *Auswiegen(auflagen, fehler);
    EXPECT_DOUBLE_EQ(w.empfindlichkeit, 1.5);
    EXPECT_GT(w.empfindlichkeit, EmpfindlichkeitGrenze);
}
