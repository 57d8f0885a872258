#include "calc/Schraenkung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace cgplan;

namespace {

// The example published with Panknin's formula: span 3048 mm, chords 330.2 and 279.4, quarter-
// chord sweep 17°, root airfoil Cm0 −0.097 / α0 −3.65°, tip +0.053 / +1.73°, CA 0.6, margin 5 %.
// The article rounds K1 and K2 and prints about 8.6° total and 3.2° geometric washout; the
// formula unrounded gives 8.77° and 3.39°.
Grundriss beispielfluegel() {
    Grundriss f;
    f.Typ = Trapeztyp::Einfachtrapez;
    f.B = 3048;
    f.t[Innen] = 330.2f;
    f.t[Aussen] = 279.4f;
    // The tip's leading edge where the quarter-chord line runs back at 17°.
    f.x[Aussen] = static_cast<float>(1524 * std::tan(17 * std::numbers::pi / 180) + (330.2 - 279.4) / 4);
    return f;
}

const Schraenkungsvorgabe beispiel{-0.097, 0.053, -3.65, 1.73, 0.6, 5};

}  // namespace

TEST(Schraenkung, PublishedExample) {
    std::string grund;
    const auto s = SchraenkungRechnen(beispielfluegel(), Geometrie{}, beispiel, grund);
    ASSERT_TRUE(s) << grund;
    EXPECT_NEAR(s->gesamt, 8.77, 0.02);
    EXPECT_NEAR(s->geometrisch, 3.39, 0.02);
    EXPECT_FALSE(s->ausserhalb);
    EXPECT_NEAR(s->streckung, 10, 0.01);
    EXPECT_NEAR(s->pfeilung, 17, 0.01);
    EXPECT_NEAR(s->zuspitzung, 11.0 / 13, 1e-6);
}

// The same wing as three panels on the same straight edges needs the same twist.
TEST(Schraenkung, PanelsOnStraightEdgesAreTheSameWing) {
    const Grundriss einfach = beispielfluegel();
    Grundriss dreifach = einfach;
    dreifach.Typ = Trapeztyp::Dreifachtrapez;
    for (auto [station, anteil] : {std::pair{Knick1, 0.3}, std::pair{Knick2, 0.7}}) {
        dreifach.s[station] = static_cast<float>(1524 * anteil);
        dreifach.t[station] = static_cast<float>(330.2 + (279.4 - 330.2) * anteil);
        dreifach.x[station] = static_cast<float>(einfach.x[Aussen] * anteil);
    }
    std::string grund;
    EXPECT_NEAR(SchraenkungRechnen(dreifach, Geometrie{}, beispiel, grund)->gesamt,
                SchraenkungRechnen(einfach, Geometrie{}, beispiel, grund)->gesamt, 1e-3);
}

TEST(Schraenkung, MoreMarginMoreWashoutAndWhereItDoesNotApply) {
    std::string grund;
    Schraenkungsvorgabe mehr = beispiel;
    mehr.stab = 10;
    EXPECT_GT(SchraenkungRechnen(beispielfluegel(), Geometrie{}, mehr, grund)->gesamt,
              SchraenkungRechnen(beispielfluegel(), Geometrie{}, beispiel, grund)->gesamt);

    Geometrie mitLeitwerk;
    mitLeitwerk.HLW.B = 400;
    EXPECT_FALSE(SchraenkungRechnen(beispielfluegel(), mitLeitwerk, beispiel, grund));
    EXPECT_EQ(grund, "Die Schränkung nach Panknin gilt für Nurflügel (ohne Höhenleitwerk).");
    // Two wings trim each other; a second wing of no span is none.
    Geometrie doppel;
    doppel.ZweiterFluegel = Zweitfluegel{Anordnung::Tandem, beispielfluegel(), 600, 0};
    EXPECT_FALSE(SchraenkungRechnen(beispielfluegel(), doppel, beispiel, grund));
    EXPECT_EQ(grund,
              "Die Schränkung nach Panknin gilt für einen einzelnen Nurflügel, nicht für Doppeldecker oder Tandem.");
    doppel.ZweiterFluegel->G.B = 0;
    EXPECT_TRUE(SchraenkungRechnen(beispielfluegel(), doppel, beispiel, grund));
    Grundriss gerade = beispielfluegel();
    gerade.x[Aussen] = (330.2f - 279.4f) / 4;
    EXPECT_FALSE(SchraenkungRechnen(gerade, Geometrie{}, beispiel, grund));
    EXPECT_FALSE(SchraenkungRechnen(Grundriss{}, Geometrie{}, beispiel, grund));
    EXPECT_EQ(grund, "Der Flügel hat keine Fläche.");
}

// The formula divides by the sweep and was fitted for moderate washout: an almost straight wing
// is refused with the reason, a washout beyond 8° is kept with a warning, values beyond any
// airfoil are refused with their range, and so is a planform the calculation refuses.
TEST(Schraenkung, OutsideItsRangeTheFormulaSaysSo) {
    std::string grund;
    for (const double grad : {0.7, 3.4, 9.9}) {
        Grundriss f = beispielfluegel();
        f.x[Aussen] = static_cast<float>(1524 * std::tan(grad * std::numbers::pi / 180) + (330.2 - 279.4) / 4);
        EXPECT_FALSE(SchraenkungRechnen(f, Geometrie{}, beispiel, grund)) << grad;
        EXPECT_NE(grund.find("die Formel gilt ab 10°"), std::string::npos) << grund;
        EXPECT_NE(grund.find("S-Schlag-Profil"), std::string::npos) << grund;
    }
    Schraenkungsvorgabe viel = beispiel;
    viel.stab = 25;
    viel.CA = 1.2;
    const auto s = SchraenkungRechnen(beispielfluegel(), Geometrie{}, viel, grund);
    ASSERT_TRUE(s) << grund;
    EXPECT_TRUE(s->ausserhalb);
    EXPECT_NE(SchraenkungsText(*s, '.').find("außerhalb dessen, wofür die Formel aufgestellt wurde"),
              std::string::npos);

    const struct {
        Schraenkungsvorgabe v;
        const char* meldung;
    } faelle[] = {
        {{10, 10, 0, 0, 0.6, 5}, "Cm0 an der Wurzel 10 liegt nicht von -0.3 bis 0.3, wofür die Formel gilt"},
        {{0, 0, 90, -90, 0.6, 5}, "α0 an der Wurzel (°) 90 liegt nicht von -10 bis 10, wofür die Formel gilt"},
        {{0, 0, 0, 0, 5, 5}, "Auftriebsbeiwert CA 5 liegt nicht über 0 bis 1.5, wofür die Formel gilt"},
        {{0, 0, 0, 0, 0, 5}, "Auftriebsbeiwert CA 0 liegt nicht über 0 bis 1.5, wofür die Formel gilt"},
        {{0, 0, 0, 0, 0.6, -100}, "Stabilitätsmaß (%) -100 liegt nicht von 0 bis 30, wofür die Formel gilt"},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(SchraenkungRechnen(beispielfluegel(), Geometrie{}, f.v, grund));
        EXPECT_EQ(grund, f.meldung);
    }
    Grundriss verdreht = beispielfluegel();
    verdreht.Typ = Trapeztyp::Dreifachtrapez;
    verdreht.s[Knick1] = 1000;
    verdreht.s[Knick2] = 500;
    EXPECT_FALSE(SchraenkungRechnen(verdreht, Geometrie{}, beispiel, grund));
    EXPECT_EQ(grund, "TF: s Knick 2 kleiner als Knick 1");
}
