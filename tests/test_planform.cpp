#include "calc/Berechnung.h"
#include "graphics/Dxf.h"
#include "graphics/GrundrissZeichnen.h"
#include "graphics/Werkstatt.h"
#include "model/Zahl.h"
#include "tests/Beispiele.h"
#include "tests/Endlich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

using namespace cgplan;

namespace {

GrundrissDaten dreifach() { return beispiele::DreifachPlanform(); }

std::vector<Linie> linien(const Bildliste& b, Farbe farbe) {
    std::vector<Linie> l;
    for (const Befehl& c : b.befehle())
        if (const auto* linie = std::get_if<Linie>(&c); linie && linie->stift.farbe == farbe) l.push_back(*linie);
    return l;
}

template <class T>
std::vector<T> alle(const Bildliste& b) {
    std::vector<T> v;
    for (const Befehl& c : b.befehle())
        if (const auto* t = std::get_if<T>(&c)) v.push_back(*t);
    return v;
}

}  // namespace

TEST(Grundriss, ScaleOfHalfAndOverallView) {
    struct Fall {
        Ansicht modus;
        float lR, B;
        Massstab soll;
    };
    const Fall faelle[] = {
        {Ansicht::Halb, 1000, 2000, {0, 0, 1150, 1474.3}},
        {Ansicht::Halb, 800, 3000, {0, 0, 1287.1, 1650}},
        {Ansicht::Gesamt, 1000, 2000, {0, -1153.8, 1800, 1153.8}},
        {Ansicht::Gesamt, 1000, 4000, {0, -2200, 3432.1, 2200}},
        {Ansicht::Halb, 1000, 0, {0, 0, 1150, 1474.3}},
    };
    for (const Fall& f : faelle) {
        GrundrissDaten d;
        d.grafikAn = true;
        d.lR = f.lR;
        d.B = f.B;
        Bildliste bild;
        Zeichenlage lage;
        ASSERT_TRUE(GrundrissZeichnen(f.modus, d, bild, lage));
        const Massstab& m = bild.massstab();
        EXPECT_NEAR(m.links, f.soll.links, 0.05);
        EXPECT_NEAR(m.oben, f.soll.oben, 0.05);
        EXPECT_NEAR(m.rechts, f.soll.rechts, 0.05);
        EXPECT_NEAR(m.unten, f.soll.unten, 0.05);
        EXPECT_EQ(lage.X0, 100);
        EXPECT_EQ(lage.Y0, f.modus == Ansicht::Halb ? 50 : 0);
        // The axis first: red, dash-dot-dot, from the nose along the fuselage.
        const Linie achse = std::get<Linie>(bild.befehle().front());
        EXPECT_EQ(achse, (Linie{100, lage.Y0, 100 + f.lR, lage.Y0, {Rot, 1, Linienart::StrichPunktPunkt}}));
    }
}

// With a fuselage length of 0 (or a tail far behind) the specified width would cut the tail
// off: the scale then takes the whole aircraft, in both views, keeping the picture's proportions.
// Where nothing is cut off, the scale stays as specified (above).
TEST(Grundriss, WholeAircraftWhereTheWidthRuleWouldCutItOff) {
    for (const Ansicht modus : {Ansicht::Halb, Ansicht::Gesamt}) {
        SCOPED_TRACE(static_cast<int>(modus));
        GrundrissDaten d = beispiele::DreifachPlanform();
        d.lR = 0;
        d.RH = 2500;
        Bildliste bild;
        Zeichenlage lage;
        ASSERT_TRUE(GrundrissZeichnen(modus, d, bild, lage));
        const Massstab& m = bild.massstab();
        EXPECT_NEAR(std::fabs(m.unten - m.oben) / (m.rechts - m.links),
                    static_cast<double>(BildHoeheTwips) / BildBreiteTwips, 1e-6);
        for (const Befehl& b : bild.befehle())
            if (const auto* l = std::get_if<Linie>(&b))
                for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
                    EXPECT_GE(x, m.links);
                    EXPECT_LE(x, m.rechts);
                    EXPECT_GE(y, std::min(m.oben, m.unten));
                    EXPECT_LE(y, std::max(m.oben, m.unten));
                }
    }
}

