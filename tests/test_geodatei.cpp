/*
 * Tests the GEO file format both ways. GeoSchreiben turns a Geometrie and a model name into file
 * bytes and a type code. GeoItemsLesen splits bytes into comma-separated items, with an error when
 * the text cannot be read. GeoDekodieren fills a Geometrie and a GeoKennung from those items, and
 * KeineGeometrie names why items hold no geometry. The cases cover byte-for-byte output against
 * the stored example, the item of every field under each of the five codes, the item rules for
 * quotes, line ends and the read limit, the model names that are refused, and the number text
 * GeoZiffern produces.
 */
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

TEST(GeoDatei, Mue28IsWrittenByteForByte) {
    // The result must equal the stored example file's bytes exactly, and code 1 is expected, the
    // code whose load types come back below as single trapezoids for both wing and tail.
    const GeoText text = GeoSchreiben(mue28(), "MÜ 28");
    ASSERT_FALSE(text.fehler);
    EXPECT_EQ(text.DateiTyp, 1);
    EXPECT_EQ(text.bytes, mue28Datei);
}

TEST(GeoDatei, Mue28Decodes) {
    // Items are indexed from 0 across all lines, label and value alike. Leading blanks are dropped
    // and trailing ones kept, as in "ModellNr " and "1100 ". Index 33 is item 34, the value of lR
    // under code 1.
    const Werte werte = GeoItemsLesen(mue28Datei);
    EXPECT_EQ(werte[3], "MÜ 28");
    EXPECT_EQ(werte[0], "ModellNr ");
    EXPECT_EQ(werte[1], "");
    EXPECT_EQ(werte[33], "1100 ");
    EXPECT_EQ(werte[34], "");  // 34 items, the rest empty

    GeoKennung k;
    Geometrie g;
    // Set before decoding so the check at the end shows that the second argument, "10", replaces
    // it.
    g.Stabopt = 3;
    GeoDekodieren(werte, "10", g, k);
    EXPECT_EQ(k.Modell, "MÜ 28");
    EXPECT_EQ(k.DateiTyp, 1);
    EXPECT_EQ(k.LadeTypTF, Trapeztyp::Einfachtrapez);
    EXPECT_EQ(k.LadeTypHLW, Trapeztyp::Einfachtrapez);
    const Geometrie soll = mue28();
    EXPECT_EQ(g.TF.B, soll.TF.B);
    EXPECT_EQ(g.TF.t[Innen], 250);
    EXPECT_EQ(g.TF.t[Aussen], 180);
    EXPECT_EQ(g.TF.x[Aussen], 40);
    EXPECT_EQ(g.HLW.B, 600);
    EXPECT_EQ(g.HLW.t[Innen], 150);
    EXPECT_EQ(g.HLW.t[Aussen], 120);
    EXPECT_EQ(g.HLW.x[Aussen], 20);
    EXPECT_EQ(g.Gew, 1500);
    EXPECT_EQ(g.RH, 650);
    EXPECT_EQ(g.Dmax, 80);
    EXPECT_EQ(g.NA, 250);
    EXPECT_EQ(g.lR, 1100);
    EXPECT_EQ(g.Stabopt, 10);  // from the margin field, never from the file

    // Putting it on screen completes the unused kinks onto the tip.
    TypenAnwenden(g, k.LadeTypTF, k.LadeTypHLW);
    // The kink chords and sweeps take the tip's 180 and 40. The kink positions take half the span,
    // as 600 gives 300 for the tail, while s at the tip stays 0.
    EXPECT_EQ(g.TF.t[Knick1], 180);
    EXPECT_EQ(g.TF.t[Knick2], 180);
    EXPECT_EQ(g.TF.x[Knick1], 40);
    EXPECT_EQ(g.TF.x[Knick2], 40);
    EXPECT_EQ(g.TF.s[Knick1], 1000);
    EXPECT_EQ(g.TF.s[Knick2], 1000);
    EXPECT_EQ(g.HLW.t[Knick1], 120);
    EXPECT_EQ(g.HLW.x[Knick1], 20);
    EXPECT_EQ(g.HLW.s[Knick1], 300);
    EXPECT_EQ(g.TF.s[Aussen], 0);
}

