// The fuselage's share of the neutral point, by Torenbeek and by Gilruth–White, against values
// worked by hand from the formulas for three kinds of model.
#include "calc/Auswertung.h"
#include "calc/Berechnung.h"
#include "calc/Rumpfeinfluss.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace cgplan;

namespace {

Grundriss trapez(Trapeztyp typ, float B, float wurzel, float spitze, float versatz) {
    Grundriss f;
    f.Typ = typ;
    f.B = B;
    f.t[Innen] = wurzel;
    f.t[Aussen] = f.t[Knick1] = f.t[Knick2] = spitze;
    f.x[Aussen] = f.x[Knick1] = f.x[Knick2] = versatz;
    f.s[Knick1] = f.s[Knick2] = B / 2;
    return f;
}

struct Modell {
    const char* name;
    Geometrie g;
};

// A 3 m glider with a straight quarter-chord line and a slim fuselage.
Geometrie segler() {
    Geometrie g;
    g.TF = trapez(Trapeztyp::Einfachtrapez, 3000, 250, 150, 25);
    g.HLW = trapez(Trapeztyp::Einfachtrapez, 700, 140, 100, 30);
    g.lR = 1400, g.Dmax = 70, g.NA = 300, g.Gew = 2000, g.RH = 950;
    return g;
}

// A 1.5 m sport model: rectangular wing and tail, a box fuselage.
Geometrie sport() {
    Geometrie g;
    g.TF = trapez(Trapeztyp::Rechteck, 1500, 250, 250, 0);
    g.HLW = trapez(Trapeztyp::Rechteck, 500, 150, 150, 0);
    g.lR = 1100, g.Dmax = 110, g.NA = 300, g.Gew = 2500, g.RH = 700;
    return g;
}

// A scale model with a fat fuselage, taller than wide, and a long nose.
Geometrie scale() {
    Geometrie g;
    g.TF = trapez(Trapeztyp::Einfachtrapez, 1600, 300, 180, 40);
    g.HLW = trapez(Trapeztyp::Einfachtrapez, 600, 180, 120, 25);
    g.lR = 1500, g.Dmax = 180, g.NA = 450, g.Gew = 4000, g.RH = 800;
    g.Rumpfhoehe = 200;
    return g;
}

Rumpfeinfluss rechnen(Geometrie g) {
    const Rechenlauf lauf = Berechnung(g, 8, g.TF.Typ, g.HLW.Typ);
    EXPECT_TRUE(lauf.ok());
    std::optional<Rumpfgrund> grund;
    const std::optional<Rumpfeinfluss> r = RumpfeinflussRechnen(g, lauf.ergebnis, grund);
    EXPECT_TRUE(r) << (grund ? RumpfgrundText(*grund) : "");
    return r.value_or(Rumpfeinfluss{});
}

}  // namespace

// Worked by hand from the handbook's wing values (S, c̄, CLα_w, CLα of the aircraft):
//   glider: S 600000, c̄ 204.167, CLα_w 5.47052, CLα 5.89502; CLα_wb 5.59022, tan Λ¼ 0,
//           Δx_f −0.7889, share 0.92799 → −0.732 mm (0.36 % c̄); x 0.2589, K_f 0.007834,
//           Cmα_f 0.0004387 /° → −0.871 mm (0.43 %)
//   sport:  S 375000, c̄ 250, CLα_w 4.52866, CLα 4.84552; CLα_wb 4.90890, tan Λ¼ 0,
//           Δx_f −3.5495, share 0.93461 → −3.317 mm (1.33 %); x 0.3295, K_f 0.012153,
//           Cmα_f 0.0017254 /° → −5.101 mm (2.04 %)
//   scale:  S 384000, c̄ 245, CLα_w 4.61877, CLα 5.04896; CLα_wb 5.06185, tan Λ¼ 0.0125,
//           Δx_f −14.733, share 0.91480 → −13.478 mm (5.50 %); x 0.35, K_f 0.013797,
//           Cmα_f 0.0071275 /° → −19.818 mm (8.09 %)
TEST(Rumpfeinfluss, ThreeModelsWorkedByHand) {
    struct Fall {
        const char* name;
        Geometrie g;
        double dx, dNP, dNPGW;
        double prozentVon, prozentBis;  // the published span of the shift, % of the chord
    };
    const Fall faelle[] = {
        {"Segler", segler(), -0.7889, -0.7321, -0.8706, 0.3, 0.5},
        {"Sportmodell", sport(), -3.5495, -3.3174, -5.1010, 1.2, 1.8},
        {"Scale", scale(), -14.7332, -13.4778, -19.8179, 4.0, 6.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rumpfeinfluss r = rechnen(f.g);
        EXPECT_NEAR(r.dxFluegel, f.dx, 0.002);
        EXPECT_NEAR(r.dNP, f.dNP, 0.002);
        EXPECT_NEAR(r.dNPGW, f.dNPGW, 0.005);
        Geometrie g = f.g;
        Berechnung(g, 8, g.TF.Typ, g.HLW.Typ);
        const double prozent = -100 * r.dNP / g.TF.te;
        EXPECT_GE(prozent, f.prozentVon);
        EXPECT_LE(prozent, f.prozentBis);
        // The two estimates within a factor of 1.6, Gilruth–White the larger.
        EXPECT_GE(r.dNPGW / r.dNP, 1.0);
        EXPECT_LE(r.dNPGW / r.dNP, 1.6);
    }
}

TEST(Rumpfeinfluss, NeutralPointAndCgMoveTogether) {
    Geometrie g = sport();
    const Rechenlauf lauf = Berechnung(g, 8, g.TF.Typ, g.HLW.Typ);
    std::optional<Rumpfgrund> grund;
    const std::optional<Rumpfeinfluss> r = RumpfeinflussRechnen(g, lauf.ergebnis, grund);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->NP, lauf.ergebnis.RNPGes + r->dNP);
    EXPECT_NEAR(r->RSP, lauf.ergebnis.RSP + r->dNP, 1e-9);
    EXPECT_EQ(r->hoehe, 110);  // the width stands for a height not given
}