TEST(Grundriss, OutlineOrderWithDegenerateTailCorner) {
    Bildliste bild;
    Zeichenlage lage;
    ASSERT_TRUE(GrundrissZeichnen(Ansicht::Halb, dreifach(), bild, lage));
    const std::vector<Linie> schwarz = linien(bild, Schwarz);
    ASSERT_EQ(schwarz.size(), 16u);  // two closed outlines of eight segments
    // Wing: LE0 -> LE1 -> LE2 -> LE3 -> TE3 -> TE2 -> TE1 -> TE0 -> LE0, root LE at X0 + NA.
    const double wx = 400, y = 50;
    const double ecken[][2] = {{wx + 30, y + 500},   {wx + 90, y + 1000}, {wx + 200, y + 1500}, {wx + 320, y + 1500},
                               {wx + 310, y + 1000}, {wx + 290, y + 500}, {wx + 280, y},        {wx, y}};
    double vonX = wx, vonY = y;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(schwarz[i], (Linie{vonX, vonY, ecken[i][0], ecken[i][1], {Schwarz, 1, Linienart::Durchgezogen}}))
            << i;
        vonX = ecken[i][0];
        vonY = ecken[i][1];
    }
    // Tail: the fourth point repeats column 2's leading edge with no chord.
    const double hx = 1400;
    EXPECT_EQ(schwarz[10].x2, hx + 50);  // LE2 -> LE3 = LE2
    EXPECT_EQ(schwarz[10].x1, hx + 50);
    EXPECT_EQ(schwarz[11].x2, hx + 50);  // LE3 -> TE3 of zero chord
    EXPECT_EQ(schwarz[12].x2, hx + 130);
    EXPECT_EQ(schwarz[15].x2, hx);
}

TEST(Grundriss, KinkChordLinesByType) {
    for (const Ansicht modus : {Ansicht::Halb, Ansicht::Gesamt}) {
        for (std::int16_t typ = 0; typ <= 3; ++typ) {
            GrundrissDaten d = dreifach();
            d.typTF = static_cast<Trapeztyp>(typ);
            d.typHLW = static_cast<Trapeztyp>(typ > 2 ? 2 : typ);
            Bildliste bild;
            Zeichenlage lage;
            ASSERT_TRUE(GrundrissZeichnen(modus, d, bild, lage));
            const std::vector<Linie> grau = linien(bild, Grautext);
            // Kink lines per half: wing 0, 0, 1, 2 by type, tail 0, 0, 1, 1 (the tail has no third type).
            const std::size_t jeHaelfte[] = {0, 0, 2, 3};
            EXPECT_EQ(grau.size(), jeHaelfte[typ] * static_cast<std::size_t>(modus))
                << "Typ " << typ << " Modus " << static_cast<int>(modus);
            EXPECT_EQ(linien(bild, Schwarz).size(), 16u * static_cast<std::size_t>(modus));
            if (typ == 3) {
                EXPECT_EQ(grau[0].y1, lage.Y0 + 1000);  // column 2 first, then column 1
                EXPECT_EQ(grau[1].y1, lage.Y0 + 500);
                EXPECT_EQ(grau[0].x2 - grau[0].x1, 220);
            }
            if (modus == Ansicht::Gesamt && typ == 3) {
                EXPECT_EQ(grau[2].y1, -1000);  // mirrored
            }
        }
    }
}

TEST(Grundriss, ModeZeroKeepsScaleAndOrigin) {
    Bildliste bild;
    Zeichenlage lage;
    ASSERT_TRUE(GrundrissZeichnen(Ansicht::Keine, dreifach(), bild, lage));
    EXPECT_EQ(bild.massstab(), Massstab{});
    EXPECT_EQ(lage.Y0, 0);
    EXPECT_EQ(lage.X0, 100);
    for (const Linie& l : linien(bild, Schwarz)) EXPECT_GE(l.y2, 0);  // only the half below the axis

    // With the switch off nothing changes.
    const std::string vorher = bild.alsText();
    GrundrissDaten aus = dreifach();
    aus.grafikAn = false;
    EXPECT_FALSE(GrundrissZeichnen(Ansicht::Halb, aus, bild, lage));
    EXPECT_EQ(bild.alsText(), vorher);
    EXPECT_EQ(lage.Y0, 0);
}

namespace {

UeberlagerungDaten ueberlagerung() { return beispiele::Ueberlagerung(); }

}  // namespace

