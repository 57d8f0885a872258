// Biplanes and tandems: the handbook's wing cell and the vortex lattice with a second wing.
#include "calc/Auswertung.h"
#include "calc/Auswiegebericht.h"
#include "calc/Berechnung.h"
#include "calc/Leitwerksauslegung.h"
#include "calc/Wirbelgitter.h"
#include "model/Typen.h"
#include "tests/Beispiele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace cgplan;

namespace {

Grundriss rechteck(float B, float t) {
    Grundriss f;
    f.Typ = Trapeztyp::Rechteck;
    f.B = B;
    f.t[Innen] = f.t[Aussen] = t;
    return f;
}

// Two equal rectangular wings of aspect ratio 8, the second `dx` behind and `dz` above the first.
Geometrie zelle(Anordnung art, double dx, double dz, bool mitLeitwerk = false) {
    Geometrie g;
    g.TF = rechteck(1600, 200);
    g.Gew = 1500;
    Zweitfluegel z;
    z.Art = art;
    z.G = rechteck(1600, 200);
    z.dx = dx;
    z.dz = dz;
    g.ZweiterFluegel = z;
    if (mitLeitwerk) {
        g.HLW = rechteck(500, 130);
        g.RH = 900;
    }
    return g;
}

// A single taper of span B, root chord t0, tip chord t1 whose tip leading edge lies x1 behind the root's.
Grundriss trapez(float B, float t0, float t1, float x1) {
    Grundriss f;
    f.Typ = Trapeztyp::Einfachtrapez;
    f.B = B;
    f.t[Innen] = t0;
    f.t[Aussen] = t1;
    f.x[Aussen] = x1;
    return f;
}

Rechenlauf handbuch(Geometrie g) {
    Rechenlauf lauf = Berechnung(g, 10, g.TF.Typ, g.HLW.Typ);
    EXPECT_TRUE(lauf.ok()) << FehlerText(lauf);
    return lauf;
}

Wirbelgitterergebnis gitter(const Geometrie& g, Netz netz = Netz::Normal) {
    const Wirbelgitterlauf lauf = WirbelgitterRechnen(g, g.TF.Typ, g.HLW.Typ, 10, g.LW.Hoehe, netz);
    EXPECT_TRUE(lauf.ergebnis) << lauf.meldung;
    return lauf.ergebnis.value_or(Wirbelgitterergebnis{});
}

}  // namespace

// A second wing without span is the monoplane, to the last digit, in both methods.
TEST(Fluegelzelle, SecondWingOfNoSpanIsTheMonoplane) {
    Geometrie ein = beispiele::Rechenbeispiel();
    Geometrie zwei = ein;
    zwei.ZweiterFluegel = Zweitfluegel{Anordnung::Doppeldecker, rechteck(0, 150), 40, -200};
    const Ergebnis a = handbuch(ein).ergebnis, b = handbuch(zwei).ergebnis;
    for (auto feld : {&Ergebnis::caGes, &Ergebnis::RNPGes, &Ergebnis::RNPP, &Ergebnis::R, &Ergebnis::deda,
                      &Ergebnis::RSP, &Ergebnis::RSP1, &Ergebnis::RSP2, &Ergebnis::StabRSP})
        EXPECT_EQ(a.*feld, b.*feld);
    EXPECT_EQ(a.GzuF, b.GzuF);
    EXPECT_FALSE(b.zelle);
    const Wirbelgitterergebnis wa = gitter(ein), wb = gitter(zwei);
    EXPECT_EQ(wa.NP, wb.NP);
    EXPECT_EQ(wa.CLa, wb.CLa);
    EXPECT_FALSE(wb.anteile);
}

