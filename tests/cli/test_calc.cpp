// cgplan-cli calc: the grid, JSON, stops, an independent reckoning, absurd values, the vortex
// lattice, the configuration from the file and the language.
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

// Runs the worked example with a 10 % margin and reads stdout as one JSON object. Text1 shows RSP
// to the whole millimetre, so 138.657 appears as 139 mm. An empty Text2 means no warning was
// raised.
TEST(Cli, CalcJsonOfTheRechenbeispiel) {
    const Aufruf a = cli({"calc", "--json", "--margin", "10", beispiel("Beispiel-Trapez.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    // If stdout is not valid JSON, object() returns an empty object, so every following check
    // fails instead of crashing the test.
    const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_EQ(o["model"].toString(), QStringLiteral("Übungssegler"));
    EXPECT_EQ(o["DateiTyp"].toInt(), 1);
    EXPECT_TRUE(o["ok"].toBool());
    EXPECT_NEAR(o["RSP"].toDouble(), 138.657, 5e-4);
    EXPECT_NEAR(o["deda"].toDouble(), 0.5874, 5e-5);
    EXPECT_NEAR(o["wing"].toObject()["te"].toDouble(), 204.1667, 5e-5);
    EXPECT_EQ(o["tail"].toObject()["Typ"].toInt(), 1);
    EXPECT_EQ(o["GzuF"].toDouble(), 50);
    // Grid entries are fixed-width strings, compared with their padding. Here "159" is
    // right-aligned in seven characters. The size check pins the grid to exactly 27 entries.
    EXPECT_EQ(o["grid"].toObject()["Text_RNP_3"].toString(), QStringLiteral("    159"));
    EXPECT_EQ(o["grid"].toObject().size(), 27);
    EXPECT_EQ(o["Text1"].toString(), QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm"));
    EXPECT_EQ(o["Text2"].toString(), QString());
    // These keys are only required to be present; their values are not checked here.
    for (const char* schluessel : {"file", "caGes", "RNPGes", "RNPP", "R", "StabRSP", "RSP1", "RSP2", "Stab1", "Stab2"})
        EXPECT_TRUE(o.contains(schluessel)) << schluessel;
}

// Calls without --margin, so the text reports 8.0 %. The flying wing's small aspect ratio brings
// the Text2 warning, yet the exit status stays 0.
TEST(Cli, CalcTextShowsTheGridAndMessages) {
    const Aufruf a = cli({"calc", beispiel("Nurfluegel.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_TRUE(a.out.contains(QStringLiteral(" Mögliche Schwerpunktlage")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("Text2:     Rechnung evtl. ungenau wegen zu kleiner Streckung")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("Stabilitätsmaß 8.0 %")));
}

// Every .GEO in the examples folder goes into one call. JSON mode writes one line per file, so the
// newline count must equal the file count. The lower bound of four keeps an empty or wrong folder
// from passing unnoticed.
TEST(Cli, EveryExampleCalculates) {
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    ASSERT_GE(beispiele.size(), 4);
    QStringList argumente = {"calc", "--json"};
    for (const QString& b : beispiele) argumente << beispiel(b.toUtf8().constData());
    const Aufruf a = cli(argumente);
    EXPECT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_EQ(a.out.count('\n'), beispiele.size());
}

// Covers a calculation that stops, files that cannot be read, and arguments that are refused. Exit
// 1 is used for a file that fails and exit 2 for bad usage.
TEST(Cli, StoppedCalculationAndBadFiles) {
    QTemporaryDir dir;
    const QString null = dir.filePath("null.GEO");
    // The file has CRLF lines and gives a span and wing type but no chords. Its area is therefore
    // zero and the calculation must stop.
    schreiben(null, "ModellNr ,\r\nModellName ,Leer\r\nSpannweite , 2000\r\nFlügelTyp , 1 \r\n");
    Aufruf a = cli({"calc", "--json", null});
    // Even after stopping, a JSON line is still written with ok false. The error stream names both
    // the file and the reason.
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains("null.GEO"));
    EXPECT_TRUE(a.err.contains(QStringLiteral("Fläche ist Null")));
    const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_FALSE(o["ok"].toBool());
    // Text1 keeps the padded form with leading and trailing blanks, while message is the same text
    // trimmed.
    EXPECT_EQ(o["Text1"].toString(), QStringLiteral("  FEHLER : Fläche ist Null ! "));
    EXPECT_EQ(o["message"].toString(), QStringLiteral("FEHLER : Fläche ist Null !"));
    // The reason itself, not its kind, and in the language asked for.
    QTemporaryDir grund;
    // A V-angle of 95 lies outside 0 to under 90°. The replacement only takes effect if the exact
    // byte sequence exists in the example, otherwise the message check fails.
    QByteArray v95 = lesen(beispiel("V-Leitwerk.GEO"));
    v95.replace("V-Winkel, 35 ", "V-Winkel, 95 ");
    schreiben(grund.filePath("v95.GEO"), v95);
    a = cli({"calc", "--json", grund.filePath("v95.GEO")});
    EXPECT_EQ(QJsonDocument::fromJson(a.out.toUtf8()).object()["message"].toString(),
              QStringLiteral("FEHLER : V-Leitwerk: Winkel nicht 0 bis unter 90° !"));
    // The language is reset to German before the check runs. Even when the expectation fails,
    // later calls and tests therefore see German again.
    SpracheSetzen(Sprache::Englisch, false);
    a = cli({"calc", "--json", grund.filePath("v95.GEO")});
    SpracheSetzen(Sprache::Deutsch, false);
    EXPECT_TRUE(QJsonDocument::fromJson(a.out.toUtf8()).object()["message"].toString().startsWith("ERROR : V-tail"))
        << a.out.toStdString();
    // No half-done results, which need not even be numbers.
    for (const char* schluessel : {"grid", "wing", "tail", "RSP", "RNPGes", "caGes", "GzuF"})
        EXPECT_FALSE(o.contains(schluessel)) << schluessel;

    // A missing file and a folder given as a file both end with exit 1, not a usage error.
    a = cli({"calc", dir.filePath("fehlt.GEO")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains("fehlt.GEO"));
    a = cli({"calc", dir.path()});
    EXPECT_EQ(a.status, 1);
    // Margins that are words, written nan or inf, overflow a double, or use a decimal comma are
    // usage errors. Each gives exit 2 with the option named in the message.
    for (const char* kein : {"zehn", "nan", "inf", "-inf", "1e400", "8,5"}) {
        a = cli({"calc", "--margin", kein, beispiel("Beispiel-Trapez.GEO")});
        EXPECT_EQ(a.status, 2) << kein;
        EXPECT_TRUE(a.err.contains("--margin")) << kein;
    }
    // An unknown command, calc without a file, and an unknown option give 2. The help and version
    // requests give 0.
    EXPECT_EQ(cli({"rechne"}).status, 2);
    EXPECT_EQ(cli({"calc"}).status, 2);
    EXPECT_EQ(cli({"--bogus"}).status, 2);
    EXPECT_EQ(cli({"--help"}).status, 0);
    const Aufruf v = cli({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_TRUE(v.out.startsWith("cgplan-cli "));
}

// An independent reckoning in double precision: each panel's own mean aerodynamic chord
// and its position, combined by area, then the textbook neutral-point shift by the tail.
namespace {

// "inf" or "nan" written as a number, not inside a word ("Rumpfeinfluss").
bool keineZahl(const QString& text) {
    // The lookbehind and lookahead stop matches inside a word, for example the "inf" inside
    // "Rumpfeinfluss". A leading minus is included, so "-inf" after a comma or space matches. Case
    // is ignored, so "NaN" and "INF" count too.
    static const QRegularExpression zahl(QStringLiteral("(?<![a-z])-?(inf|nan)(?![a-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return zahl.match(text).hasMatch();
}

// F is the area of both halves together. te is the mean aerodynamic chord and xe the leading-edge
// position of that chord, each averaged over the half-panels weighted by their area.
struct Mac {
    double F, te, xe;
};

// Stations run from root to tip of one half. Each adjacent pair forms a trapezoidal half-panel
// whose mean chord and position are computed on their own, then combined.
Mac macVonPanelen(const std::vector<std::array<double, 3>>& st) {  // (y, chord, leading edge)
    double flaeche = 0, moment = 0, lage = 0;
    for (std::size_t i = 0; i + 1 < st.size(); ++i) {
        const double b = st[i + 1][0] - st[i][0], ci = st[i][1], ca = st[i + 1][1];
        // Trapezoid area of the half-panel: width times the mean of its two chords.
        const double s = b * (ci + ca) / 2;
        // A panel of zero width, or with both chords zero, adds nothing. Skipping it avoids
        // dividing by zero in lambda and yMac.
        if (s == 0) continue;
        const double lambda = ca / ci;
        // Mean aerodynamic chord of a trapezoid from its taper. With ci=200 and ca=100, lambda is
        // 0.5, giving 2/3·200·1.75/1.5 ≈ 155.6.
        const double mac = 2.0 / 3 * ci * (1 + lambda + lambda * lambda) / (1 + lambda);
        // Spanwise distance of that chord from the panel's inner end. With b=600 and lambda 0.5
        // this is 200·2/1.5 ≈ 266.7.
        const double yMac = b / 3 * (1 + 2 * lambda) / (1 + lambda);
        // The leading edge at yMac is interpolated linearly between the two stations' leading
        // edges.
        const double xMac = st[i][2] + (st[i + 1][2] - st[i][2]) * yMac / b;
        flaeche += s;
        moment += s * mac;
        lage += s * xMac;
    }
    // Only the area is doubled for the two halves. te and xe are area-weighted means, so doubling
    // would cancel out of them.
    return {2 * flaeche, moment / flaeche, lage / flaeche};
}

}  // namespace

// Builds twenty random models in JSON, converts each to .GEO, calculates it, and compares the
// results with the reckoning above to a relative 1e-5.
TEST(Cli, CalcAgreesWithAnIndependentReckoning) {
    QTemporaryDir dir;
    // The fixed seed makes every run produce the same twenty cases.
    std::mt19937 zufall(20261212);
    // Chords range from 60 to 350 mm, leading-edge offsets from 0 to 150 mm, and the tail break
    // lies at 20 to 80 % of its half span.
    std::uniform_real_distribution<double> tiefe(60, 350), pfeil(0, 150), anteil(0.2, 0.8);
    for (int fall = 0; fall < 20; ++fall) {
        SCOPED_TRACE(fall);
        // The wing type cycles 1, 2, 3 and the tail type changes every third case. Cases 0 to 5
        // therefore cover all six pairings.
        const int typTF = 1 + fall % 3, typHLW = 1 + (fall / 3) % 2;
        const double B = 1200 + 100 * fall, BH = 300 + 20 * fall, RH = 500 + 30 * fall, gew = 800 + 50 * fall;
        auto runde = [](double v) { return std::round(v * 10) / 10; };  // stays exact in seven digits
        // Index 0 is the root, 1 the tip, 2 and 3 the breaks. The tail uses slot 2 for its single
        // break.
        double t[4], x[4], s[4] = {0, 0, 0, 0}, tH[3], xH[3], sH2 = runde(anteil(zufall) * BH / 2);
        for (double& v : t) v = runde(tiefe(zufall));
        for (double& v : x) v = runde(pfeil(zufall));
        for (double& v : tH) v = runde(tiefe(zufall) / 2);
        for (double& v : xH) v = runde(pfeil(zufall) / 3);
        // Both roots start at leading edge 0, so every other x is an offset measured from its own
        // root.
        x[0] = xH[0] = 0;
        // The wing breaks sit at 30 % and 70 % of the half span. For B=1200 that is 180 and 420
        // mm; a type that does not use them simply ignores them.
        s[2] = runde(0.3 * B / 2);
        s[3] = runde(0.7 * B / 2);
        const QJsonObject geometrie{{"TF", QJsonObject{{"Typ", typTF},
                                                       {"B", B},
                                                       {"t", QJsonArray{t[0], t[1], t[2], t[3]}},
                                                       {"x", QJsonArray{x[0], x[1], x[2], x[3]}},
                                                       {"s", QJsonArray{0, 0, s[2], s[3]}}}},
                                    {"HLW", QJsonObject{{"Typ", typHLW},
                                                        {"B", BH},
                                                        {"t", QJsonArray{tH[0], tH[1], tH[2], 0}},
                                                        {"x", QJsonArray{xH[0], xH[1], xH[2], 0}},
                                                        {"s", QJsonArray{0, 0, sH2, 0}}}},
                                    {"RH", RH},
                                    {"Gew", gew}};
        const QString json = dir.filePath("g.json"), geo = dir.filePath("g.GEO");
        // The JSON is converted to .GEO first, so reading the .GEO file is part of the path being
        // checked.
        schreiben(json, QJsonDocument(QJsonObject{{"model", "Zufall"}, {"geometry", geometrie}}).toJson());
        ASSERT_EQ(cli({"convert", json, geo}).status, 0);
        const Aufruf a = cli({"calc", "--json", "--margin", "12", geo});
        ASSERT_EQ(a.status, 0) << a.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();

        // Stations are listed in spanwise order: the root, then only the breaks the wing type has,
        // then the tip chord t[1] at half span.
        std::vector<std::array<double, 3>> fluegel = {{0, t[0], 0}};
        if (typTF >= 2) fluegel.push_back({s[2], t[2], x[2]});
        if (typTF >= 3) fluegel.push_back({s[3], t[3], x[3]});
        fluegel.push_back({B / 2, t[1], x[1]});
        std::vector<std::array<double, 3>> leitwerk = {{0, tH[0], 0}};
        if (typHLW == 2) leitwerk.push_back({sH2, tH[2], xH[2]});
        leitwerk.push_back({BH / 2, tH[1], xH[1]});
        const Mac w = macVonPanelen(fluegel), h = macVonPanelen(leitwerk);
        // Lift slope per radian from the aspect ratio. For A=6 it is 6π/(1+√10) ≈ 4.53.
        auto anstieg = [](double A) { return M_PI * A / (1 + std::sqrt(1 + A * A / 4)); };
        // The aspect ratio is taken as area over the mean chord squared, not span squared over
        // area.
        const double Aw = w.F / (w.te * w.te), Ah = h.F / (h.te * h.te);
        const double caW = anstieg(Aw), caH = anstieg(Ah);
        // Each neutral point sits a quarter of its mean chord behind that chord's leading edge.
        const double npW = w.xe + w.te / 4, npH = h.xe + h.te / 4;
        // The tail's positions count from a point RH behind the wing root, which gives the arm
        // between the two neutral points.
        const double R = RH + npH - npW;
        const double root = std::sqrt(1 + Aw * Aw / 4);
        // Downwash factor applied to the tail's share. For A=6 with B=1200 and R=600:
        // (3.162−1−0.25)/4.162 ≈ 0.46.
        const double abwind = (root - 1 - std::pow(B / (4 * R), 2)) / (root + 1);
        const double q = h.F / w.F;
        // The tail adds its slope scaled by area ratio and downwash. The combined neutral point
        // moves aft by the tail's share of the slope times the arm.
        const double caGes = caW + q * caH * abwind;
        const double np = npW + q * caH * abwind * R / caGes;

        // A relative tolerance with a floor of 1. Values near zero are therefore compared in
        // absolute terms instead of against a vanishing bound.
        auto nahe = [](double ist, double soll, double relativ) {
            return std::fabs(ist - soll) <= relativ * std::max(1.0, std::fabs(soll));
        };
        EXPECT_TRUE(nahe(o["wing"].toObject()["te"].toDouble(), w.te, 1e-5));
        EXPECT_TRUE(nahe(o["wing"].toObject()["xe"].toDouble(), w.xe, 1e-5));
        EXPECT_TRUE(nahe(o["tail"].toObject()["te"].toDouble(), h.te, 1e-5));
        EXPECT_TRUE(nahe(o["caGes"].toDouble(), caGes, 1e-5)) << o["caGes"].toDouble() << " " << caGes;
        EXPECT_TRUE(nahe(o["RNPGes"].toDouble(), np, 1e-5)) << o["RNPGes"].toDouble() << " " << np;
        // The CG lies the margin times the mean chord ahead of the neutral point: 12 %, with 8 %
        // and 16 % for RSP1 and RSP2. For te=200 that is np−24, np−16 and np−32.
        EXPECT_TRUE(nahe(o["RSP"].toDouble(), np - 0.12 * w.te, 1e-5));
        EXPECT_TRUE(nahe(o["RSP1"].toDouble(), np - 0.08 * w.te, 1e-5));
        EXPECT_TRUE(nahe(o["RSP2"].toDouble(), np - 0.16 * w.te, 1e-5));
        // Weight over area in mm², times 10000, gives the loading per dm². For example, 800 over
        // 160000 mm² gives 50.
        EXPECT_TRUE(nahe(o["GzuF"].toDouble(), gew / w.F * 10000, 1e-5));
    }
}

// Values far beyond any model: the calculation either stops or gives finite numbers, and
// the drawing never holds an infinite or undefined coordinate.
TEST(Cli, AbsurdValuesStayFinite) {
    QTemporaryDir dir;
    // Starts from one real example and replaces a single line at a time, so every other value in
    // the file stays sensible.
    const QByteArray original = lesen(beispiel("MUE28.GEO"));
    const QByteArray zeilen[] = {"Rumpfl\xe4nge, 1100 ", "Vordere Rumpfl\xe4nge, 250 ", "Abstand VKTF-VKHLW, 650 ",
                                 "Spannweite , 2000", "Fl\xfcgeltiefe innen, 250 "};
    // The values are just beyond single-precision range, near the largest double, its negative,
    // and a 321-digit integer that overflows a double.
    const QByteArray riesig[] = {"1E39", "1E308", "-1E308", "1" + QByteArray(320, '0')};
    for (const QByteArray& zeile : zeilen) {
        // Each line must appear verbatim in the example; otherwise the replacement would silently
        // test nothing.
        ASSERT_TRUE(original.contains(zeile)) << zeile.toStdString();
        for (const QByteArray& wert : riesig) {
            // Only the first eight characters of the value go into the trace, which keeps the
            // 321-digit case readable.
            SCOPED_TRACE((zeile + " -> " + wert.left(8)).toStdString());
            QByteArray bytes = original;
            // The name is everything before the first comma. The line is rebuilt with that name
            // and the huge value.
            const QByteArray name = zeile.left(zeile.indexOf(','));
            bytes.replace(zeile, name + ", " + wert + " ");
            const QString geo = dir.filePath("gross.GEO");
            schreiben(geo, bytes);
            const Aufruf json = cli({"calc", "--json", geo});
            // A JSON null and a written inf or nan both count as failure. Only finite numbers or a
            // stopped result may appear.
            EXPECT_FALSE(json.out.contains("null")) << json.out.toStdString();
            EXPECT_FALSE(keineZahl(json.out)) << json.out.toStdString();
            // The window's picture, also where the calculation stops (the window shows it then).
            for (const bool gesamt : {false, true}) {
                const QString svg = dir.filePath("gross.svg");
                QString fehler;
                const std::optional<Zeichnung> z = ZeichnungWieImFenster(geo, "8", gesamt, gesamt, fehler, {});
                // A distance beyond a kilometre is refused when the file is read.
                if (!z && name.startsWith("Abstand")) {
                    EXPECT_TRUE(fehler.contains(QStringLiteral("liegt nicht zwischen"))) << fehler.toStdString();
                    continue;
                }
                // Apart from the refused distance, a picture must come back even when the
                // calculation stops.
                ASSERT_TRUE(z) << fehler.toStdString();
                ASSERT_TRUE(BildExportieren(z->bild, svg, fehler)) << fehler.toStdString();
                const QByteArray inhalt = lesen(svg).toLower();
                EXPECT_FALSE(keineZahl(QString::fromUtf8(inhalt)));
                // cgplan-cli writes it only for a calculation that went through.
                QFile::remove(svg);
                const Aufruf a = cli({"draw", "--as-window", geo, svg});
                // Only 0 or 1 are allowed, never a usage error. The SVG must exist exactly when
                // the call succeeded.
                EXPECT_LE(a.status, 1) << a.err.toStdString();
                EXPECT_EQ(QFile::exists(svg), a.status == 0);
            }
            // The workshop sheet: drawn with finite numbers, or refused with no file at all.
            for (const char* endung : {"svg", "dxf"}) {
                const QString ziel = dir.filePath(QStringLiteral("werkstatt.") + endung);
                // Each target is cleared before drawing, for the same reason as the window
                // picture.
                QFile::remove(ziel);
                const Aufruf a = cli({"draw", geo, ziel});
                EXPECT_LE(a.status, 1) << a.err.toStdString();
                EXPECT_EQ(QFile::exists(ziel), a.status == 0);
                const QByteArray inhalt = lesen(ziel).toLower();
                EXPECT_FALSE(keineZahl(QString::fromUtf8(inhalt))) << endung;
            }
        }
    }
}

// The vortex-lattice second opinion: a `vlm` object per file with exactly its keys, finite
// numbers for every example, the message and exit 1 where it cannot run.
TEST(Cli, VortexLatticeSecondOpinion) {
    // Runs every example with the vortex lattice in one call; each file gives one JSON line with a
    // vlm object.
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    QStringList argumente = {"calc", "--json", "--vlm"};
    for (const QString& b : beispiele) argumente << beispiel(b.toUtf8().constData());
    Aufruf a = cli(argumente);
    EXPECT_EQ(a.status, 0) << a.err.toStdString();
    const QStringList zahlen = {"CLa",  "CLaWing", "NP", "NPP",    "NPWing", "RSP",    "dNP",
                                "dNPP", "deda",    "ms", "panels", "z",      "NPRumpf"};
    const QStringList zeilen = a.out.split('\n', Qt::SkipEmptyParts);
    // One line per example file.
    ASSERT_EQ(zeilen.size(), beispiele.size());
    for (const QString& zeile : zeilen) {
        const QJsonObject o = QJsonDocument::fromJson(zeile.toUtf8()).object();
        const QJsonObject vlm = o["vlm"].toObject();
        // Every example converges: no warning. A canard has no lattice upwash factor.
        QStringList erwartet = zahlen;
        // A canard has no deda key in its vlm object.
        if (o["Leitwerk"].toObject()["Form"] == "Ente") erwartet.removeAll("deda");
        // A tandem whose combined chord starts between its wings: no percentage of that chord.
        if (!o.contains("RNPP")) erwartet.removeAll("NPP");
        // QJsonObject::keys returns its keys sorted, so the expected list is sorted too. The
        // comparison then demands exactly these keys plus ok, and no warning or message.
        QStringList schluessel = erwartet + QStringList{"ok"};
        schluessel.sort();
        EXPECT_EQ(vlm.keys(), schluessel);
        EXPECT_TRUE(vlm["ok"].toBool());
        for (const QString& k : erwartet)
            EXPECT_TRUE(vlm[k].isDouble() && std::isfinite(vlm[k].toDouble())) << k.toStdString();
    }

    // Sets the tail height to 50 and uses the coarse mesh, which gives 80 panels. The lattice
    // neutral point must lie within 2 mm of 165.
    a = cli({"calc", "--json", "--vlm", "--tail-height", "50", "--mesh", "coarse", beispiel("Beispiel-Trapez.GEO")});
    QJsonObject vlm = QJsonDocument::fromJson(a.out.toUtf8()).object()["vlm"].toObject();
    EXPECT_EQ(vlm["z"].toDouble(), 50);
    EXPECT_EQ(vlm["panels"].toInt(), 80);
    EXPECT_NEAR(vlm["NP"].toDouble(), 165, 2);

    // In text mode the default height of 0.0 mm is reported, and for this file the lattice places
    // the neutral point behind the handbook one.
    a = cli({"calc", "--vlm", beispiel("Beispiel-Trapez.GEO")});
    EXPECT_TRUE(a.out.contains(QStringLiteral("Wirbelgitter (Leitwerk 0.0 mm über dem Flügel")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("weiter hinten als das Handbuchverfahren")));

    // A tail lying under the swept wing's tips: the handbook calculates, the comparison cannot.
    QTemporaryDir dir;
    const QString json = dir.filePath("auf.json"), geo = dir.filePath("auf.GEO");
    // The wing is swept 700 mm back at the tips, and the tail has the same 2000 mm span only 600
    // mm behind. The tail therefore lies under the wing tips.
    schreiben(json, R"({"model": "Auf", "geometry": {"TF": {"Typ": 1, "B": 2000, "t": [250, 150, 0, 0],
                    "x": [0, 700, 0, 0]}, "HLW": {"Typ": 1, "B": 2000, "t": [150, 100, 0, 0], "x": [0, 50, 0, 0]},
                    "RH": 600, "Gew": 1000}})");
    ASSERT_EQ(cli({"convert", json, geo}).status, 0);
    a = cli({"calc", "--json", "--vlm", geo});
    EXPECT_EQ(a.status, 1);
    vlm = QJsonDocument::fromJson(a.out.toUtf8()).object()["vlm"].toObject();
    // The default of true makes a missing ok key count as failure.
    EXPECT_FALSE(vlm["ok"].toBool(true));
    // The handbook values still come out, but the comparison is refused with exit 1, a message,
    // and an error line. Drawing with --vlm is refused as well.
    EXPECT_TRUE(vlm["message"].toString().startsWith(QStringLiteral("Kein Vergleich: das Höhenleitwerk")));
    EXPECT_TRUE(a.err.contains(QStringLiteral("Wirbelgitter: Kein Vergleich")));
    EXPECT_EQ(cli({"draw", "--vlm", geo, dir.filePath("auf.svg")}).status, 1);

    // A result the meshes disagree on is given with a warning.
    schreiben(json, R"({"model": "Spitz", "geometry": {"TF": {"Typ": 1, "B": 2000, "t": [0, 150, 0, 0],
                    "x": [0, 100, 0, 0]}, "HLW": {"Typ": 1, "B": 600, "t": [150, 100, 0, 0], "x": [0, 50, 0, 0]},
                    "RH": 800, "Gew": 1000}})");
    a = cli({"calc", "--json", "--vlm", json});
    EXPECT_EQ(a.status, 0) << a.err.toStdString();
    vlm = QJsonDocument::fromJson(a.out.toUtf8()).object()["vlm"].toObject();
    EXPECT_TRUE(vlm["ok"].toBool());
    EXPECT_TRUE(vlm["warning"].toString().startsWith(QStringLiteral("Ergebnis unsicher"))) << a.out.toStdString();
    // The text output shows the same warning, indented.
    EXPECT_TRUE(cli({"calc", "--vlm", json}).out.contains(QStringLiteral("  Ergebnis unsicher")));

    // The marker in a drawing, and what the options refuse.
    const QString svg = dir.filePath("np.svg");
    // Checks both drawing kinds. The marker colour string appears only when --vlm is given, and is
    // gone again without it.
    for (const QStringList& art : {QStringList{"--as-window"}, QStringList{}}) {
        ASSERT_EQ(cli(QStringList{"draw", "--vlm"} + art + QStringList{beispiel("Beispiel-Trapez.GEO"), svg}).status,
                  0);
        EXPECT_TRUE(lesen(svg).contains("#0000ff"));
        ASSERT_EQ(cli(QStringList{"draw"} + art + QStringList{beispiel("Beispiel-Trapez.GEO"), svg}).status, 0);
        EXPECT_FALSE(lesen(svg).contains("#0000ff"));
    }
    // An unknown mesh name, a nan height, and --tail-height without --vlm are all usage errors.
    for (const QStringList& falsch :
         {QStringList{"--vlm", "--mesh", "grob"}, QStringList{"--vlm", "--tail-height", "nan"},
          QStringList{"--tail-height", "50"}}) {
        a = cli(QStringList{"calc"} + falsch + QStringList{beispiel("Beispiel-Trapez.GEO")});
        EXPECT_EQ(a.status, 2) << falsch.join(' ').toStdString();
    }
}

// The second surface's configuration comes from the file; calc reports it, the vortex lattice
// takes its height unless --tail-height says otherwise.
TEST(Cli, ConfigurationFromTheFile) {
    // Three files in one call. The output lines follow the order of the arguments.
    Aufruf a =
        cli({"calc", "--json", "--vlm", beispiel("V-Leitwerk.GEO"), beispiel("Ente.GEO"), beispiel("MUE28.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    const QStringList zeilen = a.out.trimmed().split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    const QJsonObject v = QJsonDocument::fromJson(zeilen[0].toUtf8()).object();
    // The V-tail's form, angle 35 and height 0 are taken from the file.
    EXPECT_EQ(v["Leitwerk"].toObject(), (QJsonObject{{"Form", "V"}, {"Winkel", 35}, {"Hoehe", 0}}));
    // The effective area is F·cos²Γ in dm². cos 35° ≈ 0.819, so an area of 60000 mm² gives 6·0.671
    // ≈ 4.03.
    const double c = std::cos(35 * std::acos(-1.0) / 180);
    EXPECT_NEAR(v["FHwirk"].toDouble(), v["tail"].toObject()["F"].toDouble() / 10000 * c * c, 1e-5);
    const QJsonObject ente = QJsonDocument::fromJson(zeilen[1].toUtf8()).object();
    EXPECT_EQ(ente["Leitwerk"].toObject()["Form"], "Ente");
    // The canard's lattice height of 50 comes from the file.
    EXPECT_EQ(ente["vlm"].toObject()["z"].toDouble(), 50);
    // A canard puts the overall neutral point ahead of the wing's own.
    EXPECT_LT(ente["RNPGes"].toDouble(), ente["wing"].toObject()["RNP"].toDouble());
    const QJsonObject normal = QJsonDocument::fromJson(zeilen[2].toUtf8()).object();
    EXPECT_EQ(normal["Leitwerk"].toObject()["Form"], "Normal");
    // For a normal tail the effective area is simply the area in dm², with no angle factor.
    EXPECT_EQ(normal["FHwirk"].toDouble(), normal["tail"].toObject()["F"].toDouble() / 10000);

    // An explicit --tail-height 0 overrides the canard's height of 50 from the file.
    a = cli({"calc", "--json", "--vlm", "--tail-height", "0", beispiel("Ente.GEO")});
    EXPECT_EQ(QJsonDocument::fromJson(a.out.toUtf8()).object()["vlm"].toObject()["z"].toDouble(), 0);
    // The text output names the configuration; a plain file's output stays as it was.
    a = cli({"calc", beispiel("V-Leitwerk.GEO")});
    EXPECT_TRUE(a.out.contains(QStringLiteral("V-Leitwerk 35.0°, Höhe 0 mm: wirksame Fläche F·cos²Γ = ")));
    // A plain tail adds no configuration line to the text output.
    EXPECT_FALSE(cli({"calc", beispiel("MUE28.GEO")}).out.contains(QStringLiteral("Normalleitwerk")));

    // Every caption names the surface the configuration has; the plain tail keeps the specified ones.
    a = cli({"calc", beispiel("Ente.GEO")});
    // The captions name the canard, and the factor is reported as upwash rather than downwash.
    for (const char* teil : {"Tragflügel  Ente        Gesamt", "  Neutralpunktsabstand F - Ente", " Aufwindfaktor",
                             "Flächenbelastung (ohne Ente)"})
        EXPECT_TRUE(a.out.contains(QString::fromUtf8(teil))) << teil;
    a = cli({"calc", beispiel("V-Leitwerk.GEO")});
    for (const char* teil : {"  Neutralpunktsabstand F - V-LW", " Abwindfaktor", "Flächenbelastung (ohne V-LW)"})
        EXPECT_TRUE(a.out.contains(QString::fromUtf8(teil))) << teil;
    a = cli({"calc", beispiel("MUE28.GEO")});
    for (const char* teil :
         {"Tragflügel  HLW         Gesamt", "  Neutralpunktsabstand F - HLW", "Flächenbelastung (ohne HLW)"})
        EXPECT_TRUE(a.out.contains(QString::fromUtf8(teil))) << teil;
    // A canard's arm as the window's field takes it: positive ahead of the wing; its volume
    // without a tail's range.
    a = cli({"size-tail", "--cg", "0", "--vary", "arm", beispiel("Ente.GEO")});
    EXPECT_TRUE(a.out.contains(QStringLiteral("Abstand VK Ente / VK TF: 463.7 mm"))) << a.out.toStdString();
    EXPECT_FALSE(a.out.contains(QStringLiteral("Modelle meist")));

    // A blank line before the configuration, as an editor leaves it, changes nothing.
    QTemporaryDir leer;
    QByteArray bytes = lesen(beispiel("V-Leitwerk.GEO"));
    // Inserts an empty CRLF line right before the configuration key. The RSP must come out exactly
    // the same.
    bytes.insert(bytes.indexOf("Leitwerksform"), "\r\n");
    schreiben(leer.filePath("leerzeile.GEO"), bytes);
    // Reads the RSP from one call's JSON output.
    const auto rsp = [](const Aufruf& x) { return QJsonDocument::fromJson(x.out.toUtf8()).object()["RSP"].toDouble(); };
    EXPECT_EQ(rsp(cli({"calc", "--json", leer.filePath("leerzeile.GEO")})),
              rsp(cli({"calc", "--json", beispiel("V-Leitwerk.GEO")})));
    // Also anchors the V-tail example's CG near 115 mm.
    EXPECT_NEAR(rsp(cli({"calc", "--json", beispiel("V-Leitwerk.GEO")})), 115, 1);

    // Every form from .json to .GEO and back: the same configuration, the same bytes.
    QTemporaryDir dir;
    // Covers each form, including a fractional angle and a negative height. Each must survive
    // .json → .GEO → .json unchanged and appear as a Leitwerksform line in the .GEO.
    for (const QJsonObject& lw : {QJsonObject{{"Form", "Normal"}, {"Winkel", 0}, {"Hoehe", 250}},
                                  QJsonObject{{"Form", "V"}, {"Winkel", 37.5}, {"Hoehe", -12.25}},
                                  QJsonObject{{"Form", "Ente"}, {"Winkel", 0}, {"Hoehe", 40}}}) {
        SCOPED_TRACE(lw["Form"].toString().toStdString());
        const QString json = dir.filePath("m.json"), geo = dir.filePath("m.GEO"), zurueck = dir.filePath("z.json");
        // Starting from a real example converted to JSON means only the configuration differs from
        // a working model.
        ASSERT_EQ(cli({"convert", beispiel("MUE28.GEO"), json}).status, 0);
        QJsonObject o = QJsonDocument::fromJson(lesen(json)).object();
        QJsonObject geometrie = o["geometry"].toObject();
        geometrie.insert("Leitwerk", lw);
        o.insert("geometry", geometrie);
        schreiben(json, QJsonDocument(o).toJson());
        ASSERT_EQ(cli({"convert", json, geo}).status, 0);
        ASSERT_EQ(cli({"convert", geo, zurueck}).status, 0);
        EXPECT_EQ(QJsonDocument::fromJson(lesen(zurueck)).object()["geometry"].toObject()["Leitwerk"].toObject(), lw);
        EXPECT_TRUE(lesen(geo).contains("Leitwerksform, " + lw["Form"].toString().toLatin1()));
    }
}

// English when asked: help, results and messages; German again after it, byte for byte. The
// command names, options and JSON keys stay as they are.
TEST(Cli, SpeaksTheLanguageAskedFor) {
    // The German output is kept so it can be compared byte for byte after switching back.
    const Aufruf deutsch = cli({"calc", beispiel("MUE28.GEO")});
    // The toolkit's headings and the value names follow the language; every command's options
    // are named.
    const Aufruf deutscheHilfe = cli({"--help"});
    // German help: headings, placeholders, and the draw line with its options, with no English
    // headings left in.
    for (const char* teil : {"Aufruf: ", " [Optionen] ", "\nOptionen:\n", "\nArgumente:\n", "<NETZ>", "<WURZEL:SPITZE>",
                             "draw --as-window [--overall] [--equivalent] [--vlm ...]"})
        EXPECT_TRUE(deutscheHilfe.out.contains(QString::fromUtf8(teil))) << teil;
    for (const char* englisch : {"Usage:", "Options:", "Arguments:"})
        EXPECT_FALSE(deutscheHilfe.out.contains(QString::fromUtf8(englisch))) << englisch;
    // From here on everything is in English until the reset at the end.
    SpracheSetzen(Sprache::Englisch, false);
    const Aufruf hilfe = cli({"--help"});
    EXPECT_TRUE(hilfe.out.contains(QStringLiteral("Show this help."))) << hilfe.out.toStdString();
    EXPECT_TRUE(hilfe.out.contains(QStringLiteral("size-tail [--margin PCT] --cg X")));
    for (const char* teil : {"Usage: ", "\nOptions:\n", "<MESH>", "<PAPER>", "<WHAT>", "<ROOT:TIP>", "<CL>", "command"})
        EXPECT_TRUE(hilfe.out.contains(QString::fromUtf8(teil))) << teil;
    // The German placeholders and the word for command must be gone.
    for (const char* deutschesWort : {"<NETZ>", "<PAPIER>", "<WAS>", "<WURZEL:SPITZE>", "<CA>", "befehl"})
        EXPECT_FALSE(hilfe.out.contains(QString::fromUtf8(deutschesWort))) << deutschesWort;
    const Aufruf englisch = cli({"calc", beispiel("MUE28.GEO")});
    EXPECT_TRUE(englisch.out.contains(QStringLiteral("\n Area ")));
    EXPECT_TRUE(englisch.out.contains(QStringLiteral("Text1:   CG position (static margin 8.0 % ) :      102 mm")));
    // A file that cannot be read is reported in English.
    const Aufruf fehlt = cli({"calc", QStringLiteral(CGPLAN_TESTDATA "/gibt-es-nicht.GEO")});
    EXPECT_TRUE(fehlt.err.contains(QStringLiteral("cannot be read: file or folder not found")))
        << fehlt.err.toStdString();
    const Aufruf json = cli({"calc", "--json", beispiel("MUE28.GEO")});
    // JSON keys stay the same in every language.
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"RNPGes\":")));
    // An unsupported language code is a usage error.
    EXPECT_EQ(cli({"--lang", "fr", "calc", beispiel("MUE28.GEO")}).status, 2);
    // The workshop sheet's lettering; its numbers keep the point in both languages.
    QTemporaryDir dir;
    // The workshop sheet is drawn while the language is still English; its numbers keep the
    // decimal point.
    ASSERT_EQ(cli({"draw", beispiel("Beispiel-Trapez.GEO"), dir.filePath("b.svg")}).status, 0);
    const QByteArray svg = lesen(dir.filePath("b.svg"));
    for (const char* text :
         {"Original outline", "Equivalent geometry", "Scale 1:20", "Neutral point: 159 mm (55.5 % MAC)",
          "CG range: 126 to 143 mm", "Wing loading: 50 g/dm²", "File: Beispiel-Trapez.GEO"})
        EXPECT_TRUE(svg.contains(text)) << text;
    // Back to German, the output must match the first call byte for byte.
    SpracheSetzen(Sprache::Deutsch, false);
    EXPECT_EQ(cli({"calc", beispiel("MUE28.GEO")}).out, deutsch.out);
}
