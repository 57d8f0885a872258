/*
 * Runs the cgplan-cli entry point in-process and checks three things: the keys and texts that calc
 * reports for the example files, the exit status when a calculation stops or an argument is bad,
 * and that convert reproduces files byte for byte through .GEO and .json. Every test goes through
 * cli(), which adds the program name and captures both output streams into strings. Files are read
 * and written with lesen and schreiben inside a temporary directory. main builds a
 * QCoreApplication before any test runs.
 */
#include "Cli.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cgplan;

namespace {

// One call's outcome: status stays -1 unless cliAusfuehren returns, and out and err hold whatever
// it wrote to each stream.
struct Aufruf {
    int status = -1;
    QString out, err;
};

// The list is taken by value, so adding the program name leaves the caller's list untouched. Both
// streams are flushed before returning, so the strings hold all output.
Aufruf cli(QStringList argumente) {
    argumente.prepend("cgplan-cli");
    Aufruf a;
    QTextStream out(&a.out), err(&a.err);
    a.status = cliAusfuehren(argumente, out, err);
    out.flush();
    err.flush();
    return a;
}

// Joins a file name onto the CGPLAN_EXAMPLES directory macro.
QString beispiel(const char* name) { return QStringLiteral(CGPLAN_EXAMPLES "/") + name; }

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On a failed open, ASSERT_TRUE returns only from this helper; the calling test goes on running.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

}  // namespace