// What the builders' rule of thumb gets right and where it misleads.
TEST(Fluegelzelle, HandbookAgainstTheAreaWeightedMean) {
    // Equal wings far apart, unstaggered: the area-weighted mean of their aerodynamic centres,
    // each 0.065/Λ of its chord ahead of its quarter point (1600 × 200 mm: Λ = 8).
    const Zelle fern = *handbuch(zelle(Anordnung::Doppeldecker, 0, -4000)).ergebnis.zelle;
    EXPECT_NEAR(fern.NP, fern.NPFlaechenmittel - 0.065 * 200 / 8, 0.001 * fern.tBezug);
    EXPECT_NEAR(fern.anteil[0], 0.5, 1e-9);
    // The upper wing ahead carries more: the neutral point lies forward of the mean, and more so
    // the closer the wings; the lower wing ahead is the mirror image.
    double vorher = 0;
    for (double spalt : {600.0, 300.0, 200.0}) {
        SCOPED_TRACE(spalt);
        const Zelle z = *handbuch(zelle(Anordnung::Doppeldecker, 100, -spalt)).ergebnis.zelle;
        EXPECT_LT(z.NP, z.NPFlaechenmittel);
        EXPECT_GT(z.anteil[0], 0.5);
        EXPECT_GT(z.NPFlaechenmittel - z.NP, vorher);
        vorher = z.NPFlaechenmittel - z.NP;
        const Zelle spiegel = *handbuch(zelle(Anordnung::Doppeldecker, -100, -spalt)).ergebnis.zelle;
        EXPECT_NEAR(spiegel.anteil[1], z.anteil[0], 1e-6);
    }
    // A tandem of equal wings: between a quarter and a half of the gap behind the front wing's
    // quarter-chord point, never halfway.
    for (double luecke : {400.0, 800.0, 1500.0, 3000.0}) {
        SCOPED_TRACE(luecke);
        const Zelle z = *handbuch(zelle(Anordnung::Tandem, luecke, 0)).ergebnis.zelle;
        const double anteil = (z.NP - 50) / luecke;
        EXPECT_GT(anteil, 0.25);
        EXPECT_LT(anteil, 0.5);
    }
}

// The combined mean chord is the reference of every margin and the wing loading counts both
// wings.
TEST(Fluegelzelle, CombinedChordIsTheReference) {
    Geometrie g = zelle(Anordnung::Doppeldecker, 80, -250, true);
    g.ZweiterFluegel->G = rechteck(1200, 160);
    const Rechenlauf lauf = handbuch(g);
    const Ergebnis& e = lauf.ergebnis;
    const double F1 = 1600 * 200, F2 = 1200 * 160;
    EXPECT_NEAR(e.tBezug, (F1 * 200 + F2 * 160) / (F1 + F2), 1e-9);
    EXPECT_NEAR(e.xBezug, F2 * 80 / (F1 + F2), 1e-9);
    EXPECT_NEAR(e.zelle->NPFlaechenmittel, (F1 * 50 + F2 * (80 + 40)) / (F1 + F2), 1e-9);
    EXPECT_NEAR(e.RSP, e.RNPGes - 0.10 * e.tBezug, 1e-9);
    EXPECT_NEAR(e.RNPP, 100 * (e.RNPGes - e.xBezug) / e.tBezug, 1e-9);
    EXPECT_NEAR(e.StabRSP, 10, 1e-9);
    EXPECT_NEAR(e.GzuF, 1500 / (F1 + F2) * 10000, 1e-4);
    // The tail acts on the cell: behind it the aircraft's neutral point lies behind the cell's.
    EXPECT_GT(e.RNPGes, e.zelle->NP);
}

TEST(Fluegelzelle, WhereTheEstimateDoesNotHoldItSaysSo) {
    const struct {
        Geometrie g;
        const char* meldung;
    } faelle[] = {
        {zelle(Anordnung::Doppeldecker, 0, 0), "  FEHLER : Doppeldecker: die Flügel haben keinen Abstand ! "},
        {zelle(Anordnung::Tandem, 100, 0),
         "  FEHLER : Tandem: der zweite Flügel liegt nicht ganz hinter dem ersten ! "},
        {[] {
             Geometrie g = zelle(Anordnung::Tandem, 900, 0, true);
             g.RH = 1000;
             return g;
         }(),
         "  FEHLER : Leitwerk überlappt Flügel 2 ! "},
        // A lower wing a kilometre behind, a typing slip: the wing it concerns is named.
        {[] {
             Geometrie g = zelle(Anordnung::Doppeldecker, 999999, -250, true);
             return g;
         }(),
         "  FEHLER : Leitwerk überlappt Flügel 2 ! "},
        {[] {
             Geometrie g = zelle(Anordnung::Doppeldecker, 0, -250, true);
             g.RH = 150;
             return g;
         }(),
         "  FEHLER : Leitwerk überlappt den Flügel ! "},
        {[] {
             Geometrie g = zelle(Anordnung::Doppeldecker, 0, -300);
             g.ZweiterFluegel->G.t[Innen] = -5;
             return g;
         }(),
         "  FEHLER : Flügel 2: Flügeltiefe Innen negativ ! "},
        {[] {
             Geometrie g = zelle(Anordnung::Doppeldecker, 0, -300, true);
             g.LW.Form = Leitwerksform::Ente;
             g.RH = -600;
             return g;
         }(),
         "  FEHLER : Ente mit zweitem Flügel wird nicht gerechnet ! "},
    };
    for (const auto& f : faelle) {
        Geometrie g = f.g;
        EXPECT_EQ(FehlerText(Berechnung(g, 10, g.TF.Typ, g.HLW.Typ)), f.meldung);
    }
}

