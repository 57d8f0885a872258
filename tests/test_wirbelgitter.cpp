#include "calc/Wirbelgitter.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "tests/Beispiele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace cgplan;

namespace {

Wirbelgitterergebnis rechnen(const Geometrie& g, double z = 0, Netz netz = Netz::Normal) {
    const Wirbelgitterlauf lauf = WirbelgitterRechnen(g, g.TF.Typ, g.HLW.Typ, 8, z, netz);
    EXPECT_TRUE(lauf.ergebnis) << lauf.meldung;
    return lauf.ergebnis.value_or(Wirbelgitterergebnis{});
}

Geometrie rechteck(double spannweite, double tiefe) {
    Geometrie g;
    g.TF.Typ = Trapeztyp::Einfachtrapez;
    g.TF.B = static_cast<float>(spannweite);
    g.TF.t[Innen] = g.TF.t[Aussen] = static_cast<float>(tiefe);
    return g;
}

// The wing's tips swept back over a tail as wide as the wing: the handbook calculates (the
// roots lie far apart), but in the wing's plane the tail would lie on the wing.
void pfeilUeberLeitwerk(Geometrie& g) {
    g.TF.x[Aussen] = 700;
    g.HLW.B = 2000;
    g.RH = 600;
}

}  // namespace

// The Rechenbeispiel against an established vortex-lattice program: about 161.5 mm without and
// 165.5 mm with a finite vortex core at z = 0; the band adds 0.5 % of the mean chord each side.
TEST(Wirbelgitter, RechenbeispielAgainstTheReference) {
    const Geometrie g = beispiele::Rechenbeispiel();
    const Wirbelgitterergebnis eben = rechnen(g, 0);
    EXPECT_GE(eben.NP, 160.5);
    EXPECT_LE(eben.NP, 166.5);
    const Wirbelgitterergebnis hoch = rechnen(g, 50);
    EXPECT_GE(hoch.NP, 162.3);
    EXPECT_LE(hoch.NP, 166.6);
    EXPECT_NEAR(eben.NPWing, 94.3, 1.0);

    Geometrie allein = g;
    allein.HLW.B = 0;
    const Wirbelgitterergebnis fluegel = rechnen(allein);
    EXPECT_NEAR(fluegel.NP, 94.3, 1.0);
    EXPECT_DOUBLE_EQ(fluegel.NP, fluegel.NPWing);
    EXPECT_EQ(fluegel.deda, 0);

    // The comparison columns: the handbook's own values and the differences.
    EXPECT_NEAR(eben.RNPGes, 159.07, 0.005);
    EXPECT_NEAR(eben.te, 204.1667, 1e-3);
    EXPECT_NEAR(eben.dNP, eben.NP - eben.RNPGes, 1e-9);
    EXPECT_NEAR(eben.dNPP, 100 * eben.dNP / eben.te, 1e-9);
    EXPECT_NEAR(eben.NPP, 100 * (eben.NP - eben.xe) / eben.te, 1e-9);
    EXPECT_NEAR(eben.RSP, eben.NP - 0.08 * eben.te, 1e-9);
    EXPECT_GT(eben.deda, 0.5);
    EXPECT_LT(eben.deda, 0.9);
    EXPECT_EQ(
        Vergleichssatz(eben, '.').rfind("Das Wirbelgitter legt den Neutralpunkt 5.9 mm (2.9 % tE) weiter hinten", 0),
        0u);
}

// The default mesh is within 0.1 % of the chord of the finest on every example.
TEST(Wirbelgitter, DefaultMeshHasConverged) {
    for (const auto& eintrag : std::filesystem::directory_iterator(CGPLAN_EXAMPLES)) {
        if (eintrag.path().extension() != ".GEO") continue;
        SCOPED_TRACE(eintrag.path().filename().string());
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << datei.rdbuf();
        Geometrie g;
        GeoKennung k;
        GeoDekodieren(GeoItemsLesen(bytes.str()), "8", g, k);
        TypenAnwenden(g, k.LadeTypTF, k.LadeTypHLW);
        const Wirbelgitterergebnis normal = rechnen(g, 0, Netz::Normal);
        const Wirbelgitterergebnis fein = rechnen(g, 0, Netz::Fein);
        EXPECT_LE(std::fabs(normal.NP - fein.NP), 0.001 * normal.te) << normal.NP << " " << fein.NP;
        EXPECT_EQ(Unsicherheit(normal, '.'), "");
        EXPECT_LT(rechnen(g, 0, Netz::Grob).panels, normal.panels);
    }
}