// Item number of every stored field, per code, as the format lays them out.
TEST(GeoDatei, ItemPositionsOfEveryCode) {
    // Item numbers in the table are 1-based, so the value of a field is found at werte[item - 1].
    struct Position {
        const char* feld;
        int item[5];  // code 1..5, 0 = not in the file
    };
    // Each stored line takes a label item and a value item, so every field added before another
    // moves it by two. For example, t0 is item 10 under code 1, 12 under code 2 once s2 is stored,
    // and 14 under code 3 once s3 is stored too.
    const Position tabelle[] = {
        {"s2", {0, 10, 10, 10, 10}},    {"s3", {0, 0, 12, 0, 12}},     {"t0", {10, 12, 14, 12, 14}},
        {"t2", {0, 14, 16, 14, 16}},    {"t3", {0, 0, 18, 0, 18}},     {"t1", {12, 16, 20, 16, 20}},
        {"x2", {0, 18, 22, 18, 22}},    {"x3", {0, 0, 24, 0, 24}},     {"x1", {14, 20, 26, 20, 26}},
        {"BH", {16, 22, 28, 22, 28}},   {"sH2", {0, 0, 0, 24, 30}},    {"tH0", {18, 24, 30, 26, 32}},
        {"tH2", {0, 0, 0, 28, 34}},     {"tH1", {20, 26, 32, 30, 36}}, {"xH2", {0, 0, 0, 32, 38}},
        {"xH1", {22, 28, 34, 34, 40}},  {"Gew", {24, 30, 36, 36, 42}}, {"RH", {26, 32, 38, 38, 44}},
        {"Dmax", {28, 34, 40, 40, 46}}, {"NA", {32, 38, 44, 44, 50}},  {"lR", {34, 40, 46, 46, 52}},
    };
    // Every field gets its own value, so an item shows which field landed there.
    Geometrie g;
    // The map must agree with the assignments below, since each item is checked against the map
    // and not against g.
    std::map<std::string, double> wert = {
        {"s2", 301}, {"s3", 602}, {"t0", 250},     {"t2", 240},  {"t3", 220},  {"t1", 180},  {"x2", 11},
        {"x3", 22},  {"x1", 33},  {"BH", 700},     {"sH2", 101}, {"tH0", 150}, {"tH2", 140}, {"tH1", 120},
        {"xH2", 7},  {"xH1", 9},  {"Gew", 1234.5}, {"RH", 800},  {"Dmax", 85}, {"NA", 210},  {"lR", 1150},
    };
    g.TF.B = 2000;
    g.TF.s[Knick1] = 301;
    g.TF.s[Knick2] = 602;
    g.TF.t[Innen] = 250;
    g.TF.t[Knick1] = 240;
    g.TF.t[Knick2] = 220;
    g.TF.t[Aussen] = 180;
    g.TF.x[Knick1] = 11;
    g.TF.x[Knick2] = 22;
    g.TF.x[Aussen] = 33;
    g.HLW.B = 700;
    g.HLW.s[Knick1] = 101;
    g.HLW.t[Innen] = 150;
    g.HLW.t[Knick1] = 140;
    g.HLW.t[Aussen] = 120;
    g.HLW.x[Knick1] = 7;
    g.HLW.x[Aussen] = 9;
    g.Gew = 1234.5;
    g.RH = 800;
    g.Dmax = 85;
    g.NA = 210;
    g.lR = 1150;

    // The wing and tail type values, in order, that must make the writer choose codes 1 to 5. The
    // ASSERT on DateiTyp fails if it picks another code.
    const std::int16_t typen[5][2] = {{1, 1}, {2, 1}, {3, 0}, {2, 2}, {3, 2}};
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        Geometrie h = g;
        h.TF.Typ = static_cast<Trapeztyp>(typen[code - 1][0]);
        h.HLW.Typ = static_cast<Trapeztyp>(typen[code - 1][1]);
        const GeoText text = GeoSchreiben(h, "Probe");
        ASSERT_EQ(text.DateiTyp, code);
        const Werte werte = GeoItemsLesen(text.bytes);
        EXPECT_EQ(werte[3], "Probe");
        EXPECT_EQ(ZahlAusText(werte[5]), 2000);
        EXPECT_EQ(ZahlAusText(werte[7]), code);
        // Ends as the largest item of any field for this code, which is lR's under every code, and
        // serves to find the last lines of the file.
        int hoechstes = 0;
        for (const Position& p : tabelle) {
            const int item = p.item[code - 1];
            if (item == 0) continue;
            hoechstes = std::max(hoechstes, item);
            double soll = wert[p.feld];
            // A rectangle tail is stored with its root chord and no sweep.
            if (h.HLW.Typ == Trapeztyp::Rechteck && std::string(p.feld) == "tH1") soll = 150;
            if (h.HLW.Typ == Trapeztyp::Rechteck && std::string(p.feld) == "xH1") soll = 0;
            EXPECT_EQ(ZahlAusText(werte[item - 1]), soll) << p.feld;
        }
        // Index hoechstes - 6 is item hoechstes - 5, the label of the line between Dmax and NA,
        // whose value is not in the table. Index hoechstes is one past lR's value and must be
        // empty, so nothing follows it.
        EXPECT_EQ(werte[hoechstes - 6], "Seitenleitwerksfläche");
        EXPECT_EQ(werte[hoechstes], "");

        // Decoding hands the types to select back and restores every stored field.
        GeoKennung k;
        Geometrie zurueck;
        GeoDekodieren(werte, "8", zurueck, k);
        // The types the window should select, as numbers from Trapeze. Code 3's tail, written with
        // type value 0, comes back as 1.
        static constexpr std::int16_t ladeTF[] = {1, 2, 3, 2, 3};
        static constexpr std::int16_t ladeHLW[] = {1, 1, 1, 2, 2};
        EXPECT_EQ(Trapeze(k.LadeTypTF), ladeTF[code - 1]);
        EXPECT_EQ(Trapeze(k.LadeTypHLW), ladeHLW[code - 1]);
        EXPECT_EQ(zurueck.TF.t[Innen], 250);
        EXPECT_EQ(zurueck.TF.x[Aussen], 33);
        EXPECT_EQ(zurueck.Gew, 1234.5);
        EXPECT_EQ(zurueck.lR, 1150);
        // Only codes that store a field restore it, so each check is limited to the codes whose
        // table row has that item.
        if (code >= 2) {
            EXPECT_EQ(zurueck.TF.s[Knick1], 301);
        }
        if (code == 3 || code == 5) {
            EXPECT_EQ(zurueck.TF.x[Knick2], 22);
        }
        if (code >= 4) {
            EXPECT_EQ(zurueck.HLW.s[Knick1], 101);
        }
    }
}

