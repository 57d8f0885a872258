// The CG to fly: the neutral point it stands on is never behind any estimate cgplan shows, the
// first flight lies at the range's forward end, the aft limit at the chosen margin.
#include "calc/Auswertung.h"
#include "calc/Ergebnistexte.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace cgplan;

namespace {

struct Beispiel {
    std::string name;
    Geometrie g;
    GeoKennung k;
};

std::vector<Beispiel> beispiele() {
    std::vector<Beispiel> alle;
    for (const auto& eintrag : std::filesystem::directory_iterator(CGPLAN_EXAMPLES)) {
        if (eintrag.path().extension() != ".GEO") continue;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << datei.rdbuf();
        Beispiel b{eintrag.path().filename().string(), {}, {}};
        GeoDekodieren(GeoItemsLesen(bytes.str()), "8", b.g, b.k);
        TypenAnwenden(b.g, b.k.LadeTypTF, b.k.LadeTypHLW);
        alle.push_back(b);
    }
    std::sort(alle.begin(), alle.end(), [](const Beispiel& a, const Beispiel& b) { return a.name < b.name; });
    return alle;
}

Auswertung auswerten(const Geometrie& g, double stab = 8) { return Auswerten(g, stab, g.TF.Typ, g.HLW.Typ); }

}  // namespace

// On every example: the basis lies no further aft than the handbook or the lattice, each with
// either fuselage estimate or without the fuselage; the first flight at the range's forward
// margin, never behind the aft limit, and the aft limit at the default margin never behind the
// range's aft end.
TEST(Erstflug, NeverBehindAnyEstimate) {
    const std::vector<Beispiel> alle = beispiele();
    ASSERT_GE(alle.size(), 10u);
    for (const Beispiel& b : alle) {
        SCOPED_TRACE(b.name);
        const Auswertung a = auswerten(b.g);
        ASSERT_TRUE(a.ok());
        ASSERT_TRUE(a.gitter.ergebnis) << a.gitter.meldung;
        const Ergebnis& e = a.lauf.ergebnis;
        const Empfehlung& emp = *a.empfehlung();
        const Wirbelgitterergebnis& w = *a.gitter.ergebnis;
        std::vector<double> schaetzungen{e.RNPGes, w.NP};
        if (const auto& r = a.beurteilung->rumpf) {
            const double anteil = w.anteile ? (*w.anteile)[0] : w.CLaWing / w.CLa;
            schaetzungen.insert(schaetzungen.end(), {e.RNPGes + r->dNP, e.RNPGes + r->dNPGW,
                                                     w.NP + r->dxFluegel * anteil, w.NP + r->dNPGW * e.caGes / w.CLa});
        }
        for (double np : schaetzungen) EXPECT_LE(emp.NP, np + 1e-9);
        EXPECT_LE(emp.rumpfverschiebung, 0);
        EXPECT_NEAR(emp.NP - emp.erstflug, emp.te * emp.stabErstflug / 100, 1e-9);
        EXPECT_NEAR(emp.NP - emp.RSP, emp.te * 0.08, 1e-9);
        EXPECT_EQ(emp.stabErstflug, e.Stab2);
        EXPECT_LE(emp.erstflug, emp.RSP);
        EXPECT_LE(emp.RSP, e.RSP1 + 1e-9);
        // A larger chosen margin moves both forward, the first flight with it.
        const Empfehlung vorsichtig = *auswerten(b.g, 20).empfehlung();
        EXPECT_EQ(vorsichtig.stabErstflug, 20);
        EXPECT_NEAR(vorsichtig.erstflug, vorsichtig.RSP, 1e-9);
    }
}

// Tailed models start at 16 % of the chord, tailless ones at 8 %; the canard and the tandem count
// as tailed. A trainer of 60 in span and 10 in chord with a 120 in² tail 30 in back starts within
// the published 25–33 % of its chord.
TEST(Erstflug, MarginByConfiguration) {
    for (const Beispiel& b : beispiele()) {
        SCOPED_TRACE(b.name);
        const bool schwanzlos = b.g.HLW.B == 0 && !(b.g.ZweiterFluegel && b.g.ZweiterFluegel->Art == Anordnung::Tandem);
        EXPECT_EQ(auswerten(b.g).empfehlung()->stabErstflug, schwanzlos ? 8 : 16);
    }
    Geometrie trainer;
    trainer.TF.Typ = trainer.HLW.Typ = Trapeztyp::Rechteck;
    trainer.TF.B = 1524;
    trainer.TF.t[Innen] = trainer.TF.t[Aussen] = 254;
    trainer.HLW.B = 508;
    trainer.HLW.t[Innen] = trainer.HLW.t[Aussen] = 152.4f;
    trainer.RH = 762;
    trainer.Gew = 1361;
    const Auswertung a = auswerten(trainer);
    const double prozent = 100 * (a.empfehlung()->erstflug - a.g.TF.xe) / a.g.TF.te;
    EXPECT_GE(prozent, 25);
    EXPECT_LE(prozent, 33);
}

