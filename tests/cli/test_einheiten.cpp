// cgplan-cli in inches and ounces: --units and CGPLAN_UNITS, every measuring JSON key converted,
// the text in the chosen units, builders' forms in the options, the DXF in inches.
#include "model/Einheiten.h"
#include "tests/CliAufruf.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cgplan;
using namespace cgplan::pruefung;

namespace {

QJsonObject jsonVon(const Aufruf& a) { return QJsonDocument::fromJson(a.out.toUtf8()).object(); }

// The output without the lattice's running time, which no two runs share.
QJsonObject ohneZeit(const Aufruf& a) {
    QJsonObject o = jsonVon(a);
    QJsonObject vlm = o["vlm"].toObject();
    vlm.remove("ms");
    o["vlm"] = vlm;
    return o;
}

// CGPLAN_UNITS for one block.
class Umgebung {
public:
    explicit Umgebung(const char* wert) { qputenv("CGPLAN_UNITS", wert); }
    ~Umgebung() { qunsetenv("CGPLAN_UNITS"); }
};

}  // namespace

// Every length, area, weight and wing loading of `calc --json` in inches, square inches and
// oz/ft², the rest as it was; millimetres stay byte for byte what they were.
TEST(CliEinheiten, CalcJsonInInches) {
    const QString datei = beispiel("MUE28.GEO");
    const Aufruf mm = cli({"calc", "--json", "--vlm", "--mesh", "coarse", datei});
    const Aufruf zoll = cli({"calc", "--json", "--vlm", "--mesh", "coarse", "--units", "in", datei});
    ASSERT_EQ(mm.status, 0) << mm.err.toStdString();
    ASSERT_EQ(zoll.status, 0) << zoll.err.toStdString();
    EXPECT_EQ(ohneZeit(cli({"calc", "--json", "--vlm", "--mesh", "coarse", "--units", "mm", datei})), ohneZeit(mm));
    const QJsonObject a = jsonVon(mm), b = jsonVon(zoll);
    EXPECT_FALSE(a.contains("Einheiten"));
    EXPECT_EQ(b["Einheiten"].toString(), "in");
    const auto laenge = [](const QJsonValue& v) { return v.toDouble() / 25.4; };
    for (const char* k : {"RSP", "RSP1", "RSP2", "RNPGes", "R"}) EXPECT_DOUBLE_EQ(b[k].toDouble(), laenge(a[k])) << k;
    for (const char* k : {"RNPP", "StabRSP", "caGes", "deda", "VH"}) EXPECT_EQ(b[k], a[k]) << k;
    EXPECT_DOUBLE_EQ(b["wing"]["te"].toDouble(), laenge(a["wing"]["te"]));
    EXPECT_DOUBLE_EQ(b["wing"]["F"].toDouble(), a["wing"]["F"].toDouble() / 645.16);
    EXPECT_DOUBLE_EQ(b["wing"]["la"].toDouble(), a["wing"]["la"].toDouble());
    EXPECT_DOUBLE_EQ(b["FHwirk"].toDouble(), a["FHwirk"].toDouble() * 10000 / 645.16);
    EXPECT_DOUBLE_EQ(b["GzuF"].toDouble(), a["GzuF"].toDouble() * 9.290304 / GrammJeUnze);
    EXPECT_DOUBLE_EQ(b["Rumpf"]["NP"].toDouble(), laenge(a["Rumpf"]["NP"]));
    for (const char* k : {"RSP", "Erstflug", "NP", "Rumpfverschiebung"})
        EXPECT_DOUBLE_EQ(b["Empfehlung"][k].toDouble(), laenge(a["Empfehlung"][k])) << k;
    for (const char* k : {"StabRSP", "StabErstflug"}) EXPECT_EQ(b["Empfehlung"][k], a["Empfehlung"][k]) << k;
    EXPECT_DOUBLE_EQ(b["vlm"]["NP"].toDouble(), laenge(a["vlm"]["NP"]));
    EXPECT_EQ(b["vlm"]["NPP"], a["vlm"]["NPP"]);
    EXPECT_EQ(b["vlm"]["panels"], a["vlm"]["panels"]);
    // A CG has two decimals in inches wherever it stands: grid, CG line, recommendation.
    EXPECT_EQ(b["grid"]["Text_RSP_1"].toString(), "4.01");
    EXPECT_EQ(b["grid"]["Text_F_1"].toString(), "666.5");
    EXPECT_TRUE(b["Text1"].toString().endsWith(":      4.01 in")) << b["Text1"].toString().toStdString();

    // The environment chooses the same; --units wins over it.
    {
        const Umgebung in("in");
        EXPECT_EQ(ohneZeit(cli({"calc", "--json", "--vlm", "--mesh", "coarse", datei})), ohneZeit(zoll));
        EXPECT_EQ(ohneZeit(cli({"calc", "--json", "--vlm", "--mesh", "coarse", "--units", "mm", datei})), ohneZeit(mm));
    }
}