TEST(GeoDatei, LineEndsAndTrailingLinesReadTheSame) {
    const Werte soll = GeoItemsLesen(mue28Datei);
    // Drops the final CR and LF, so the last line has no line end.
    std::string ohneLetztesEnde = mue28Datei.substr(0, mue28Datei.size() - 2);
    std::string nurLf;
    for (char c : mue28Datei)
        if (c != '\r') nurLf.push_back(c);
    EXPECT_EQ(GeoItemsLesen(ohneLetztesEnde), soll);
    EXPECT_EQ(GeoItemsLesen(nurLf), soll);

    // Empty lines at the end add empty items only.
    const Werte mitLeerzeilen = GeoItemsLesen(mue28Datei + "\r\n\r\n");
    EXPECT_EQ(mitLeerzeilen, soll);
}

TEST(GeoDatei, ItemRules) {
    // Worked through: "a,b" gives a and b. "  c ," gives "c " and an empty item. The quoted "x, y"
    // keeps its comma, drops the blanks after the quote, and z follows. "," gives two empty items,
    // and index 8 lies past every item, so it also reads empty.
    const Werte w = GeoItemsLesen("a,b\r\n  c ,\r\n\"x, y\"  ,z\r\n,\n");
    EXPECT_FALSE(w.fehler);
    EXPECT_EQ(w[0], "a");
    EXPECT_EQ(w[1], "b");
    EXPECT_EQ(w[2], "c ");
    EXPECT_EQ(w[3], "");      // comma at the end of a line
    EXPECT_EQ(w[4], "x, y");  // quoted, blanks after it up to the comma
    EXPECT_EQ(w[5], "z");
    EXPECT_EQ(w[6], "");
    EXPECT_EQ(w[7], "");
    EXPECT_EQ(w[8], "");
}