// Every surface in the lattice: the default mesh has converged, the handbook's neutral point does
// not lie behind the lattice's by more than 1 % of the combined chord, and the shares add up.
TEST(Fluegelzelle, LatticeConvergesAndTheHandbookStaysForward) {
    const struct {
        const char* fall;
        Geometrie g;
    } faelle[] = {
        {"biplane unstaggered, gap = chord", zelle(Anordnung::Doppeldecker, 0, -200)},
        {"biplane staggered", zelle(Anordnung::Doppeldecker, 100, -250, true)},
        {"biplane, negative stagger", zelle(Anordnung::Doppeldecker, -80, -300)},
        {"tandem close", zelle(Anordnung::Tandem, 400, 0)},
        {"tandem raised", zelle(Anordnung::Tandem, 900, 120)},
        {"tandem with tail",
         [] {
             Geometrie g = zelle(Anordnung::Tandem, 700, 50, true);
             g.RH = 1300;
             return g;
         }()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Wirbelgitterergebnis normal = gitter(f.g);
        const double tBezug = normal.te;
        // The fine mesh costs seconds under the sanitizers: every other case.
        if ((&f - faelle) % 2 == 0) {
            const Wirbelgitterergebnis grob = gitter(f.g, Netz::Grob), fein = gitter(f.g, Netz::Fein);
            EXPECT_NEAR(grob.NP, fein.NP, 0.005 * tBezug);
            EXPECT_NEAR(normal.NP, fein.NP, 0.005 * tBezug);
        }
        EXPECT_LE(handbuch(f.g).ergebnis.RNPGes - normal.NP, 0.01 * tBezug);
        ASSERT_TRUE(normal.anteile);
        const auto& a = *normal.anteile;
        EXPECT_NEAR(a[0] + a[1] + a[2], 1, 1e-9);
        EXPECT_EQ(a[2] == 0, f.g.HLW.B == 0);
    }
}

// The handbook's cell against AVL 3.40 (M. Drela, H. Youngren), run on the same flat planforms:
// 12 chordwise (cosine) × 30 spanwise (−sine) vortices a half, Xnp from its stability derivatives
// at α = 0. The handbook lies within 1 % of the combined chord behind AVL's neutral point, or
// forward of it: tandems in one plane with a swept rear wing, biplanes of aspect ratio 4 to 8.
TEST(Fluegelzelle, HandbookWithinOnePercentOfAvlOrForward) {
    const struct {
        const char* fall;
        Grundriss oben;
        Anordnung art;
        double dx, dz;
        Grundriss zweiter;
        double avl;  // mm behind the first wing's root leading edge
    } faelle[] = {
        {"tandem, tapered", trapez(1500, 180, 150, 20), Anordnung::Tandem, 700, 0, trapez(1500, 180, 150, 20), 326.60},
        {"tandem, swept rear wing", trapez(1500, 180, 150, 20), Anordnung::Tandem, 700, 0, trapez(1500, 180, 120, 150),
         337.53},
        {"tandem, both swept", trapez(1500, 200, 120, 50), Anordnung::Tandem, 600, 0, trapez(1500, 200, 100, 250),
         322.10},
        {"tandem, straight front, swept rear", trapez(1200, 200, 100, 0), Anordnung::Tandem, 800, 0,
         trapez(1200, 200, 100, 300), 396.14},
        {"tandem, rear wing raised", trapez(1500, 180, 150, 20), Anordnung::Tandem, 700, 60,
         trapez(1500, 180, 120, 150), 344.97},
        {"tandem, small rear wing", trapez(1500, 200, 150, 30), Anordnung::Tandem, 600, 50, trapez(900, 150, 100, 40),
         182.21},
        {"tandem, larger rear wing below", trapez(1000, 150, 150, 0), Anordnung::Tandem, 500, -30,
         trapez(1400, 200, 120, 60), 328.50},
        {"biplane, aspect ratio 6, gap two chords", rechteck(1200, 200), Anordnung::Doppeldecker, 0, -400,
         rechteck(1200, 200), 46.45},
        {"biplane, aspect ratio 6, gap one chord", rechteck(1200, 200), Anordnung::Doppeldecker, 0, -200,
         rechteck(1200, 200), 44.21},
        {"biplane, aspect ratio 4, gap two chords", rechteck(800, 200), Anordnung::Doppeldecker, 0, -400,
         rechteck(800, 200), 45.17},
        {"biplane, staggered", rechteck(1200, 200), Anordnung::Doppeldecker, 100, -200, rechteck(1200, 200), 89.92},
        {"biplane, negative stagger", rechteck(1200, 200), Anordnung::Doppeldecker, -100, -250, rechteck(1200, 200),
         -8.28},
        {"sesquiplane", trapez(1200, 220, 190, 15), Anordnung::Doppeldecker, 60, -250, trapez(800, 150, 120, 20),
         66.86},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Geometrie g;
        g.TF = f.oben;
        g.Gew = 1500;
        g.ZweiterFluegel = Zweitfluegel{f.art, f.zweiter, f.dx, f.dz};
        const Ergebnis e = handbuch(g).ergebnis;
        EXPECT_LE(e.RNPGes - f.avl, 0.01 * e.tBezug);
        // Forward, but not absurdly so: within 8 % of the chord.
        EXPECT_GE(e.RNPGes - f.avl, -0.08 * e.tBezug);
    }
}

// Published and computed references for the lattice:
// - unstaggered equal wings carry equal shares, by symmetry;
// - S. P. Langley, Memoir on Mechanical Flight (Smithsonian Contributions to Knowledge 27, 1911),
//   p. 88: a following wing of the leader's size in the same plane works at about 66 % per unit
//   of surface; far enough behind, the lattice's rear wing carries 60 to 70 % of the front's.
TEST(Fluegelzelle, LatticeLiftSharesAgainstReferences) {
    const auto gleich = *gitter(zelle(Anordnung::Doppeldecker, 0, -300)).anteile;
    EXPECT_NEAR(gleich[0], 0.5, 1e-6);
    const auto tandem = *gitter(zelle(Anordnung::Tandem, 2000, 0)).anteile;
    EXPECT_GT(tandem[1] / tandem[0], 0.60);
    EXPECT_LT(tandem[1] / tandem[0], 0.70);
    // Positive stagger: the upper wing carries more, as every biplane text says.
    const auto gestaffelt = *gitter(zelle(Anordnung::Doppeldecker, 100, -200)).anteile;
    EXPECT_GT(gestaffelt[0], 0.52);
}

// Weighing and tail sizing take a biplane's or tandem's margin on the combined chord, as the
// calculation does.
TEST(Fluegelzelle, WeighingAndTailSizingUseTheCombinedChord) {
    Geometrie g = zelle(Anordnung::Doppeldecker, 80, -250, true);
    const Auswertung a = Auswerten(g, 10, g.TF.Typ, g.HLW.Typ);
    const Ergebnis& e = a.lauf.ergebnis;
    ASSERT_TRUE(e.zelle);
    // Supports 100 mm ahead of and 400 mm behind the wing's leading edge: CG at 0 mm.
    const Empfehlung& emp = *a.empfehlung();
    const Auswiegebericht b = AuswiegenBerichten(a.g, e, emp, {{{-100, 800}, {400, 200}}, 0, -200, {}}, '.');
    ASSERT_TRUE(b.waegung);
    EXPECT_NEAR(b.stab, 100 * (emp.NP - b.waegung->xCG) / e.tBezug, 1e-9);
    ASSERT_TRUE(b.CGP);
    EXPECT_NEAR(*b.CGP, 100 * (b.waegung->xCG - e.xBezug) / e.tBezug, 1e-9);
    EXPECT_NEAR(b.GzuF, b.gew / e.zelle->F * 10000, 1e-9);

    std::string fehler;
    const std::optional<Leitwerksgroesse> r = LeitwerkAuslegen(g, e.RSP - 20, 10, Auslegung::Flaeche, fehler, '.');
    ASSERT_TRUE(r) << fehler;
    EXPECT_NEAR(r->stab, 10, 1e-6);
    EXPECT_NEAR(r->VH, e.FHwirk * e.R / (e.zelle->F * e.tBezug), 1e-12);
}
