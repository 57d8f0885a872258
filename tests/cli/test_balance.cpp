// cgplan-cli balance, size-tail and twist.
#include "adapter/Bildexport.h"
#include "adapter/Sprache.h"
#include "adapter/Twips.h"
#include "app/cli/Cli.h"
#include "app/cli/Fensterbild.h"
#include "app/cli/Vergleich.h"
#include "calc/Berechnung.h"
#include "graphics/GrundrissZeichnen.h"
#include "graphics/Werkstatt.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "tests/CliAufruf.h"
#include "tests/Dateigrenze.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace cgplan;

using namespace cgplan::pruefung;

// The weighed CG and the ballast for it: JSON keys, the ballast that reaches the target, the
// wrong side said instead of a number, a battery to move, and what the options refuse.
TEST(Cli, BalanceFromTheScales) {
    const QString datei = beispiel("Beispiel-Trapez.GEO");
    // Supports at −100 mm with 300 g and at 200 mm with 700 g weigh 1000 g with the CG at
    // (−100·300 + 200·700)/1000 = 110 mm; reaching 100 mm with ballast at −300 mm needs (110000 −
    // 300m)/(1000 + m) = 100, so m = 25 g and a total of 1025 g.
    Aufruf a = cli({"balance", "--json", "--support", "-100:300", "--support", "200:700", "--target", "100",
                    "--ballast-at", "-300", datei});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_DOUBLE_EQ(o["CG"].toDouble(), 110);
    EXPECT_DOUBLE_EQ(o["Ballast"].toDouble(), 25);
    EXPECT_DOUBLE_EQ(o["Gew"].toDouble(), 1025);
    EXPECT_NEAR(o["GzuF"].toDouble(), 25.625, 1e-9);  // 1025 p on 40 dm²
    // The margin from the neutral point the recommendation stands on: the handbook's with
    // Gilruth–White's fuselage shift, 159.074 − 0.958 mm.
    EXPECT_NEAR(o["Stab"].toDouble(), 100 * (158.116 - 110) / 204.1667, 0.01);
    EXPECT_NEAR(o["Empfehlung"].toObject()["NP"].toDouble(), 158.116, 0.001);
    // The CG as a percentage of the same 204.1667 mm length, counted from 45.8333 mm:
    // 100·64.1667/204.1667 ≈ 31.4.
    EXPECT_NEAR(o["CGP"].toDouble(), 100 * (110 - 45.8333) / 204.1667, 0.01);
    // A gram misread at a support moves the CG by (x − CG)/1000 mm: (−100 − 110)/1000 = −0.21 at
    // the front support outweighs 0.09 at the rear.
    EXPECT_DOUBLE_EQ(o["Empfindlichkeit"].toDouble(), 0.21);
    for (const char* k : {"RSP", "ok", "file", "model"}) EXPECT_TRUE(o.contains(k)) << k;

    // The default target is the first-flight CG (as calc gives it, with --vlm or without), aft of
    // this CG: nose ballast cannot get there.
    const double erstflug = QJsonDocument::fromJson(cli({"calc", "--json", datei}).out.toUtf8())
                                .object()["Empfehlung"]
                                .toObject()["Erstflug"]
                                .toDouble();
    // Exact equality: the first-flight recommendation must not change with --vlm.
    EXPECT_EQ(QJsonDocument::fromJson(cli({"calc", "--json", "--vlm", datei}).out.toUtf8())
                  .object()["Empfehlung"]
                  .toObject()["Erstflug"]
                  .toDouble(),
              erstflug);
    // Without --target the aim is the first-flight CG near 125 mm, aft of 110, so ballast at the
    // −200 mm the message names would pull the wrong way: status 1 and a null Ballast instead of a
    // negative mass.
    a = cli({"balance", "--json", "--support", "-100:300", "--support", "200:700", datei});
    EXPECT_EQ(a.status, 1);
    o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_TRUE(o["Ballast"].isNull());
    EXPECT_EQ(o["message"].toString(), QStringLiteral("Trimmblei bei -200 mm zieht den Schwerpunkt in die falsche "
                                                      "Richtung: es gehört hinter das Ziel, weiter hinten als 125 mm"));
    EXPECT_DOUBLE_EQ(o["RSP"].toDouble(), erstflug);
    // The first-flight CG lies 16 % of the 204.1667 mm length ahead of the neutral point: 158.116
    // − 32.667 ≈ 125.45, the 125 mm of the message.
    EXPECT_NEAR(erstflug, 158.116 - 0.16 * 204.1667, 0.01);

    // Moving 150 g by d shifts the 1000 g model's CG by 150·d/1000; from 110 to 100 that is d =
    // −66.7, said as −67 mm.
    a = cli(
        {"balance", "--support", "-100:300", "--support", "200:700", "--move-mass", "150", "--target", "100", datei});
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.out.contains(QStringLiteral("150 g um -67 mm verschieben")));
    // No null where a number is promised: a move below a gram, a total below a gram, a move out
    // of the fuselage are refused, each said.
    for (const QStringList& nie :
         {QStringList{"--support", "-100:300", "--support", "200:700", "--move-mass", "1e-310", "--target", "100"},
          QStringList{"--support", "-100:300", "--support", "200:700", "--move-mass", "5", "--target", "100"}}) {
        a = cli(QStringList{"balance", "--json"} + nie + QStringList{datei});
        EXPECT_EQ(a.status, 1) << nie.join(' ').toStdString();
        o = QJsonDocument::fromJson(a.out.toUtf8()).object();
        EXPECT_FALSE(o["ok"].toBool());
        EXPECT_FALSE(o["message"].toString().isEmpty());
    }
    // `a` still holds the loop's last run: 5 g would have to move by d with 5·d/1000 = −10, so d =
    // −2000 mm.
    EXPECT_TRUE(a.err.contains(QStringLiteral("außerhalb des Rumpfs"))) << a.err.toStdString();
    // Two masses of 5e-324 g, the smallest positive double, sum to far below a gram: status 2, the
    // options themselves refused.
    a = cli({"balance", "--json", "--support", "0:5e-324", "--support", "10:5e-324", datei});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.err.contains(QStringLiteral("weniger als 1 g")));
    // (100·300 + 250·700)/1000 = 205 mm lies aft of the 158.116 mm neutral point, and the output
    // says so.
    a = cli({"balance", "--support", "100:300", "--support", "250:700", "--target", "150", datei});
    EXPECT_TRUE(a.out.contains(QStringLiteral("instabil")));
    // Two 100 g supports at ±300 mm put the CG at 0 over 200 g; one gram misread at 300 mm shifts
    // it by 300/200 = 1.5 mm, the figure in the warning.
    a = cli(
        {"balance", "--support", "-300:100", "--support", "300:100", "--target", "0", "--ballast-at", "-400", datei});
    EXPECT_TRUE(
        a.out.contains(QStringLiteral("Achtung: 1 g Ablesefehler verschiebt den Schwerpunkt um bis zu 1.5 mm")));

    // Status 2 for options refused as such: one support only, a position that is no number or NaN,
    // --move-mass together with --ballast-at, and --vlm, which balance does not take.
    for (const QStringList& falsch :
         {QStringList{"--support", "0:100"}, QStringList{"--support", "0:100", "--support", "x:1"},
          QStringList{"--support", "0:100", "--support", "10:100", "--move-mass", "10", "--ballast-at", "-5"},
          QStringList{"--support", "0:100", "--support", "10:100", "--vlm"},
          QStringList{"--support", "0:100", "--support", "nan:100"}}) {
        a = cli(QStringList{"balance"} + falsch + QStringList{datei});
        EXPECT_EQ(a.status, 2) << falsch.join(' ').toStdString();
    }
}

