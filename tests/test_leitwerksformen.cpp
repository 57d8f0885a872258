// The handbook method for a V-tail and a canard.
#include "Beispiele.h"
#include "calc/Berechnung.h"
#include "calc/Ente.h"
#include "calc/Ergebnistexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace cgplan;

namespace {

Rechenlauf rechnen(Geometrie g, double stab = 8) { return Berechnung(g, stab, g.TF.Typ, g.HLW.Typ); }

Geometrie vLeitwerk(double winkel) {
    Geometrie g = beispiele::Rechenbeispiel();
    g.LW = {Leitwerksform::V, winkel, 0};
    return g;
}

// A canard glider: Einfachtrapez wing B 2000 (250 / 150, tip 100 behind), canard B 600
// (120 / 90, tip 20 behind) with its root leading edge 700 mm ahead of the wing's.
Geometrie ente(double hoehe = 0) {
    Geometrie g = beispiele::Rechenbeispiel();
    g.HLW.t[Innen] = 120;
    g.HLW.t[Aussen] = 90;
    g.HLW.x[Aussen] = 20;
    g.RH = -700;
    g.LW = {Leitwerksform::Ente, 0, hoehe};
    return g;
}

}  // namespace

// A V-tail laid flat at 0° is the plain tail, to the last bit of every result.
TEST(VLeitwerk, AtZeroDegreesIsThePlainTail) {
    const Rechenlauf normal = rechnen(beispiele::Rechenbeispiel());
    const Rechenlauf v = rechnen(vLeitwerk(0));
    ASSERT_TRUE(normal.ok());
    ASSERT_TRUE(v.ok());
    const Ergebnis &a = normal.ergebnis, &b = v.ergebnis;
    for (auto feld : {&Ergebnis::caGes, &Ergebnis::RNPGes, &Ergebnis::RNPP, &Ergebnis::R, &Ergebnis::deda,
                      &Ergebnis::RSP, &Ergebnis::RSP1, &Ergebnis::RSP2, &Ergebnis::StabRSP, &Ergebnis::FHwirk})
        EXPECT_EQ(std::memcmp(&(a.*feld), &(b.*feld), sizeof(double)), 0);
    EXPECT_EQ(a.GzuF, b.GzuF);
}

// The steeper the halves, the less they count in pitch: the neutral point moves forward,
// with F·cos²Γ as the effective area.
TEST(VLeitwerk, NeutralPointMovesForwardAsTheAngleGrows) {
    double vorher = INFINITY;
    for (double winkel = 0; winkel < 90; winkel += 7.5) {
        SCOPED_TRACE(winkel);
        const Rechenlauf lauf = rechnen(vLeitwerk(winkel));
        ASSERT_TRUE(lauf.ok());
        EXPECT_LT(lauf.ergebnis.RNPGes, vorher);
        vorher = lauf.ergebnis.RNPGes;
        const double c = std::cos(winkel * std::numbers::pi / 180);
        EXPECT_NEAR(lauf.ergebnis.FHwirk, 600 * 125 * c * c, 0.01);  // BH 600, chords 150 and 100
    }
    // The wing's own neutral point is the limit of a tail that no longer acts in pitch.
    Geometrie g = vLeitwerk(89.9);
    const Rechenlauf steil = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    EXPECT_NEAR(steil.ergebnis.RNPGes, g.TF.RNP, 0.5);
}

TEST(VLeitwerk, AngleOutsideTheRangeStops) {
    for (double winkel : {-5.0, 90.0, 120.0, std::nan("")}) {
        const Rechenlauf lauf = rechnen(vLeitwerk(winkel));
        EXPECT_EQ(lauf.fehler, Rechenfehler::Grundriss) << winkel;
        EXPECT_EQ(FehlerText(lauf), "  FEHLER : V-Leitwerk: Winkel nicht 0 bis unter 90° ! ");
    }
}

// A canard's neutral point lies between the canard's own and the wing's own, the canard
// lifted by the wing's upwash and the wing weakened by the canard's downwash.
TEST(Ente, NeutralPointBetweenCanardAndWing) {
    for (double hoehe : {0.0, 100.0}) {
        SCOPED_TRACE(hoehe);
        Geometrie g = ente(hoehe);
        const Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
        ASSERT_TRUE(lauf.ok()) << FehlerText(lauf);
        const Ergebnis& e = lauf.ergebnis;
        EXPECT_LT(e.RNPGes, g.TF.RNP);
        EXPECT_GT(e.RNPGes, g.RH + g.HLW.RNP);
        EXPECT_GT(e.deda, 1);
        EXPECT_LT(e.dedaTF, 1);
        EXPECT_NEAR(e.R, g.TF.RNP - (g.RH + g.HLW.RNP), 1e-9);
        EXPECT_LT(e.RSP, e.RNPGes);
    }
}

