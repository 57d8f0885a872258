// The second wing of a biplane or tandem in a ".GEO" file: labelled lines after the fixed ones,
// read back exactly, within the 80 items a reader of the fixed positions holds, or refused.
#include "model/GeoDatei.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "tests/GeoBeispiel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace cgplan;
using namespace cgplan::pruefung;

TEST(Zweitfluegeldatei, BiplaneLinesFollowTheFixedOnes) {
    Geometrie g = mue28();
    // A biplane with a double-trapezoid second wing; its lines below show span 1800, three chords,
    // two sweeps and one kink.
    g.ZweiterFluegel = zweiter(Anordnung::Doppeldecker, Trapeztyp::Doppeltrapez);
    const GeoText text = GeoSchreiben(g, "MÜ 28");
    ASSERT_FALSE(text.fehler) << *text.fehler;
    // The monoplane file stays a byte-for-byte prefix, so the second wing only adds labelled lines
    // after the fixed ones; the arrangement line carries the offsets 60 and -310.25.
    EXPECT_EQ(text.bytes, mue28Datei +
                              "Fl\xFCgelanordnung, Doppeldecker, 60 ,-310.25 \r\n"
                              "Fl\xFCgel 2, 2 , 1800 \r\n"
                              "Fl\xFCgel 2 Tiefen, 230 , 210 , 150 \r\n"
                              "Fl\xFCgel 2 Pfeilungen, 10 , 55.5 \r\n"
                              "Fl\xFCgel 2 Knicke, 400 \r\n");
    // A reader of the fixed positions sees the first wing and the tail as before.
    const Geometrie zurueck = dekodiert(text.bytes);
    // Comparing the first wing with the one read from the plain file shows that the appended lines
    // leave the fixed positions untouched.
    EXPECT_EQ(zurueck.TF, dekodiert(mue28Datei).TF);
    EXPECT_EQ(zurueck.ZweiterFluegel, g.ZweiterFluegel);
    // And a monoplane stays the file it always was.
    EXPECT_EQ(GeoSchreiben(mue28(), "MÜ 28").bytes, mue28Datei);
    EXPECT_FALSE(dekodiert(mue28Datei).ZweiterFluegel);
}

// Every arrangement with every type, under the longest code and with every other labelled
// line: read back exactly and within the 80 items.
TEST(Zweitfluegeldatei, EveryArrangementAndTypeRoundTrips) {
    // Two arrangements times types 0 to 3 gives eight cases.
    for (Anordnung art : {Anordnung::Doppeldecker, Anordnung::Tandem})
        for (int typ = 0; typ <= 3; ++typ) {
            // The trace names each case by its numbers, e.g. "0/2", so a failure points at one
            // combination.
            SCOPED_TRACE(std::to_string(static_cast<int>(art)) + "/" + std::to_string(typ));
            Geometrie g = mue28();
            // A triple-trapezoid wing, a double-trapezoid tail, a V tail and a fuselage height add
            // every other optional line, so the item count reaches its largest.
            g.TF.Typ = Trapeztyp::Dreifachtrapez;
            g.HLW.Typ = Trapeztyp::Doppeltrapez;
            g.TF.s[Knick1] = 400;
            g.TF.s[Knick2] = 800;
            g.HLW.s[Knick1] = 200;
            g.LW = {Leitwerksform::V, 35.5, 120};
            g.Rumpfhoehe = 95;
            g.ZweiterFluegel = zweiter(art, static_cast<Trapeztyp>(typ));
            // A name with a comma also goes through the comma-separated file.
            const GeoText text = GeoSchreiben(g, "Probe, mit Komma");
            ASSERT_FALSE(text.fehler) << *text.fehler;
            const Werte werte = GeoItemsLesen(text.bytes);
            // The whole file, second wing included, must not exceed the items a fixed-position
            // reader holds.
            EXPECT_LE(werte.alle.size(), WerteAnzahl);
            EXPECT_FALSE(KeineGeometrie(werte));
            const Geometrie zurueck = dekodiert(text.bytes);
            EXPECT_EQ(zurueck.ZweiterFluegel, g.ZweiterFluegel);
            EXPECT_EQ(zurueck.LW, g.LW);
            EXPECT_EQ(zurueck.Rumpfhoehe, g.Rumpfhoehe);
        }
}