// A thinner and thinner fuselage moves the neutral point less and less; none moves it not at all.
TEST(Rumpfeinfluss, VanishesWithTheFuselage) {
    double vorher = 1e9;
    for (double breite : {100.0, 10.0, 1.0, 0.01}) {
        Geometrie g = sport();
        g.Dmax = breite;
        const Rumpfeinfluss r = rechnen(g);
        EXPECT_LT(std::fabs(r.dNP), vorher);
        vorher = std::fabs(r.dNP);
    }
    EXPECT_LT(vorher, 1e-4);
    for (auto ohne : {+[](Geometrie& g) { g.Dmax = 0; }, +[](Geometrie& g) { g.NA = 0; }}) {
        Geometrie g = scale();
        ohne(g);
        const Rumpfeinfluss r = rechnen(g);
        EXPECT_EQ(r.dNP, 0);
        EXPECT_EQ(r.dNPGW, 0);
    }
}

TEST(Rumpfeinfluss, RefusesWhatTheEstimatesDoNotCover) {
    struct Fall {
        const char* name;
        void (*aendern)(Geometrie&);
        const char* grund;
        const char* zoll;  // the same in inches
    };
    const Fall faelle[] = {
        {"wider than a third of the span", [](Geometrie& g) { g.Dmax = 501; },
         "Rumpf: Breite 501 mm über einem Drittel der Spannweite",
         "Rumpf: Breite 19.72 in über einem Drittel der Spannweite"},
        {"shorter than its nose", [](Geometrie& g) { g.lR = 200; }, "Rumpf: Länge 200 mm kürzer als die Nase 300 mm",
         "Rumpf: Länge 7.87 in kürzer als die Nase 11.81 in"},
        {"negative height", [](Geometrie& g) { g.Rumpfhoehe = -5; }, "Rumpf: Höhe negativ", "Rumpf: Höhe negativ"},
        // A height typed ten times too large would move the CG half a metre forward.
        {"higher than a third of the span", [](Geometrie& g) { g.Rumpfhoehe = 13000; },
         "Rumpf: Höhe 13000 mm über einem Drittel der Spannweite",
         "Rumpf: Höhe 511.81 in über einem Drittel der Spannweite"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Geometrie g = sport();
        f.aendern(g);
        const Rechenlauf lauf = Berechnung(g, 8, g.TF.Typ, g.HLW.Typ);
        ASSERT_TRUE(lauf.ok());
        std::optional<Rumpfgrund> grund;
        EXPECT_FALSE(RumpfeinflussRechnen(g, lauf.ergebnis, grund));
        ASSERT_TRUE(grund);
        EXPECT_EQ(RumpfgrundText(*grund), f.grund);
        EXPECT_EQ(RumpfgrundText(*grund, Einheit::Zoll), f.zoll);
    }
}

// A height and a width further apart than a factor of four are worth a second look: the
// recommendation says so (a slip of ten in either moves the CG), and says nothing for a fuselage
// of sane proportions.
TEST(Rumpfeinfluss, HeightFarFromTheWidthIsQuestioned) {
    for (const auto& [hoehe, frage] :
         {std::pair{450.0, true}, std::pair{20.0, true}, std::pair{400.0, false}, std::pair{30.0, false}}) {
        SCOPED_TRACE(hoehe);
        Geometrie g = sport();
        g.Rumpfhoehe = hoehe;
        const Auswertung a = Auswerten(g, 8, g.TF.Typ, g.HLW.Typ);
        const std::string text = EmpfehlungsText(*a.empfehlung(), '.');
        const std::string erwartet =
            Einsetzen("Rumpfhöhe %1 mm bei %2 mm Breite: bitte prüfen", {Muster(hoehe, "0"), Muster(g.Dmax, "0")});
        EXPECT_EQ(text.find(erwartet) != std::string::npos, frage) << text;
    }
}

// The wing's share: all of the lift slope without a tail, its part with one, its downwashed part
// beside a canard.
TEST(Rumpfeinfluss, WingShareByConfiguration) {
    Geometrie ohne = sport();
    ohne.HLW = Grundriss{};
    EXPECT_DOUBLE_EQ(rechnen(ohne).anteil, 1.0);

    Geometrie mit = sport();
    Geometrie berechnet = mit;
    const Rechenlauf lauf = Berechnung(berechnet, 8, mit.TF.Typ, mit.HLW.Typ);
    EXPECT_DOUBLE_EQ(rechnen(mit).anteil, berechnet.TF.ca / lauf.ergebnis.caGes);

    Geometrie ente = sport();
    ente.LW.Form = Leitwerksform::Ente;
    ente.RH = -600;
    Geometrie e2 = ente;
    const Rechenlauf enteLauf = Berechnung(e2, 8, ente.TF.Typ, ente.HLW.Typ);
    ASSERT_TRUE(enteLauf.ok());
    EXPECT_DOUBLE_EQ(rechnen(ente).anteil, e2.TF.ca * enteLauf.ergebnis.dedaTF / enteLauf.ergebnis.caGes);
    EXPECT_LT(rechnen(ente).anteil, 1.0);
}