// A quote that is not closed on its line, or text behind a closing one, would swallow the
// following lines or a part of a value: the file is refused, the line named. A quoted name with
// a comma reads as it always did.
TEST(GeoDatei, StrayQuotesAreRefused) {
    // A null fehler means the bytes must read without error. Otherwise both the item error and the
    // reason from KeineGeometrie must match the message exactly.
    const struct {
        const char* fall;
        std::string bytes;
        const char* fehler;  // nullptr: read
    } faelle[] = {
        {"quoted name with a comma", "ModellNr ,\r\nModellName ,\"M\xDC, 28\"\r\nSpannweite , 2000\r\n", nullptr},
        {"quote opened, never closed", "a,b\r\nc, \"300\r\nd,4\r\n", "Zeile 2: Anführungszeichen nicht geschlossen"},
        {"quote closed on a later line", "a,b\r\nc, \"300\r\nd,4\"\r\ne,5\r\n",
         "Zeile 2: Anführungszeichen nicht geschlossen"},
        {"text after the closing quote", "a,b\r\n\"x\" rest,z\r\n",
         "Zeile 2: Text nach dem schließenden Anführungszeichen"},
        {"a quote at the very end", "a,b\r\nc,\"", "Zeile 2: Anführungszeichen nicht geschlossen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Werte w = GeoItemsLesen(f.bytes);
        if (!f.fehler) {
            EXPECT_FALSE(w.fehler);
            // Items come out as UTF-8, so the Windows-1252 byte DC in the file becomes the two
            // bytes C3 9C.
            EXPECT_EQ(w[3], "M\xC3\x9C, 28");
        } else {
            ASSERT_TRUE(w.fehler);
            EXPECT_EQ(*w.fehler, f.fehler);
            EXPECT_EQ(KeineGeometrie(w), f.fehler);
        }
    }
}

TEST(GeoDatei, OnlyTheFirstEightyItemsCount) {
    std::string viele;
    // Two hundred items on one line, of which index 79, the eightieth item, is the last one kept.
    for (int i = 1; i <= 200; ++i) viele += std::to_string(i) + ",";
    const Werte w = GeoItemsLesen(viele);
    EXPECT_EQ(w[0], "1");
    EXPECT_EQ(w[79], "80");

    // A file longer than the read limit is no geometry file, and is not read at all.
    const std::string riesig(8 * 1024 * 1024, 'A');
    const Werte r = GeoItemsLesen(riesig);
    EXPECT_EQ(r.fehler, "Datei größer als 64 KiB: keine Geometriedatei");
    EXPECT_EQ(r[0], "");

    // Binary bytes decode to some text and nothing more: items that are Windows-1252 text,
    // finite numbers in the record, and a code that is 0 or one of the five.
    std::string binaer;
    // Because 37 is odd, (i * 37) & 0xFF runs through all 256 byte values, so quotes, commas, line
    // ends and control bytes all occur.
    for (int i = 0; i < 5000; ++i) binaer.push_back(static_cast<char>((i * 37) & 0xFF));
    const Werte b = GeoItemsLesen(binaer);
    for (const std::string& item : b) EXPECT_TRUE(Utf8NachCp1252(item)) << item;
    Geometrie g;
    GeoKennung k;
    GeoDekodieren(b, "8", g, k);
    // Code 0 is what decoding leaves when no valid code was found.
    EXPECT_TRUE(k.DateiTyp == 0 || (k.DateiTyp >= 1 && k.DateiTyp <= 5)) << k.DateiTyp;
    for (const Grundriss* f : {&g.TF, &g.HLW}) {
        EXPECT_TRUE(std::isfinite(f->B));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(std::isfinite(f->t[i]) && std::isfinite(f->x[i]) && std::isfinite(f->s[i]));
    }
    for (double v : {g.lR, g.Dmax, g.NA, g.Gew, g.RH, g.Stabopt}) EXPECT_TRUE(std::isfinite(v));
}

TEST(GeoDatei, InvalidCodeChangesOnlyNameSpanAndCode) {
    Geometrie g = mue28();
    g.Stabopt = 8;
    GeoKennung k;
    k.LadeTypTF = Trapeztyp::Dreifachtrapez;
    k.LadeTypHLW = Trapeztyp::Doppeltrapez;
    GeoDekodieren(GeoItemsLesen("ModellNr ,\r\nModellName ,Fremd\r\nSpannweite , 1234\r\nFlügelTyp , 7 \r\n"
                                "Flügeltiefe innen, 999 \r\n"),
                  "12", g, k);
    // Under the unknown code 7, the root chord keeps mue28's 250, Stabopt keeps 8 despite the "12"
    // passed in, and the load types stay as set before the call.
    EXPECT_EQ(k.Modell, "Fremd");
    EXPECT_EQ(g.TF.B, 1234);
    EXPECT_EQ(k.DateiTyp, 7);
    EXPECT_EQ(g.TF.t[Innen], 250);
    EXPECT_EQ(g.Stabopt, 8);
    EXPECT_EQ(k.LadeTypTF, Trapeztyp::Dreifachtrapez);
    EXPECT_EQ(k.LadeTypHLW, Trapeztyp::Doppeltrapez);

    // An empty file clears the name and span and sets code 0, but leaves the load types as they
    // were.
    GeoDekodieren(GeoItemsLesen(""), "12", g, k);  // an empty file
    EXPECT_EQ(k.Modell, "");
    EXPECT_EQ(g.TF.B, 0);
    EXPECT_EQ(k.DateiTyp, 0);
    EXPECT_EQ(k.LadeTypTF, Trapeztyp::Dreifachtrapez);
}

TEST(GeoDatei, RectangleIsStoredAsTheRectangleOnScreen) {
    // A wing switched to "Rechteck" may still carry the tip of its earlier type.
    Geometrie g = mue28();
    // The wing keeps mue28's tip chord 180 and sweep 40, but the file must hold a rectangle. Index
    // 11 is t1's item 12, which must equal the root's 250, and index 13 is x1's item 14, which
    // must be 0. The tail's items 20 and 22 work the same way.
    g.TF.Typ = Trapeztyp::Rechteck;
    g.HLW.Typ = Trapeztyp::Rechteck;
    const Werte w = GeoItemsLesen(GeoSchreiben(g, "R").bytes);
    EXPECT_EQ(ZahlAusText(w[7]), 1);
    EXPECT_EQ(ZahlAusText(w[11]), 250);  // t(1) = t(0)
    EXPECT_EQ(ZahlAusText(w[13]), 0);    // no sweep
    EXPECT_EQ(ZahlAusText(w[19]), 150);
    EXPECT_EQ(ZahlAusText(w[21]), 0);
}

TEST(GeoDatei, OneTrapezoidWingWithDoubleTrapezoidTailReadsBackAsTheSameWing) {
    // A double-trapezoid tail makes the file code 4, which stores kink fields for the wing as
    // well. The stale values 77 and 123 set below must not be what fills them.
    for (const Trapeztyp fluegelTyp : {Trapeztyp::Rechteck, Trapeztyp::Einfachtrapez}) {
        SCOPED_TRACE(Trapeze(fluegelTyp));
        Geometrie g = mue28();
        g.TF.Typ = fluegelTyp;
        g.TF.t[Knick1] = 77;  // stale kink values must not reach the file
        g.TF.s[Knick1] = 123;
        g.HLW.Typ = Trapeztyp::Doppeltrapez;
        g.HLW.s[Knick1] = 200;
        g.HLW.t[Knick1] = 140;
        g.HLW.x[Knick1] = 5;
        const GeoText text = GeoSchreiben(g, "Kombi");
        EXPECT_EQ(text.DateiTyp, 4);

        GeoKennung k;
        Geometrie zurueck = dekodiert(text.bytes, &k);
        TypenAnwenden(zurueck, k.LadeTypTF, k.LadeTypHLW);
        EXPECT_EQ(k.LadeTypHLW, Trapeztyp::Doppeltrapez);
        EXPECT_EQ(zurueck.HLW.s[Knick1], 200);

        // The wing is compared by its equivalent rectangle: equal area F and float-equal te and xe
        // mean the read-back wing has the same planform, whatever its kink fields hold.
        Grundriss original = g.TF;
        ASSERT_EQ(ErsatzRechteck(original), Rechenfehler::Keiner);
        ASSERT_EQ(ErsatzRechteck(zurueck.TF), Rechenfehler::Keiner);
        EXPECT_EQ(zurueck.TF.F, original.F);
        EXPECT_FLOAT_EQ(zurueck.TF.te, original.te);
        EXPECT_FLOAT_EQ(zurueck.TF.xe, original.xe);
    }
}

TEST(GeoDatei, ModelNamesReadBackOrAreRefused) {
    // Commas, leading and trailing blanks, inner quotes, the empty name and the euro sign must all
    // come back unchanged. The check that lR is still 1100 shows no item moved.
    const char* lesbar[] = {"Ka 8b, Umbau", "  Eingerückt", "mit \"Zoll\"", "", "Endet mit Blank ", "Preis 3 €"};
    for (const char* name : lesbar) {
        const GeoText text = GeoSchreiben(mue28(), name);
        ASSERT_FALSE(text.fehler) << name;
        GeoKennung k;
        const Geometrie g = dekodiert(text.bytes, &k);
        EXPECT_EQ(k.Modell, name);
        EXPECT_EQ(g.lR, 1100) << name;  // nothing shifted
    }
    // Control characters, DEL and C1 controls (the code page's undefined bytes) would reach
    // whatever shows the name; a name past the limit would soon not fit the file's read limit.
    const std::string refused[] = {"\"Zitat\", mit Komma",
                                   "\"Zitat",
                                   "Segler ✈",
                                   "zwei\r\nZeilen",
                                   "Titel\x1b]0;x\x07",
                                   std::string("Null\0Byte", 9),
                                   "Lösch\x7f",
                                   "C1 \xc2\x81",
                                   std::string(ModellnameHoechstens + 1, 'x')};
    // A refused name yields an error and no bytes at all, so nothing partial can be written.
    for (const std::string& name : refused) {
        const GeoText text = GeoSchreiben(mue28(), name);
        EXPECT_TRUE(text.fehler) << name;
        EXPECT_TRUE(text.bytes.empty());
    }
    // Exactly ModellnameHoechstens characters is accepted, while one more is refused in the list
    // above.
    EXPECT_FALSE(GeoSchreiben(mue28(), std::string(ModellnameHoechstens, 'x')).fehler);
}

// A file from which no geometry can be read is named for what it is.
TEST(GeoDatei, NoGeometryIsRecognised) {
    // A grund of nullopt means the items hold a geometry. Text that ends before the FlügelTyp line
    // has none, and codes 0 and 9 are named as unknown types.
    const struct {
        std::string bytes;
        std::optional<std::string> grund;
    } faelle[] = {
        {"", "keine Geometrie gefunden"},
        {"{\"model\": \"x\", \"geometry\": {}}", "keine Geometrie gefunden"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "keine Geometrie gefunden"},
        {"ModellNr ,\r\nModellName ,x\r\nSpannweite , 2000\r\n", "keine Geometrie gefunden"},
        {"ModellNr ,\r\nModellName ,x\r\nSpannweite , 2000\r\nFlügelTyp , 9 \r\n", "unbekannter Flügeltyp 9"},
        {"ModellNr ,\r\nModellName ,x\r\nSpannweite , 2000\r\nFlügelTyp , 0 \r\n", "unbekannter Flügeltyp 0"},
        {"ModellNr ,\r\nModellName ,x\r\nSpannweite , 2000\r\nFlügelTyp , 1 \r\n", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(KeineGeometrie(GeoItemsLesen(f.bytes)), f.grund) << f.bytes;
}

TEST(GeoDatei, NumberForms) {
    struct Fall {
        double wert;
        int stellen;
        const char* text;
    };
    // Traced from the cases: a leading zero is dropped, as in .5 and -.25. Values are cut to the
    // given number of significant digits, so 12345678 becomes 1.234568E+07 while 9999999 stays
    // plain. Exponent form uses E, a sign and two digits, as in 1E+07 and 1E-05, while .0001 stays
    // plain.
    const Fall faelle[] = {
        {12.5, 7, "12.5"},
        {0.5, 7, ".5"},
        {-0.25, 7, "-.25"},
        {1500, 15, "1500"},
        {0, 7, "0"},
        {1e7, 7, "1E+07"},
        {12345678, 7, "1.234568E+07"},
        {9999999, 7, "9999999"},
        {1e-5, 7, "1E-05"},
        {0.0001, 7, ".0001"},
        {1.0 / 3, 15, ".333333333333333"},
        {double{0.1f}, 7, ".1"},
        {double{1234.567f}, 7, "1234.567"},
        {1e15, 15, "1E+15"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(GeoZiffern(f.wert, f.stellen), f.text) << f.wert;
        // Seven digits hold every float of seven digits or fewer.
        if (f.stellen == 7 && f.wert != 12345678) {
            EXPECT_EQ(EinfachAusText(GeoZiffern(f.wert, 7)), static_cast<float>(f.wert));
        }
    }
    Geometrie g = mue28();
    g.TF.t[Innen] = 12.5;
    g.TF.B = 0.5;
    g.TF.x[Aussen] = -40;
    const std::string bytes = GeoSchreiben(g, "x").bytes;
    // A positive value has a blank after the comma where a negative one has its minus sign, as ",
    // .5" and ",-40" show. The span line has no trailing blank, while the other two lines end in
    // one.
    EXPECT_NE(bytes.find("Spannweite , .5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("innen, 12.5 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("en,-40 \r\n"), std::string::npos);
}