// Each case appends its lines to the monoplane file and either reads or is refused with exactly
// the listed message.
TEST(Zweitfluegeldatei, LinesThatDoNotFitTheTypeAreRefused) {
    // A tandem 800 behind and 20 above, followed in most cases by a one-trapezoid planform with
    // two chords.
    const std::string kopf = "Fl\xFCgelanordnung, Tandem, 800 , 20 \r\n";
    const std::string einfach = "Fl\xFCgel 2, 1 , 1500 \r\nFl\xFCgel 2 Tiefen, 200 , 150 \r\n";
    const struct {
        const char* fall;
        std::string danach;
        const char* meldung;  // empty: read
    } faelle[] = {
        {"one trapezoid", kopf + einfach + "Fl\xFCgel 2 Pfeilungen, 30 \r\n", ""},
        {"rectangle", kopf + "Fl\xFCgel 2, 0 , 1500 \r\nFl\xFCgel 2 Tiefen, 200 \r\n", ""},
        {"lines in another order", einfach + "Fl\xFCgel 2 Pfeilungen, 30 \r\n\r\n" + kopf, ""},
        {"no arrangement", einfach, "Zeile »Flügel 2, 1 , 1500« ohne Zeile »Flügelanordnung«"},
        {"unknown arrangement", "Fl\xFCgelanordnung, Dreidecker, 0 , 0 \r\n" + einfach,
         "unbekannte Flügelanordnung Dreidecker"},
        {"no sweeps", kopf + einfach, "Zeile »Flügel 2 Pfeilungen« fehlt zur Flügelanordnung"},
        {"no planform", kopf, "Zeile »Flügel 2« fehlt zur Flügelanordnung"},
        {"a kink too many", kopf + einfach + "Fl\xFCgel 2 Pfeilungen, 30 \r\nFl\xFCgel 2 Knicke, 400 \r\n",
         "Zeile »Flügel 2 Knicke, 400« passt nicht zum Typ 1 des zweiten Flügels"},
        {"a chord too few", kopf + "Fl\xFCgel 2, 2 , 1500 \r\nFl\xFCgel 2 Tiefen, 200 , 150 \r\n",
         "Zeile »Flügel 2 Tiefen, 200 , 150«: nach der Bezeichnung stehen 3 Werte, Dezimalstellen mit Punkt"},
        {"type 4", kopf + "Fl\xFCgel 2, 4 , 1500 \r\n", "unbekannter Typ 4 in Zeile »Flügel 2, 4 , 1500«"},
        {"gap in words", "Fl\xFCgelanordnung, Tandem, 800 , hoch \r\n" + einfach,
         "Flügelanordnung »hoch« ist keine Zahl"},
        {"gap beyond a kilometre", "Fl\xFCgelanordnung, Tandem, 1E+07 , 0 \r\n" + einfach,
         "Flügelanordnung 1E+07 liegt nicht zwischen -1000000 und 1000000 mm"},
        {"twice", kopf + kopf, "Zeile »Flügelanordnung, Tandem, 800 , 20« steht mehr als einmal in der Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The reason comes from the item check alone, before any decoding.
        const std::optional<std::string> grund = KeineGeometrie(GeoItemsLesen(mue28Datei + f.danach));
        // An empty message means the case must be accepted.
        if (*f.meldung == 0) {
            EXPECT_FALSE(grund) << *grund;
            const Geometrie g = dekodiert(mue28Datei + f.danach);
            ASSERT_TRUE(g.ZweiterFluegel);
            EXPECT_EQ(g.ZweiterFluegel->Art, Anordnung::Tandem);
            // The last chord given becomes the outer one: 200 for the one-chord rectangle, 150
            // otherwise.
            EXPECT_EQ(g.ZweiterFluegel->G.t[Aussen], g.ZweiterFluegel->G.Typ == Trapeztyp::Rechteck ? 200 : 150);
            // 750 is half the 1500 span in every accepted case, so a kink the type does not use
            // sits at the tip.
            EXPECT_EQ(g.ZweiterFluegel->G.s[Knick2], 750) << "unused kinks on the tip";
        } else {
            // An unexpected acceptance shows as "(gelesen)" against the wanted message.
            EXPECT_EQ(grund.value_or("(gelesen)"), f.meldung);
        }
    }
}