// A pod under a continuous swept wing loses no root lift: whatever Torenbeek's sweep term says,
// the basis lies no further aft than without the pod. 2 m span, 300/200 mm chords, 30° sweep of
// the quarter chord; pod 120 mm wide, 200 mm nose, 650 mm long.
TEST(Erstflug, SweptFlyingWingWithAPod) {
    Geometrie g;
    g.TF.Typ = Trapeztyp::Einfachtrapez;
    g.TF.B = 2000;
    g.TF.t[Innen] = 300;
    g.TF.t[Aussen] = 200;
    // The tip's leading edge: tan 30° · 1000 mm plus a quarter of the chords' difference.
    g.TF.x[Aussen] = static_cast<float>(std::tan(30 * 3.14159265358979 / 180) * 1000 + (300 - 200) / 4.0);
    g.Gew = 2000;
    Geometrie pod = g;
    pod.Dmax = 120;
    pod.NA = 200;
    pod.lR = 650;
    const Auswertung ohne = auswerten(g), mit = auswerten(pod);
    ASSERT_TRUE(mit.beurteilung->rumpf);
    EXPECT_GT(mit.beurteilung->rumpf->dNP, 0);  // the sweep term alone would move it aft
    EXPECT_LE(mit.empfehlung()->NP, ohne.empfehlung()->NP);
    EXPECT_NE(mit.empfehlung()->rumpfmethode, Rumpfmethode::Torenbeek);
}

// A tandem whose combined chord starts between its wings gives no position as a percentage of
// it: not in the grid, not in the recommendation; the rear wing's share of the lift instead.
TEST(Erstflug, TandemInMillimetres) {
    for (const Beispiel& b : beispiele()) {
        if (b.name != "Tandem.GEO") continue;
        const Auswertung a = auswerten(b.g);
        const Empfehlung& emp = *a.empfehlung();
        EXPECT_TRUE(emp.ohneProzentlage);
        ASSERT_TRUE(emp.anteilHinten);
        EXPECT_GT(*emp.anteilHinten, 20);
        EXPECT_LT(*emp.anteilHinten, 50);
        for (const auto& [name, text] : ErgebnisTexte(a.g, a.lauf.ergebnis, '.')) {
            if (name == "Text_RNPP_3") {
                EXPECT_EQ(text, "");
            }
        }
        const std::string text = EmpfehlungsText(emp, '.');
        EXPECT_NE(text.find("trägt der hintere Flügel"), std::string::npos) << text;
        EXPECT_EQ(text.find("% tE"), std::string::npos) << text;
        return;
    }
    FAIL() << "Tandem.GEO fehlt";
}

// The line as builders trim, in both units; a fuselage that is not counted reads "ohne Rumpf".
TEST(Erstflug, SaidAsBuildersTrim) {
    Geometrie g = beispiele().front().g;  // Beispiel-Trapez.GEO
    Auswertung a = auswerten(g);
    std::string text = EmpfehlungsText(*a.empfehlung(), '.');
    EXPECT_EQ(text.rfind("Erstflug-Schwerpunkt 125 mm (Stabilitätsmaß 16 %), danach schrittweise nach hinten bis "
                         "höchstens 142 mm (8 %) – Neutralpunkt Handbuch mit Rumpf (Gilruth–White) 158 mm",
                         0),
              0u)
        << text;
    text = EmpfehlungsText(*a.empfehlung(), ',', Einheit::Zoll);
    EXPECT_EQ(text.rfind("Erstflug-Schwerpunkt 4,94 in (Stabilitätsmaß 16 %), danach schrittweise nach hinten bis "
                         "höchstens 5,58 in (8 %)",
                         0),
              0u)
        << text;
    g.NA = g.lR + 10;  // a nose longer than the fuselage: not counted
    a = auswerten(g);
    EXPECT_EQ(a.empfehlung()->rumpfmethode, Rumpfmethode::Ohne);
    text = EmpfehlungsText(*a.empfehlung(), '.');
    EXPECT_NE(text.find("Neutralpunkt Handbuch ohne Rumpf"), std::string::npos) << text;
    EXPECT_NE(text.find("Ohne Rumpfeinfluss gerechnet"), std::string::npos) << text;
}