// Sizing the tail for a margin at a CG: by area or by arm, the margin met; the limit said where
// no tail reaches it; the tail volume in every calculation.
TEST(Cli, SizeTailForAMargin) {
    const QString datei = beispiel("Beispiel-Trapez.GEO");
    // Both ways must land on the asked 12 % at CG 120; the area answer carries Faktor, the arm
    // answer the new RH.
    for (const char* art : {"area", "arm"}) {
        const Aufruf a = cli({"size-tail", "--json", "--cg", "120", "--margin", "12", "--vary", art, datei});
        ASSERT_EQ(a.status, 0) << a.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
        EXPECT_NEAR(o["Stab"].toDouble(), 12, 0.01) << art;
        EXPECT_TRUE(o.contains(std::string_view(art) == "area" ? "Faktor" : "RH")) << art;
        for (const char* k : {"VH", "VHNeu", "FHLW", "NP"}) EXPECT_TRUE(o[k].isDouble()) << k;
    }
    // At CG 80 no tail size meets the margin: status 1 and the reason on stderr.
    Aufruf a = cli({"size-tail", "--cg", "80", datei});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains(QStringLiteral("ohne Leitwerk liegt der Neutralpunkt am weitesten vorn")));
    // --cg is required and --vary knows only area and arm, so both runs give status 2.
    EXPECT_EQ(cli({"size-tail", datei}).status, 2);
    EXPECT_EQ(cli({"size-tail", "--cg", "100", "--vary", "span", datei}).status, 2);
    a = cli({"calc", "--json", datei});
    EXPECT_NEAR(QJsonDocument::fromJson(a.out.toUtf8()).object()["VH"].toDouble(), 0.6962, 1e-4);
}