TEST(Ueberlagerung, RectanglesInHalfAndOverallView) {
    for (const Ansicht modus : {Ansicht::Halb, Ansicht::Gesamt}) {
        Bildliste bild;
        const Zeichenlage lage{100, modus == Ansicht::Gesamt ? 0.0 : 50.0};
        ASSERT_TRUE(RumpfErsatzZeichnen(modus, ueberlagerung(), bild, lage));
        const auto rechtecke = alle<Rechteck>(bild);
        ASSERT_EQ(rechtecke.size(), 2u);
        const Rechteck& w = rechtecke[0];
        EXPECT_NEAR(w.x1, 100 + 200 + 61.67, 1e-4);
        EXPECT_NEAR(w.x2 - w.x1, 235.88, 1e-4);
        EXPECT_NEAR(w.y2, lage.Y0 + 2882.793 / 2, 1e-3);
        EXPECT_EQ(w.y1, modus == Ansicht::Gesamt ? -w.y2 : lage.Y0);
        EXPECT_FALSE(w.gefuellt);
        EXPECT_EQ(w.stift, (Stift{Rot, 1, Linienart::StrichPunktPunkt}));
        EXPECT_NEAR(rechtecke[1].x1, 100 + 200 + 1000 + 14, 1e-4);
    }
    UeberlagerungDaten ohne = ueberlagerung();
    ohne.ersatzAn = false;
    Bildliste bild;
    ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Halb, ohne, bild, Zeichenlage{100, 50}));
    EXPECT_TRUE(alle<Rechteck>(bild).empty());
    EXPECT_EQ(alle<Kreis>(bild).size(), 1u);
}

TEST(Ueberlagerung, FuselageAndCgMarker) {
    Bildliste bild;
    ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Halb, ueberlagerung(), bild, Zeichenlage{100, 50}));
    const auto kreise = alle<Kreis>(bild);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0], (Kreis{380, 50, 12, {Schwarz, 2, Linienart::Durchgezogen}, true, Rot}));
    const auto seiten = linien(bild, Schwarz);
    ASSERT_EQ(seiten.size(), 4u);
    EXPECT_EQ(seiten[0], (Linie{300, 80, 380, 80, {Schwarz, 1, Linienart::Durchgezogen}}));
    EXPECT_EQ(seiten[1], (Linie{380, 80, 1100, 50, {Schwarz, 1, Linienart::Durchgezogen}}));
    EXPECT_EQ(seiten[2], (Linie{300, 20, 380, 20, {Schwarz, 1, Linienart::Durchgezogen}}));
    EXPECT_EQ(seiten[3], (Linie{380, 20, 1100, 50, {Schwarz, 1, Linienart::Durchgezogen}}));

    // Before a calculation: no marker, the sides run straight from the wing to the tail end.
    UeberlagerungDaten vorher = ueberlagerung();
    vorher.FTF = 0;
    vorher.RSP = 0;
    vorher.ersatzAn = false;
    Bildliste b2;
    ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Halb, vorher, b2, Zeichenlage{100, 50}));
    EXPECT_TRUE(alle<Kreis>(b2).empty());
    EXPECT_EQ(linien(b2, Schwarz)[0].x2, 300);
}

// Values no model has (infinite, the float and double limits, NaN from a broken field) still
// give a recording of finite numbers in both views.
TEST(Grundriss, AbsurdValuesGiveFiniteCoordinates) {
    const double unendlich = std::numeric_limits<double>::infinity();
    const double werte[] = {unendlich, -unendlich, std::numeric_limits<float>::max(),
                            1e308,     -1e308,     std::numeric_limits<double>::quiet_NaN(),
                            1e-300};
    for (double w : werte) {
        for (const Ansicht modus : {Ansicht::Halb, Ansicht::Gesamt}) {
            SCOPED_TRACE(std::to_string(w) + " mode " + std::to_string(static_cast<int>(modus)));
            GrundrissDaten d = dreifach();
            d.lR = d.NA = d.RH = d.B = Einfach(w);
            d.tTF[1] = d.xHLW[2] = d.sTF[3] = Einfach(w);
            UeberlagerungDaten u = ueberlagerung();
            u.RSP = u.NA = u.lR = u.RH = u.Dmax = w;
            u.beTF = u.teHLW = Einfach(w);
            u.ersatzAn = true;
            Bildliste bild;
            Zeichenlage lage;
            ASSERT_TRUE(GrundrissZeichnen(modus, d, bild, lage));
            ASSERT_TRUE(RumpfErsatzZeichnen(modus, u, bild, lage));
            EXPECT_TRUE(pruefen::BildEndlich(bild)) << bild.alsText();
        }
    }
}