// The text form: the grid's units, the CG line and the recommendation in inches.
TEST(CliEinheiten, CalcTextInInches) {
    const Aufruf a = cli({"calc", "--units", "in", beispiel("MUE28.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_TRUE(a.out.contains(
        QString::fromUtf8(" Fläche                               666.5       125.6       792.1       in²")))
        << a.out.toStdString();
    EXPECT_TRUE(a.out.contains("oz/ft²"));
    EXPECT_TRUE(a.out.contains("Mögliche Schwerpunktlage             3.33 bis                4.01        in"))
        << a.out.toStdString();
    EXPECT_TRUE(
        a.out.contains("Erstflug-Schwerpunkt 3.27 in (Stabilitätsmaß 16 %), danach schrittweise nach hinten "
                       "bis höchstens 3.95 in (8 %) – Neutralpunkt Handbuch mit Rumpf (Gilruth–White) 4.64 in"))
        << a.out.toStdString();
    EXPECT_FALSE(a.out.contains(" mm")) << a.out.toStdString();
}

// No millimetre, gram or square decimetre is left in the text of any example in inches: V-tail,
// canard, flying wing, biplane and tandem lines, the lattice's and the recommendation's included.
TEST(CliEinheiten, EveryExampleSpeaksInches) {
    for (const QString& name : QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"})) {
        const Aufruf a =
            cli({"calc", "--units", "in", "--vlm", "--mesh", "coarse", beispiel(name.toUtf8().constData())});
        for (const char* wort : {" mm", "dm²", " g ", "p/dm"})
            EXPECT_FALSE(a.out.contains(QString::fromUtf8(wort))) << name.toStdString() << ": " << a.out.toStdString();
    }
}

// The weighing example as US builders meet it: 90 in between the supports, 30 lb and 5 lb; the
// CG 12.86 in behind the main wheels. A unit written in an option counts in millimetres too.
TEST(CliEinheiten, BalanceInInchesAndPounds) {
    const QString datei = beispiel("Beispiel-Trapez.GEO");
    const Aufruf zoll = cli({"balance", "--units", "in", "--json", "--support", "0:30lb", "--support", "90:5lb",
                             "--target", "12 1/2", "--ballast-at", "-10", datei});
    ASSERT_EQ(zoll.status, 0) << zoll.err.toStdString();
    const QJsonObject o = jsonVon(zoll);
    EXPECT_NEAR(o["CG"].toDouble(), 90.0 * 5 / 35, 1e-12);
    EXPECT_DOUBLE_EQ(o["RSP"].toDouble(), 12.5);
    EXPECT_NEAR(o["Gew"].toDouble(), 35 * 16 + o["Ballast"].toDouble(), 1e-9);
    EXPECT_EQ(o["Einheiten"].toString(), "in");

    const Aufruf text = cli({"balance", "--units", "in", "--support", "0:30lb", "--support", "90:5lb", "--target",
                             "12.5", "--ballast-at", "-10", datei});
    EXPECT_TRUE(text.out.contains("Schwerpunkt gewogen: 12.86 in")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(" oz")) << text.out.toStdString();

    const Aufruf mm = cli({"balance", "--json", "--support", "0:13.6kg", "--support", "90in:2.27kg", "--target", "300",
                           "--ballast-at", "-250", datei});
    ASSERT_EQ(mm.status, 0) << mm.err.toStdString();
    EXPECT_NEAR(jsonVon(mm)["CG"].toDouble(), 327.0, 0.05);  // the published 2286 mm / 13.6 kg / 2.27 kg
    EXPECT_FALSE(jsonVon(mm).contains("Einheiten"));

    const Aufruf falsch = cli({"balance", "--units", "in", "--support", "0:30kg:1", "--support", "90:5lb", datei});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_TRUE(falsch.err.contains("X:G in in und oz")) << falsch.err.toStdString();
}

// size-tail reads the CG in inches and answers in them.
TEST(CliEinheiten, SizeTailInInches) {
    const QString datei = beispiel("MUE28.GEO");
    const Aufruf mm = cli({"size-tail", "--json", "--cg", "101.6", datei});
    const Aufruf zoll = cli({"size-tail", "--json", "--units", "in", "--cg", "4", datei});
    ASSERT_EQ(zoll.status, 0) << zoll.err.toStdString();
    EXPECT_DOUBLE_EQ(jsonVon(zoll)["NP"].toDouble(), jsonVon(mm)["NP"].toDouble() / 25.4);
    EXPECT_DOUBLE_EQ(jsonVon(zoll)["FHLW"].toDouble(), jsonVon(mm)["FHLW"].toDouble() * 10000 / 645.16);
    EXPECT_EQ(jsonVon(zoll)["Faktor"], jsonVon(mm)["Faktor"]);
    const Aufruf text = cli({"size-tail", "--units", "in", "--cg", "4", datei});
    EXPECT_TRUE(text.out.contains("Stabilitätsmaß bei 4.00 in")) << text.out.toStdString();
}

// The DXF in inches: the header says so and every coordinate is the millimetre one / 25.4.
TEST(CliEinheiten, DxfInInches) {
    QTemporaryDir dir;
    const QString datei = beispiel("MUE28.GEO");
    const QString mmDatei = dir.filePath("mm.dxf"), zollDatei = dir.filePath("in.dxf");
    ASSERT_EQ(cli({"draw", datei, mmDatei}).status, 0);
    ASSERT_EQ(cli({"draw", "--units", "in", datei, zollDatei}).status, 0);
    const QList<QByteArray> a = lesen(mmDatei).split('\n'), b = lesen(zollDatei).split('\n');
    ASSERT_EQ(a.size(), b.size());
    const auto nach = [](const QList<QByteArray>& zeilen, const char* marke) {
        return zeilen.at(zeilen.indexOf(QByteArray(marke) + '\r') + 2).trimmed();
    };
    EXPECT_EQ(nach(a, "$INSUNITS"), "4");
    EXPECT_EQ(nach(b, "$INSUNITS"), "1");
    int verglichen = 0;
    for (qsizetype i = 0; i + 1 < a.size(); i += 2) {
        const int code = a[i].trimmed().toInt();
        if (!((code >= 10 && code <= 31) || code == 40)) continue;
        EXPECT_NEAR(b[i + 1].trimmed().toDouble(), a[i + 1].trimmed().toDouble() / 25.4, 6e-5) << i;
        ++verglichen;
    }
    EXPECT_GT(verglichen, 100);
}

// The workshop sheet letters its results and its scale bar in inches.
TEST(CliEinheiten, SheetInInches) {
    QTemporaryDir dir;
    ASSERT_EQ(cli({"draw", "--units", "in", beispiel("Beispiel-Trapez.GEO"), dir.filePath("b.svg")}).status, 0);
    const QByteArray svg = lesen(dir.filePath("b.svg"));
    for (const char* text :
         {"Neutralpunkt: 6.3 in (55.5 % tE)", "Schwerpunktbereich: 4.98 bis 5.62 in", "Flächenbelastung: 16.4 oz/ft²",
          "Erstflug-Schwerpunkt 4.94 in, hinterste Lage 5.58 in", ">20 in<"})
        EXPECT_TRUE(svg.contains(text)) << text;
    EXPECT_FALSE(svg.contains(" mm")) << "a millimetre left on the sheet";
}

// What the units cannot be, and where they do not belong.
// Every help line of a length or weight says it is taken in the chosen units, and a limit is
// said in them: "mindestens 0.04 oz", not "1 g".
TEST(CliEinheiten, HelpAndLimitsInTheChosenUnits) {
    const Aufruf hilfe = cli({"--help"});
    for (const char* option :
         {"--tail-height", "--overlap", "--support", "--target", "--ballast-at", "--cg", "--move-mass"}) {
        // The option's entry, its description wrapped onto the lines below.
        const QString eintrag = hilfe.out.section(QStringLiteral("\n  %1 <").arg(QLatin1String(option)), 1, 1);
        const QString zeile = eintrag.section(QStringLiteral("\n  -"), 0, 0).simplified();
        EXPECT_TRUE(zeile.contains(QStringLiteral("in den gewählten Einheiten"))) << option << zeile.toStdString();
        EXPECT_FALSE(zeile.contains(QStringLiteral(" in mm"))) << option;
    }
    const Aufruf a = cli({"balance", "--units", "in", "--support", "0:20oz", "--support", "10:20oz", "--move-mass",
                          "0.01", beispiel("MUE28.GEO")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.out.contains(QStringLiteral("mindestens 0.04 oz und höchstens das Modellgewicht (40.0 oz)")))
        << a.out.toStdString();
    EXPECT_FALSE(a.out.contains(QStringLiteral(" g "))) << a.out.toStdString();
}

TEST(CliEinheiten, WrongUnitsAreRefused) {
    const QString datei = beispiel("MUE28.GEO");
    Aufruf a = cli({"calc", "--units", "cm", datei});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.err.contains("--units kennt mm und in, nicht \"cm\"")) << a.err.toStdString();
    {
        const Umgebung cm("yard\x1b[31m");
        a = cli({"calc", datei});
        EXPECT_EQ(a.status, 2);
        EXPECT_TRUE(a.err.contains("CGPLAN_UNITS kennt mm und in")) << a.err.toStdString();
        EXPECT_FALSE(a.err.contains('\x1b'));
    }
    a = cli({"convert", "--units", "in", datei, "x.json"});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.err.contains("--units gehört zu")) << a.err.toStdString();
}
