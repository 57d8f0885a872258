// The lines after a ".GEO" file's fixed ones (a V-tail, a canard, a raised tail), found by their
// labels or refused, and files written under other locales.
#include "calc/ErsatzRechteck.h"
#include "model/Cp1252.h"
#include "model/GeoDatei.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Zahl.h"
#include "tests/Gebietsschema.h"
#include "tests/GeoBeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

using namespace cgplan;
using namespace cgplan::pruefung;

// A desktop in German, French or Turkish writes and checks the same bytes as the C locale: the
// file always has the point, and the read-back check must not fail on the user's comma.
TEST(GeoDatei, BytesDoNotDependOnTheLocale) {
    Geometrie g = mue28();
    g.TF.t[Innen] = 12.5;
    g.TF.B = 0.5;
    g.TF.x[Aussen] = -40.25;
    g.Gew = 1234.5678;
    g.RH = 12345678.9;
    g.LW = {Leitwerksform::V, 37.5, 0.125};
    const GeoText c = GeoSchreiben(g, "MÜ 28");
    ASSERT_FALSE(c.fehler);
    for (const char* name : testhilfe::FremdeGebietsschemata) {
        const testhilfe::Gebietsschema ort(name);
        if (!ort.gesetzt()) GTEST_SKIP() << name << " fehlt (scripts/test erzeugt es)";
        SCOPED_TRACE(name);
        const GeoText dort = GeoSchreiben(g, "MÜ 28");
        ASSERT_FALSE(dort.fehler) << *dort.fehler;
        EXPECT_EQ(dort.bytes, c.bytes);
        EXPECT_EQ(dekodiert(dort.bytes).Gew, g.Gew);
        EXPECT_EQ(GeoZiffern(1.0 / 3, 15), ".333333333333333");
        EXPECT_EQ(Muster(1234.25, "###0.0"), "1234.3");
        EXPECT_EQ(Festkomma(35.25, 1), "35.2");
        EXPECT_EQ(Kurzform(-0.125, 4), "-0.125");
    }
}