// The upwash ahead of a wing falls off with distance and with height; the share of the wing in
// the canard's wake is its inner area.
TEST(Ente, UpwashAndWakeShare) {
    Geometrie g = ente();
    ASSERT_TRUE(Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez).ok());
    const double nah = EntenWechselwirkungSchaetzen(g.TF, g.HLW, 400, 0).aufwind;
    const double fern = EntenWechselwirkungSchaetzen(g.TF, g.HLW, 1200, 0).aufwind;
    const double hoch = EntenWechselwirkungSchaetzen(g.TF, g.HLW, 400, 300).aufwind;
    EXPECT_GT(nah, fern);
    EXPECT_GT(fern, 0);
    EXPECT_LT(hoch, nah);
    // Trapezoid 250 → 150 over 1000 mm: within 500 mm lies 500·(250 + 200)/2 of 1000·200.
    EXPECT_NEAR(FlaechenanteilInnen(g.TF, 500), 112500.0 / 200000, 1e-12);
    EXPECT_EQ(FlaechenanteilInnen(g.TF, 5000), 1.0);
}

TEST(Ente, OverlapStopsAndALateStallIsWarned) {
    Geometrie g = ente();
    g.RH = -100;  // the canard's trailing edge would reach over the wing
    Rechenlauf lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    EXPECT_EQ(lauf.fehler, Rechenfehler::LeitwerkLage);
    EXPECT_EQ(FehlerText(lauf), "  FEHLER : Ente überlappt den Flügel ! ");
    // Typed as a tail's distance, the canard would lie behind the wing: said as such.
    g.RH = 900;
    lauf = Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez);
    EXPECT_EQ(FehlerText(lauf), "  FEHLER : Ente hinter der Flügelvorderkante: eine Ente liegt vor dem Flügel ! ");

    // The small canard carries more per area than the wing at its CG: no warning.
    lauf = rechnen(ente());
    ASSERT_TRUE(lauf.ok());
    ASSERT_TRUE(lauf.enteZuFlugel);
    EXPECT_GT(*lauf.enteZuFlugel, 1);
    EXPECT_NE(MeldungenFuer(lauf, ',').Text2, EnteReisstNichtZuerst);

    // A stubby canard (aspect ratio 2.9) before a slender wing (14.4) gains less lift per
    // degree than the wing: at the CG its lift coefficient stays below the wing's. Warned.
    g = ente();
    g.TF.B = 3000;
    g.HLW.B = 400;
    g.HLW.t[Innen] = 150;
    g.HLW.t[Aussen] = 130;
    g.HLW.x[Aussen] = 10;
    g.RH = -900;
    lauf = rechnen(g, 8);
    ASSERT_TRUE(lauf.ok());
    EXPECT_LT(*lauf.enteZuFlugel, 1);
    const Meldungen m = MeldungenFuer(lauf, ',');
    EXPECT_EQ(m.Text2, EnteReisstNichtZuerst);
    EXPECT_EQ(m.pieptoene, 1);
}

// A height no model has stops the calculation; the line beside the grid still says what was
// asked, in few digits.
TEST(Leitwerksform, AbsurdHeightStopsAndIsSaidShortly) {
    for (Leitwerksform form : {Leitwerksform::Normal, Leitwerksform::V, Leitwerksform::Ente}) {
        Geometrie g = form == Leitwerksform::Ente ? ente() : vLeitwerk(30);
        g.LW.Form = form;
        g.LW.Hoehe = 2e6;
        const Rechenlauf lauf = rechnen(g);
        EXPECT_EQ(FehlerText(lauf), "  FEHLER : Leitwerkshöhe über 1000000 mm ! ");
        g.LW.Hoehe = 1e6;
        EXPECT_TRUE(rechnen(g).ok());
    }
    Rechenlauf gestoppt;
    gestoppt.fehler = Rechenfehler::Grundriss;
    EXPECT_EQ(Konfigurationszeile({Leitwerksform::V, 1e308, -1e300}, gestoppt, ','),
              "V-Leitwerk 1E+308°, Höhe -1E+300 mm");
}