// Where the meshes disagree (a root without chord puts control points next to vortices, a tail
// as wide as the wing in its plane meets the tip vortices), the result says it is uncertain
// and why, instead of passing one mesh's number for the answer.
TEST(Wirbelgitter, UncertainResultsSaySo) {
    const struct {
        const char* name;
        void (*aendern)(Geometrie&);
        const char* grund;
    } faelle[] = {
        {"Wurzel ohne Tiefe", [](Geometrie& g) { g.TF.t[Innen] = 0; }, "die Wurzel des Tragflügels hat keine Tiefe"},
        {"Leitwerk breiter als der Flügel", [](Geometrie& g) { g.HLW.B = 2400; },
         "das Höhenleitwerk reicht in der Flügelebene bis an die Randwirbel des Flügels"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Geometrie g = beispiele::Rechenbeispiel();
        f.aendern(g);
        const Wirbelgitterergebnis r = rechnen(g);
        ASSERT_TRUE(r.NPAnderesNetz);
        EXPECT_GT(std::fabs(*r.NPAnderesNetz - r.NP), 0.01 * r.te);
        const std::string satz = Unsicherheit(r, ',');
        EXPECT_EQ(satz.rfind("Ergebnis unsicher: mit dem Netz „grob“ liegt der Neutralpunkt bei ", 0), 0u) << satz;
        EXPECT_NE(satz.find(f.grund), std::string::npos) << satz;
        // Lifted well clear of the wing's plane, the wide tail converges again.
        if (g.HLW.B > g.TF.B) {
            EXPECT_FALSE(rechnen(g, 300).NPAnderesNetz);
        }
    }
}

// Classical checks: the lift slope approaches 2πA/(A+2) as the aspect ratio grows (a flat
// plate's 2π in the limit); an unswept rectangle's neutral point lies near its quarter chord.
TEST(Wirbelgitter, ClassicalLimits) {
    const auto traglinie = [](double A) { return 2 * std::numbers::pi * A / (A + 2); };
    double vorher = 0;
    for (double A : {5.0, 20.0, 1000.0}) {
        const Wirbelgitterergebnis r = rechnen(rechteck(2000, 2000 / A));
        const double verhaeltnis = r.CLaWing / traglinie(A);
        EXPECT_GT(verhaeltnis, vorher) << A;  // closer and closer from below
        EXPECT_LT(verhaeltnis, 1.0) << A;
        vorher = verhaeltnis;
        EXPECT_NEAR(r.NPWing, 2000 / A / 4, 0.015 * 2000 / A) << A;
    }
    EXPECT_GT(vorher, 0.995);

    // Three trapezoids under an ellipse (chords c0·√(1-η²), straight quarter-chord line).
    const double c0 = 300, halb = 1000;
    const auto tiefe = [&](double eta) { return c0 * std::sqrt(1 - eta * eta); };
    Geometrie g;
    g.TF.Typ = Trapeztyp::Dreifachtrapez;
    g.TF.B = static_cast<float>(2 * halb);
    const double eta[] = {0, 0.995, 0.55, 0.85};  // root, tip, kink 1, kink 2
    for (int i = 0; i < 4; ++i) {
        g.TF.t[i] = static_cast<float>(tiefe(eta[i]));
        g.TF.x[i] = static_cast<float>((c0 - tiefe(eta[i])) / 4);
        g.TF.s[i] = static_cast<float>(eta[i] * halb);
    }
    const Wirbelgitterergebnis r = rechnen(g);
    // Area of both halves over the panels (station, chord): the tip's chord is that at η = 0.995.
    const double stellen[][2] = {{0, tiefe(0)}, {0.55, tiefe(0.55)}, {0.85, tiefe(0.85)}, {1, tiefe(0.995)}};
    double flaeche = 0;
    for (int i = 0; i < 3; ++i)
        flaeche += (stellen[i + 1][0] - stellen[i][0]) * halb * (stellen[i][1] + stellen[i + 1][1]);
    const double A = g.TF.B * g.TF.B / flaeche;
    EXPECT_NEAR(r.CLaWing / traglinie(A), 1.0, 0.05) << r.CLaWing << " " << traglinie(A);
}

TEST(Wirbelgitter, NoComparisonWithoutSoundGeometry) {
    struct Fall {
        const char* name;
        void (*aendern)(Geometrie&);
        const char* meldung;
    };
    const Fall faelle[] = {
        {"keine Flügelfläche", [](Geometrie& g) { g.TF.t[Innen] = g.TF.t[Aussen] = 0; },
         "Kein Vergleich: die Handbuchrechnung bricht ab (Fläche ist Null)."},
        {"Leitwerk ohne Fläche", [](Geometrie& g) { g.HLW.t[Innen] = g.HLW.t[Aussen] = 0; },
         "Kein Vergleich: die Handbuchrechnung bricht ab (Fläche ist Null)."},
        {"Leitwerk auf dem Flügel", [](Geometrie& g) { g.RH = 100; },
         "Kein Vergleich: die Handbuchrechnung bricht ab (Leitwerk überlappt den Flügel)."},
        {"negative Tiefe", [](Geometrie& g) { g.TF.t[Aussen] = -10; },
         "Kein Vergleich: die Handbuchrechnung bricht ab (TF: Flügeltiefe Außen negativ)."},
        {"Leitwerk unter dem gepfeilten Flügel", pfeilUeberLeitwerk,
         "Kein Vergleich: das Höhenleitwerk liegt in der Ebene des Tragflügels auf dessen Fläche."},
        {"riesig", [](Geometrie& g) { g.RH = 1e9; },
         "Kein Vergleich: die Handbuchrechnung bricht ab (Leitwerksabstand über 1000000 mm)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Geometrie g = beispiele::Rechenbeispiel();
        f.aendern(g);
        const Wirbelgitterlauf lauf =
            WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, 0, Netz::Normal);
        EXPECT_FALSE(lauf.ergebnis);
        EXPECT_EQ(lauf.meldung, f.meldung);
    }
    // A few millimetres above the wing's plane the tail still lies on it; lifted clear of the
    // wing, the same tail is compared.
    Geometrie g = beispiele::Rechenbeispiel();
    pfeilUeberLeitwerk(g);
    EXPECT_FALSE(
        WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, 5, Netz::Normal).ergebnis);
    EXPECT_TRUE(
        WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, 300, Netz::Normal).ergebnis);
    EXPECT_FALSE(
        WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, std::nan(""), Netz::Normal)
            .ergebnis);
}