// A V-tail, a canard or a raised tail is stored after the last fixed line: the fixed items keep
// their places (a reader that knows only them loads the same model), the whole file stays
// within the 80 items, and this program reads the configuration back exactly.
TEST(GeoDatei, SecondSurfaceConfigurationRoundTripsBehindTheFixedItems) {
    const std::string vZeilen =
        "Leitwerksform, V\r\n"
        "V-Winkel, 37.5 \r\n"
        "Leitwerksh\xF6he, 12.25 \r\n";
    const GeoText v = GeoSchreiben(
        [] {
            Geometrie g = mue28();
            g.LW = {Leitwerksform::V, 37.5, 12.25};
            return g;
        }(),
        "MÜ 28");
    ASSERT_FALSE(v.fehler);
    EXPECT_EQ(v.bytes, mue28Datei + vZeilen);

    const struct {
        Leitwerk lw;
        std::int16_t typTF, typHLW;
    } faelle[] = {
        {{Leitwerksform::V, 45, 0}, 1, 1},       {{Leitwerksform::V, 0.1, -30}, 3, 2},
        {{Leitwerksform::Ente, 0, 85.5}, 3, 2},  {{Leitwerksform::Ente, 0, 0}, 2, 1},
        {{Leitwerksform::Normal, 0, 250}, 3, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(LeitwerksformName(f.lw.Form));
        Geometrie g = mue28();
        g.TF.Typ = static_cast<Trapeztyp>(f.typTF);
        g.HLW.Typ = static_cast<Trapeztyp>(f.typHLW);
        g.TF.s[Knick1] = g.TF.s[Knick2] = 1000;
        g.HLW.s[Knick1] = 300;
        if (f.lw.Form == Leitwerksform::Ente) g.RH = -700;
        Geometrie ohne = g;
        g.LW = f.lw;
        const GeoText text = GeoSchreiben(g, "Probe, mit Komma");
        ASSERT_FALSE(text.fehler) << *text.fehler;
        const GeoText fest = GeoSchreiben(ohne, "Probe, mit Komma");
        ASSERT_EQ(text.bytes.substr(0, fest.bytes.size()), fest.bytes);

        const Werte werte = GeoItemsLesen(text.bytes);
        EXPECT_TRUE(werte[WerteAnzahl - 1 - 20].empty()) << "room left in the 80 items";
        EXPECT_FALSE(KeineGeometrie(werte));
        EXPECT_EQ(dekodiert(text.bytes).LW, f.lw);
        EXPECT_EQ(dekodiert(text.bytes).RH, g.RH);
        EXPECT_EQ(dekodiert(fest.bytes).LW, Leitwerk{});
    }

    // A model loaded over a V-tail is a plain tail again.
    Geometrie g = dekodiert(v.bytes);
    GeoKennung k;
    GeoDekodieren(GeoItemsLesen(mue28Datei), "8", g, k);
    EXPECT_EQ(g.LW, Leitwerk{});

    // A form this program does not know is not calculated as a tail.
    EXPECT_EQ(KeineGeometrie(GeoItemsLesen(mue28Datei + "Leitwerksform, Tandem\r\n")),
              "unbekannte Leitwerksform Tandem");
}

// The labelled lines are found by their labels wherever they stand after the fixed lines; what
// cannot be read whole there refuses the file instead of leaving a V-tail calculated as a plain
// tail.
TEST(GeoDatei, LabelledLinesAreFoundOrTheFileIsRefused) {
    const std::string leer20 = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += ",,\r\n";
        return s;
    }();
    const struct {
        const char* fall;
        std::string danach;
        std::optional<Leitwerk> lw;  // nothing: refused with `meldung`
        const char* meldung;
    } faelle[] = {
        {"blank line first", "\r\nLeitwerksform, V\r\nV-Winkel, 35 \r\n", Leitwerk{Leitwerksform::V, 35, 0}, ""},
        {"order and blanks", "Leitwerksh\xF6he, 12 \r\n\r\nV-Winkel, 30\r\nLeitwerksform, V \r\n\r\n",
         Leitwerk{Leitwerksform::V, 30, 12}, ""},
        {"beyond item 80", leer20 + "Leitwerksform, Ente\r\nLeitwerksh\xF6he, -5\r\n",
         Leitwerk{Leitwerksform::Ente, 0, -5}, ""},
        {"height in UTF-8", "Leitwerksform, Ente\r\nLeitwerksh\xC3\xB6he, 40 \r\n",
         Leitwerk{Leitwerksform::Ente, 0, 40}, ""},
        {"blank lines only", "\r\n\r\n  \r\n", Leitwerk{}, ""},
        {"lower-case label", "leitwerksform, V\r\nV-Winkel, 35\r\n", std::nullopt,
         "Zeile »leitwerksform, V«: die Bezeichnung heißt »Leitwerksform«"},
        {"upper-case umlaut", "LEITWERKSH\xD6HE, 3\r\n", std::nullopt,
         "Zeile »LEITWERKSHÖHE, 3«: die Bezeichnung heißt »Leitwerkshöhe«"},
        {"missing comma", "Leitwerksform V\r\n", std::nullopt,
         "unbekannte Zeile »Leitwerksform V« nach den Geometriedaten"},
        {"a note", "gut geflogen, 3.5.2026\r\n", std::nullopt,
         "unbekannte Zeile »gut geflogen, 3.5.2026« nach den Geometriedaten"},
        {"decimal comma", "Leitwerksform, V\r\nV-Winkel, 35,5\r\nLeitwerksh\xF6he, 10\r\n", std::nullopt,
         "Zeile »V-Winkel, 35,5«: nach der Bezeichnung steht genau ein Wert, Dezimalstellen mit Punkt"},
        {"angle in words", "Leitwerksform, V\r\nV-Winkel, ca. 35\r\n", std::nullopt,
         "V-Winkel »ca. 35« ist keine Zahl"},
        {"angle nan", "Leitwerksform, V\r\nV-Winkel, nan\r\n", std::nullopt, "V-Winkel »nan« ist keine Zahl"},
        {"angle empty", "Leitwerksform, V\r\nV-Winkel,\r\n", std::nullopt, "V-Winkel »« ist keine Zahl"},
        {"height with unit", "Leitwerksh\xF6he, 12 mm\r\n", std::nullopt, "Leitwerkshöhe »12 mm« ist keine Zahl"},
        {"unknown form after a blank line", "\r\nLeitwerksform, Tandem\r\n", std::nullopt,
         "unbekannte Leitwerksform Tandem"},
        {"twice", "Leitwerksform, V\r\nV-Winkel, 30\r\nV-Winkel, 40\r\n", std::nullopt,
         "Zeile »V-Winkel, 40« steht mehr als einmal in der Datei"},
        {"V without its angle", "Leitwerksform, V\r\nLeitwerksh\xF6he, 10\r\n", std::nullopt,
         "Leitwerksform V ohne Zeile »V-Winkel«"},
        {"more on the last fixed line", "", std::nullopt,
         "unbekannte Zeile »Rumpflänge, 1100 ,x« nach den Geometriedaten"},
        {"height beyond a kilometre", "Leitwerksh\xF6he, 1E+30\r\n", std::nullopt,
         "Leitwerkshöhe 1E+30 liegt nicht zwischen -1000000 und 1000000 mm"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::string datei = mue28Datei + f.danach;
        if (f.danach.empty()) datei.insert(datei.size() - 2, ",x");
        const Werte werte = GeoItemsLesen(datei);
        const std::optional<std::string> grund = KeineGeometrie(werte);
        if (f.lw) {
            EXPECT_FALSE(grund) << *grund;
            EXPECT_EQ(dekodiert(datei).LW, *f.lw);
            EXPECT_EQ(dekodiert(datei).lR, 1100);
        } else {
            EXPECT_EQ(grund.value_or("(gelesen)"), f.meldung);
        }
    }
    // A distance beyond a kilometre is refused as the height is.
    std::string fern = mue28Datei;
    fern.replace(fern.find("VKHLW, 650 "), 11, "VKHLW, 1E+30 ");
    EXPECT_EQ(KeineGeometrie(GeoItemsLesen(fern)),
              "Abstand VKTF-VKHLW 1E+30 liegt nicht zwischen -1000000 und 1000000 mm");

    // The specified file itself, and under a Turkish locale the labels still match.
    EXPECT_FALSE(KeineGeometrie(GeoItemsLesen(mue28Datei)));
    const testhilfe::Gebietsschema tuerkisch("tr_TR.UTF-8");
    EXPECT_EQ(dekodiert(mue28Datei + "Leitwerksform, V\r\nV-Winkel, 20\r\n").LW, (Leitwerk{Leitwerksform::V, 20, 0}));
}

// A fuselage height stands in a labelled line of its own after the fixed lines (and after a
// configuration's); without one the file is what it always was.
TEST(GeoDatei, FuselageHeightLine) {
    Geometrie g = mue28();
    g.Rumpfhoehe = 130;
    GeoText text = GeoSchreiben(g, "MÜ 28");
    ASSERT_FALSE(text.fehler);
    EXPECT_EQ(text.bytes, mue28Datei + "Rumpfh\xF6he, 130 \r\n");
    EXPECT_EQ(dekodiert(text.bytes).Rumpfhoehe, 130);
    EXPECT_FALSE(dekodiert(mue28Datei).Rumpfhoehe);

    g.LW = {Leitwerksform::V, 35, 0};
    text = GeoSchreiben(g, "MÜ 28");
    ASSERT_FALSE(text.fehler);
    EXPECT_EQ(text.bytes,
              mue28Datei + "Leitwerksform, V\r\nV-Winkel, 35 \r\nLeitwerksh\xF6he, 0 \r\nRumpfh\xF6he, 130 \r\n");
    const Geometrie zurueck = dekodiert(text.bytes);
    EXPECT_EQ(zurueck.Rumpfhoehe, 130);
    EXPECT_EQ(zurueck.LW, g.LW);

    const struct {
        const char* fall;
        std::string danach;
        std::optional<double> hoehe;  // nothing: refused with `meldung`
        const char* meldung;
    } faelle[] = {
        {"first, then the form", "Rumpfh\xF6he, 95.5 \r\nLeitwerksform, Normal\r\n", 95.5, ""},
        {"saved as UTF-8", "Rumpfh\xC3\xB6he, 80\r\n", 80.0, ""},
        {"zero", "Rumpfh\xF6he, 0 \r\n", 0.0, ""},
        {"negative", "Rumpfh\xF6he, -5 \r\n", std::nullopt, "Rumpfhöhe -5 liegt nicht zwischen 0 und 1000000 mm"},
        {"in words", "Rumpfh\xF6he, hoch\r\n", std::nullopt, "Rumpfhöhe »hoch« ist keine Zahl"},
        {"twice", "Rumpfh\xF6he, 80\r\nRumpfh\xF6he, 90\r\n", std::nullopt,
         "Zeile »Rumpfhöhe, 90« steht mehr als einmal in der Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::string datei = mue28Datei + f.danach;
        const std::optional<std::string> grund = KeineGeometrie(GeoItemsLesen(datei));
        if (f.hoehe) {
            EXPECT_FALSE(grund) << *grund;
            EXPECT_EQ(dekodiert(datei).Rumpfhoehe, f.hoehe);
        } else {
            EXPECT_EQ(grund.value_or("(gelesen)"), f.meldung);
        }
    }
}