// With --margin 10 the text line shows "Stabilitätsmaß 10.0 %", and RSP 138.657 appears there
// rounded to 139 mm. The grid holds 27 texts.
TEST(Cli, CalcJsonOfTheWorkedExample) {
    const Aufruf a = cli({"calc", "--json", "--margin", "10", beispiel("Beispiel-Trapez.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_EQ(o["model"].toString(), QStringLiteral("Übungssegler"));
    EXPECT_EQ(o["DateiTyp"].toInt(), 1);
    EXPECT_TRUE(o["ok"].toBool());
    EXPECT_NEAR(o["RSP"].toDouble(), 138.657, 5e-4);
    EXPECT_NEAR(o["deda"].toDouble(), 0.5874, 5e-5);
    EXPECT_NEAR(o["wing"].toObject()["te"].toDouble(), 204.1667, 5e-5);
    EXPECT_EQ(o["tail"].toObject()["Typ"].toInt(), 1);
    EXPECT_EQ(o["GzuF"].toDouble(), 50);
    EXPECT_EQ(o["grid"].toObject()["Text_RNP_3"].toString(), QStringLiteral("    159"));
    EXPECT_EQ(o["grid"].toObject().size(), 27);
    EXPECT_EQ(o["Text1"].toString(), QStringLiteral("  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      139 mm"));
    EXPECT_EQ(o["Text2"].toString(), QString());
    for (const char* schluessel : {"file", "caGes", "RNPGes", "RNPP", "R", "StabRSP", "RSP1", "RSP2", "Stab1", "Stab2"})
        EXPECT_TRUE(o.contains(schluessel)) << schluessel;
}

// No --margin is given, so the text reports the default of 8.0 %.
TEST(Cli, CalcTextShowsTheGridAndMessages) {
    const Aufruf a = cli({"calc", beispiel("Nurfluegel.GEO")});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_TRUE(a.out.contains(QStringLiteral(" Mögliche Schwerpunktlage")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("Text2:     Rechnung evtl. ungenau wegen zu kleiner Streckung")));
    EXPECT_TRUE(a.out.contains(QStringLiteral("Stabilitätsmaß 8.0 %")));
}

// All examples go into one call. With --json each file gives one line, so the newline count equals
// the file count.
TEST(Cli, EveryExampleCalculates) {
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    ASSERT_GE(beispiele.size(), 4);
    QStringList argumente = {"calc", "--json"};
    for (const QString& b : beispiele) argumente << beispiel(b.toUtf8().constData());
    const Aufruf a = cli(argumente);
    EXPECT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_EQ(a.out.count('\n'), beispiele.size());
}

// A file whose wing area is zero stops the calculation with status 1, yet JSON is still written
// with ok false and an empty grid text. Unreadable paths, a non-numeric margin and unknown
// commands or options give 2; --help and --version give 0.
TEST(Cli, StoppedCalculationAndBadFiles) {
    QTemporaryDir dir;
    const QString null = dir.filePath("null.GEO");
    schreiben(null, "ModellNr ,\r\nModellName ,Leer\r\nSpannweite , 2000\r\nFlügelTyp , 1 \r\n");
    Aufruf a = cli({"calc", "--json", null});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains("null.GEO"));
    EXPECT_TRUE(a.err.contains(QStringLiteral("Fläche ist Null")));
    const QJsonObject o = QJsonDocument::fromJson(a.out.toUtf8()).object();
    EXPECT_FALSE(o["ok"].toBool());
    EXPECT_EQ(o["Text1"].toString(), QStringLiteral("  FEHLER : Fläche ist Null ! "));
    EXPECT_EQ(o["grid"].toObject()["Text_F_1"].toString(), QString());

    a = cli({"calc", dir.filePath("fehlt.GEO")});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.err.contains("fehlt.GEO"));
    a = cli({"calc", dir.path()});
    EXPECT_EQ(a.status, 2);
    a = cli({"calc", "--margin", "zehn", beispiel("Beispiel-Trapez.GEO")});
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(cli({"rechne"}).status, 2);
    EXPECT_EQ(cli({"calc"}).status, 2);
    EXPECT_EQ(cli({"--bogus"}).status, 2);
    EXPECT_EQ(cli({"--help"}).status, 0);
    const Aufruf v = cli({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_TRUE(v.out.startsWith("cgplan-cli "));
}

// The same three temporary names are overwritten for every example. Both the direct copy and the
// trip through .json must reproduce the original bytes.
TEST(Cli, ConvertReproducesFilesAndGoesThroughJson) {
    QTemporaryDir dir;
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    for (const QString& b : beispiele) {
        SCOPED_TRACE(b.toStdString());
        const QString ein = beispiel(b.toUtf8().constData());
        const QString geo = dir.filePath("kopie.GEO"), json = dir.filePath("kopie.json"), zurueck = dir.filePath("z.GEO");
        ASSERT_EQ(cli({"convert", ein, geo}).status, 0);
        EXPECT_EQ(lesen(geo), lesen(ein));
        ASSERT_EQ(cli({"convert", ein, json}).status, 0);
        ASSERT_EQ(cli({"convert", json, zurueck}).status, 0);
        EXPECT_EQ(lesen(zurueck), lesen(ein));
    }
}

// The target is pre-filled with "alt", so any partly written output would show up as changed
// bytes.
TEST(Cli, ConvertRefusesAndNeverLeavesAPartFile) {
    QTemporaryDir dir;
    const QString json = dir.filePath("g.json"), ziel = dir.filePath("ziel.GEO");
    schreiben(ziel, "alt");
    schreiben(json, R"({"model": "Segler ✈", "geometry": {"TF": {"B": 1000, "Typ": 1}}})");
    Aufruf a = cli({"convert", json, ziel});
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.err.contains("ziel.GEO"));
    EXPECT_EQ(lesen(ziel), "alt");

    // Each broken input must fail with status 2, name g.json in the error and leave the target's
    // old bytes in place.
    for (const char* kaputt : {R"({"model": "x", "geometry": {"TF": {"Typ": 4}}})",
                               R"({"model": "x", "geometry": {"TF": {"t": [1, 2]}}})",
                               R"({"model": "x", "geometry": {"Spannweite": 1}})",
                               R"({"model": "x", "geometry": {"TF": {"B": 1e39}}})", R"({"model": 1})", "nicht json"}) {
        schreiben(json, kaputt);
        a = cli({"convert", json, ziel});
        EXPECT_EQ(a.status, 2) << kaputt;
        EXPECT_TRUE(a.err.contains("g.json")) << kaputt;
        EXPECT_EQ(lesen(ziel), "alt");
    }
    // Both of these calls must fail with status 2: a target with a .txt extension, and a target in
    // a directory that does not exist.
    EXPECT_EQ(cli({"convert", json, dir.filePath("x.txt")}).status, 2);
    schreiben(json, R"({"model": "x", "geometry": {"TF": {"B": 1000, "Typ": 1}}})");
    EXPECT_EQ(cli({"convert", json, dir.filePath("fehlt/ziel.GEO")}).status, 2);
}

// The application object is built before InitGoogleTest and lives for the whole test run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