// Panknin's twist for a tailless wing, on the published example as a .json model.
TEST(Cli, TwistForATaillessWing) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("nurfluegel.json");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A TF and no HLW: a tailless wing with root chord 330.2, tip chord 279.4 and the tip 478.6 mm
    // behind the root.
    f.write(R"({"model": "Beispiel", "geometry": {"TF": {"Typ": 1, "B": 3048, "t": [330.2, 279.4, 0, 0],
              "x": [0, 478.6, 0, 0]}}})");
    f.close();
    // Each pair is root:tip, as Cm0Wurzel and Alpha0Spitze echo back.
    Aufruf a = cli(
        {"twist", "--json", "--margin", "5", "--cm0", "-0.097:0.053", "--alpha0", "-3.65:1.73", "--cl", "0.6", datei});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_NEAR(o["Gesamtschraenkung"].toDouble(), 8.77, 0.02);
    EXPECT_NEAR(o["GeometrischeSchraenkung"].toDouble(), 3.39, 0.02);
    EXPECT_EQ(o["Cm0Wurzel"].toDouble(), -0.097);
    EXPECT_EQ(o["Alpha0Spitze"].toDouble(), 1.73);
    EXPECT_EQ(o["CA"].toDouble(), 0.6);
    EXPECT_EQ(o["Stab"].toDouble(), 5);
    // Matches the quarter-chord line: tip at 478.6 + 279.4/4 = 548.45, root at 330.2/4 = 82.55, so
    // 465.9 mm over the 1524 mm half span, atan ≈ 17.0°.
    EXPECT_NEAR(o["Pfeilung"].toDouble(), 17, 0.05);

    // MUE28 has a tail, so twist refuses it with status 1.
    a = cli({"twist", "--cm0", "-0.097:0.053", "--alpha0", "-3.65:1.73", "--cl", "0.6", beispiel("MUE28.GEO")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains(QStringLiteral("gilt für Nurflügel")));
    // Status 2 for no --cl, one value where a pair belongs, words, NaN, values out of range, a
    // lift coefficient of 5, a margin of 40, and --cl given to calc.
    for (const QStringList& falsch :
         {QStringList{"twist", "--cm0", "-0.097:0.053", "--alpha0", "-3.65:1.73", datei},
          QStringList{"twist", "--cm0", "-0.097", "--alpha0", "-3.65:1.73", "--cl", "0.6", datei},
          QStringList{"twist", "--cm0", "a:b", "--alpha0", "-3.65:1.73", "--cl", "0.6", datei},
          QStringList{"twist", "--cm0", "nan:0", "--alpha0", "-3.65:1.73", "--cl", "0.6", datei},
          QStringList{"twist", "--cm0", "10:10", "--alpha0", "90:-90", "--cl", "5", "--margin", "-100", datei},
          QStringList{"twist", "--cm0", "0:0", "--alpha0", "0:0", "--cl", "5", datei},
          QStringList{"twist", "--cm0", "0:0", "--alpha0", "0:0", "--cl", "0.3", "--margin", "40", datei},
          QStringList{"calc", "--cl", "0.6", datei}})
        EXPECT_EQ(cli(falsch).status, 2) << falsch.join(' ').toStdString();
    // The error names the option that held the NaN.
    EXPECT_TRUE(cli({"twist", "--cm0", "nan:0", "--alpha0", "0:0", "--cl", "0.3", datei}).err.contains("--cm0"));

    // The shipped tailless example is almost straight: refused with the reason.
    a = cli({"twist", "--cm0", "0:0", "--alpha0", "0:0", "--cl", "0.3", beispiel("Nurfluegel.GEO")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains(QStringLiteral("S-Schlag-Profil"))) << a.err.toStdString();
    // With the same coefficients the shipped swept example prints its total with one decimal and a
    // decimal point.
    a = cli({"twist", "--margin", "5", "--cm0", "-0.097:0.053", "--alpha0", "-3.65:1.73", "--cl", "0.6",
             beispiel("Pfeil-Nurfluegel.GEO")});
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.out.contains(QStringLiteral("Schränkung gesamt (aerodynamisch): 8.8°")));
}