TEST(Ueberlagerung, NoseArcBranches) {
    struct Fall {
        double NA, Dmax, hx, hy;
    };
    // Ratio (Dmax/2)/NA at most 1: semi-axes NA and Dmax/2; above 1: NA vertical, NA²/(Dmax/2) horizontal.
    const Fall faelle[] = {{200, 60, 200, 30}, {40, 100, 32, 40}, {50, 100, 50, 50}};
    for (const Fall& f : faelle) {
        UeberlagerungDaten u = ueberlagerung();
        u.NA = f.NA;
        u.Dmax = f.Dmax;
        u.Pi = 3.1415927f;
        Bildliste bild;
        ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Halb, u, bild, Zeichenlage{100, 50}));
        const auto boegen = alle<Bogen>(bild);
        ASSERT_EQ(boegen.size(), 1u);
        EXPECT_DOUBLE_EQ(boegen[0].x, 100 + f.NA);
        EXPECT_DOUBLE_EQ(boegen[0].halbachseX, f.hx);
        EXPECT_DOUBLE_EQ(boegen[0].halbachseY, f.hy);
        EXPECT_NEAR(boegen[0].start, 3.1415927 / 2, 1e-6);
        EXPECT_NEAR(boegen[0].ende, 1.5 * 3.1415927, 1e-6);
    }
    UeberlagerungDaten ohneNase = ueberlagerung();
    ohneNase.NA = 0;
    Bildliste bild;
    ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Halb, ohneNase, bild, Zeichenlage{100, 50}));
    EXPECT_TRUE(alle<Bogen>(bild).empty());
    EXPECT_EQ(linien(bild, Schwarz)[0].x1, 100);

    UeberlagerungDaten aus = ueberlagerung();
    aus.grafikAn = false;
    Bildliste leer;
    EXPECT_FALSE(RumpfErsatzZeichnen(Ansicht::Halb, aus, leer, Zeichenlage{}));
    EXPECT_TRUE(leer.befehle().empty());
}

// The recording of a whole picture as a golden file. After an intended change of the drawing,
// re-bless it with the text form of the new recording, for example by writing bild.alsText()
// over tests/data/dreifach_gesamtansicht.txt once, and review the diff before committing.
TEST(Grundriss, GoldenOverallViewWithOverlay) {
    Bildliste bild;
    Zeichenlage lage;
    ASSERT_TRUE(GrundrissZeichnen(Ansicht::Gesamt, dreifach(), bild, lage));
    ASSERT_TRUE(RumpfErsatzZeichnen(Ansicht::Gesamt, ueberlagerung(), bild, lage));
    std::ifstream datei(CGPLAN_TESTDATA "/dreifach_gesamtansicht.txt");
    ASSERT_TRUE(datei) << "golden file missing";
    std::stringstream soll;
    soll << datei.rdbuf();
    EXPECT_EQ(bild.alsText(), soll.str());
}

TEST(Grundriss, AsShownAfterLoading) {
    Geometrie g;
    g.TF.Typ = Trapeztyp::Doppeltrapez;
    g.TF.B = 2400;
    g.TF.t[Innen] = 260.04f;
    g.TF.t[Aussen] = 140;
    g.TF.t[Knick1] = 240;
    g.TF.x[Aussen] = 120;
    g.TF.x[Knick1] = 40;
    g.TF.s[Knick1] = 500;
    g.HLW.Typ = Trapeztyp::Einfachtrapez;
    g.HLW.B = 600;
    g.HLW.t[Innen] = 150;
    g.HLW.t[Aussen] = 100;
    g.HLW.x[Aussen] = 50;
    const Spaltentexte texte = SpaltenNachLaden(g.TF, 4);
    EXPECT_EQ(texte.t[0], "260.0");
    EXPECT_EQ(texte.s[0], "0");
    const GrundrissDaten d = GrundrissAusSpalten(g, texte, SpaltenNachLaden(g.HLW, 3));
    const float t[] = {260, 240, 140, 140}, x[] = {0, 40, 120, 120}, s[] = {0, 500, 1200, 1200};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.tTF[k], t[k]) << k;
        EXPECT_EQ(d.xTF[k], x[k]) << k;
        EXPECT_EQ(d.sTF[k], s[k]) << k;
    }
    EXPECT_EQ(d.sHLW[1], 300);
    EXPECT_EQ(d.sHLW[2], 300);
    EXPECT_EQ(d.tHLW[2], 100);
}