// Warren-12 (aspect ratio 2√2, chords 1.5 and 0.5 over a half span of √2, leading edge swept
// 53.54°), the classical vortex-lattice check case: lift slope 2.743 per radian (W. H. Mason,
// Applied Computational Aerodynamics, ch. 6.9, "Program VLMpc and the Warren 12 Test Case").
TEST(Wirbelgitter, Warren12LiftSlope) {
    Geometrie g;
    g.TF.Typ = Trapeztyp::Einfachtrapez;
    g.TF.B = static_cast<float>(2000 * std::numbers::sqrt2);
    g.TF.t[Innen] = 1500;
    g.TF.t[Aussen] = 500;
    g.TF.x[Aussen] = static_cast<float>(1000 * std::numbers::sqrt2 * std::tan(53.54 * std::numbers::pi / 180));
    EXPECT_NEAR(rechnen(g).CLaWing, 2.743, 0.01 * 2.743);
}

// A V-tail: flat at 0° the plain tail to the bit; at 30 to 50° converged, and the tail's share
// of the neutral point's shift between the cos²Γ of the handbook rule and the cosΓ of the
// projected area (the halves lift each other a little).
TEST(Wirbelgitter, VTail) {
    Geometrie g = beispiele::Rechenbeispiel();
    const Wirbelgitterergebnis flach = rechnen(g);
    g.LW = {Leitwerksform::V, 0, 0};
    EXPECT_EQ(rechnen(g).NP, flach.NP);
    double vorher = flach.NP;
    for (double winkel : {30.0, 40.0, 50.0}) {
        SCOPED_TRACE(winkel);
        g.LW.Winkel = winkel;
        const Wirbelgitterergebnis r = rechnen(g);
        const Wirbelgitterergebnis fein = rechnen(g, 0, Netz::Fein);
        EXPECT_LE(std::fabs(r.NP - fein.NP), 0.001 * r.te);
        EXPECT_LT(r.NP, vorher);
        vorher = r.NP;
        const double anteil = (r.NP - r.NPWing) / (flach.NP - flach.NPWing);
        const double c = std::cos(winkel * std::numbers::pi / 180);
        EXPECT_GT(anteil, c * c);
        EXPECT_LT(anteil, c);
        // The handbook's V-tail stays on the safe side, as its plain tail does.
        EXPECT_LT(r.RNPGes, r.NP);
    }
    // Standing almost upright the halves are a fin: nothing left in pitch.
    g.LW.Winkel = 89.5;
    const Wirbelgitterergebnis steil = rechnen(g);
    EXPECT_NEAR(steil.NP, steil.NPWing, 0.01 * steil.te);
}

// A canard on and above the wing's plane: its tip vortices cross the wing, the result
// converges all the same; the neutral point lies between the canard's and the wing's, the
// canard lifted by the wing's upwash; the handbook estimate lies ahead of it (safe side).
TEST(Wirbelgitter, Canard) {
    Geometrie g = beispiele::Rechenbeispiel();
    g.HLW.t[Innen] = 120;
    g.HLW.t[Aussen] = 90;
    g.HLW.x[Aussen] = 20;
    g.RH = -700;
    g.LW = {Leitwerksform::Ente, 0, 0};
    for (double z : {0.0, 100.0}) {
        SCOPED_TRACE(z);
        const Wirbelgitterergebnis r = rechnen(g, z);
        for (Netz netz : {Netz::Grob, Netz::Fein}) EXPECT_LE(std::fabs(r.NP - rechnen(g, z, netz).NP), 0.005 * r.te);
        EXPECT_EQ(Unsicherheit(r, '.'), "");
        EXPECT_LT(r.NP, r.NPWing);
        EXPECT_GT(r.NP, g.RH + 0.25 * 105);
        EXPECT_GT(r.deda, 1);
        EXPECT_LT(r.RNPGes, r.NP);
        EXPECT_GT(r.RNPGes, r.NP - 0.1 * r.te);
    }
}
