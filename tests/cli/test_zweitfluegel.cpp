// cgplan-cli with a biplane or tandem: the keys calc adds, every surface in the lattice, and the
// second wing through .json and back.
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "tests/CliAufruf.h"
#include "tests/GeoBeispiel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cgplan;
using namespace cgplan::pruefung;

namespace {

QJsonObject json(const Aufruf& a) { return QJsonDocument::fromJson(a.out.toUtf8()).object(); }

}  // namespace

TEST(CliZweitfluegel, CalcReportsTheCellAndTheLiftShares) {
    const Aufruf a = cli({"calc", "--json", beispiel("Doppeldecker.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    const QJsonObject o = json(a);
    const QJsonObject z = o["ZweiterFluegel"].toObject();
    EXPECT_EQ(z["Anordnung"].toString(), QStringLiteral("Doppeldecker"));
    EXPECT_EQ(z["dx"].toDouble(), 60);
    EXPECT_EQ(z["dz"].toDouble(), -250);
    EXPECT_EQ(z["B"].toDouble(), 1100);
    // Both wings by area: the upper 1200 mm of 220/190 mm chords, the lower 1100 × 200 mm from 60 mm.
    const double F1 = 1200 * (220 + 190) / 2.0, F2 = 1100 * 200;
    EXPECT_NEAR(o["Bezugstiefe"].toDouble(), (F1 * o["wing"].toObject()["te"].toDouble() + F2 * 200) / (F1 + F2), 1e-3);
    EXPECT_NEAR(o["NPFlaechenmittel"].toDouble(),
                (F1 * o["wing"].toObject()["RNP"].toDouble() + F2 * (60 + 50)) / (F1 + F2), 1e-3);
    EXPECT_NEAR(o["RSP"].toDouble(), o["RNPGes"].toDouble() - 0.08 * o["Bezugstiefe"].toDouble(), 1e-9);
    EXPECT_FALSE(o.contains("Auftriebsanteile")) << "the shares come from the lattice";
    // The total area counts every lifting surface: upper wing, lower wing and tail (24.60 +
    // 22.00 + 5.18 dm²), the total the wing loading is reckoned on.
    EXPECT_EQ(o["grid"].toObject()["Text_F_3"].toString(), QStringLiteral("51.78"));

    const QJsonObject v = json(cli({"calc", "--json", "--vlm", beispiel("Doppeldecker.GEO")}));
    const QJsonArray anteile = v["Auftriebsanteile"].toArray();
    ASSERT_EQ(anteile.size(), 3);
    EXPECT_NEAR(anteile[0].toDouble() + anteile[1].toDouble() + anteile[2].toDouble(), 1, 1e-9);
    EXPECT_GT(anteile[0].toDouble(), anteile[1].toDouble()) << "the upper wing ahead carries more";
    EXPECT_GT(anteile[2].toDouble(), 0);

    // A monoplane has none of it.
    const QJsonObject m = json(cli({"calc", "--json", "--vlm", beispiel("MUE28.GEO")}));
    for (const char* k : {"ZweiterFluegel", "Bezugstiefe", "BezugVK", "NPFlaechenmittel", "Auftriebsanteile"})
        EXPECT_FALSE(m.contains(k)) << k;

    // The text says what the numbers mean.
    const Aufruf text = cli({"calc", "--vlm", beispiel("Tandem.GEO")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Bezugsflügeltiefe beider Flügel: 165.5 mm")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Auftriebsanteile nach Wirbelgitter")));
}

// Every arrangement and type through .json and back to the same bytes.
TEST(CliZweitfluegel, SecondWingRoundTripsThroughJson) {
    QTemporaryDir dir;
    for (Anordnung art : {Anordnung::Doppeldecker, Anordnung::Tandem})
        for (int typ = 0; typ <= 3; ++typ) {
            SCOPED_TRACE(typ);
            Geometrie g = mue28();
            g.ZweiterFluegel = zweiter(art, static_cast<Trapeztyp>(typ));
            const GeoText text = GeoSchreiben(g, "Zwei");
            ASSERT_FALSE(text.fehler) << *text.fehler;
            const QString geo = dir.filePath("ein.GEO"), json = dir.filePath("z.json"), zurueck = dir.filePath("z.GEO");
            schreiben(geo, QByteArray::fromStdString(text.bytes));
            ASSERT_EQ(cli({"convert", geo, json}).status, 0);
            ASSERT_EQ(cli({"convert", json, zurueck}).status, 0);
            EXPECT_EQ(lesen(zurueck), lesen(geo));
        }
}