// A V-tail on the workshop drawing: seen from above it spans BH·cos Γ; one half lies beside the
// aircraft at true size for cutting (on the outline layer), with a front view on a layer of its
// own. A plain tail's DXF has no such layer.
TEST(Werkstatt, VTailFromAboveLaidFlatAndFromAhead) {
    Geometrie g = beispiele::Rechenbeispiel();
    g.LW = {Leitwerksform::V, 40, 20};
    ASSERT_TRUE(Berechnung(g, 8, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez).ok());
    const Werkstattzeichnung z = WerkstattZeichnen(g, {}, false);
    ASSERT_EQ(z.kontur.size(), 3u);
    const auto spanne = [](const std::vector<Punkt2>& k) {
        const auto [a, b] = std::minmax_element(k.begin(), k.end(), [](Punkt2 p, Punkt2 q) { return p.y < q.y; });
        return b->y - a->y;
    };
    EXPECT_NEAR(spanne(z.kontur[1]), 600 * std::cos(40 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(spanne(z.kontur[2]), 300, 1e-9);                // the half, laid flat
    for (const Punkt2& p : z.kontur[2]) EXPECT_LT(p.y, -1000);  // clear of the wing
    ASSERT_TRUE(z.vorn);
    // Each caption names the scale of its part on the output: 1:4 and 1:1 at full size, a
    // hundred and 25 on a sheet at 1:25.
    EXPECT_EQ(ImMassstab(z.vorn->text, z.vorn->teil, 1), "Ansicht von vorn 1:4, V-Winkel 40.0°");
    EXPECT_EQ(ImMassstab(z.vorn->text, z.vorn->teil, 25), "Ansicht von vorn 1:100, V-Winkel 40.0°");
    ASSERT_EQ(z.texte.size(), 1u);
    EXPECT_EQ(ImMassstab(z.texte[0].text, z.texte[0].teil, 25), "V-Leitwerk, eine Hälfte abgewickelt 1:25");
    // Each half of the V rises at its angle from the root, 20 mm above the wing (reduced 1:4).
    const Strecke2& rechts = z.vorn->linien[2];
    EXPECT_NEAR(rechts[0].y, 5, 1e-12);
    EXPECT_NEAR(std::atan2(rechts[1].y - rechts[0].y, rechts[1].x - rechts[0].x) * 180 / std::numbers::pi, 40, 1e-9);
    EXPECT_GT(z.vorn->mitte.x - 250, 800 + 150);  // behind the aircraft

    const std::string dxf = DxfText(z, "V");
    EXPECT_NE(dxf.find("VORNANSICHT"), std::string::npos);
    EXPECT_NE(dxf.find("V-Leitwerk, eine H\xE4lfte abgewickelt 1:1"), std::string::npos);
    EXPECT_EQ(DxfText(WerkstattZeichnen(beispiele::Rechenbeispiel(), {}, false), "N").find("VORNANSICHT"),
              std::string::npos);
}

// A canard lies ahead of the wing at its negative RH; the plain tail's drawing is unchanged by
// a configuration that is not used.
TEST(Werkstatt, CanardAheadOfTheWing) {
    Geometrie g = beispiele::Rechenbeispiel();
    g.RH = -700;
    g.HLW.t[Innen] = 120;
    g.LW = {Leitwerksform::Ente, 0, 0};
    const Werkstattzeichnung z = WerkstattZeichnen(g, {}, false);
    ASSERT_EQ(z.kontur.size(), 2u);
    for (const Punkt2& p : z.kontur[1]) EXPECT_LT(p.x, 0);
    EXPECT_FALSE(z.vorn);
    EXPECT_LE(z.min.x, -700);

    // A short nose reaches the canard it carries; the tail end stays.
    g.NA = 300;
    g.lR = 1200;
    const Werkstattzeichnung mitRumpf = WerkstattZeichnen(g, {}, false);
    const auto [vorn, hinten] =
        std::minmax_element(mitRumpf.rumpf.begin(), mitRumpf.rumpf.end(), [](Punkt2 p, Punkt2 q) { return p.x < q.x; });
    EXPECT_NEAR(vorn->x, -735, 1e-9);
    EXPECT_NEAR(hinten->x, 900, 1e-9);
    const GrundrissDaten d = GrundrissAusSpalten(g, SpaltenNachLaden(g.TF, 4), SpaltenNachLaden(g.HLW, 3));
    EXPECT_FLOAT_EQ(d.NA, 735);
    EXPECT_FLOAT_EQ(d.lR - d.NA, 900);
}
