// cgplan-cli convert, and what every write does when it fails.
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

// Each example is first copied GEO to GEO and compared byte for byte. It then goes to JSON and
// back to GEO and must again equal the original bytes, so the JSON form may drop nothing the GEO
// writer puts out.
TEST(Cli, ConvertReproducesFilesAndGoesThroughJson) {
    QTemporaryDir dir;
    // Only regular files matching "*.GEO" are taken; with no match the loop runs zero times and
    // the test passes without checking anything.
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    for (const QString& b : beispiele) {
        SCOPED_TRACE(b.toStdString());
        const QString ein = beispiel(b.toUtf8().constData());
        // The same three target names are reused for every example, so each run overwrites the
        // last one's output; the comparisons only read files written in the same pass.
        const QString geo = dir.filePath("kopie.GEO"), json = dir.filePath("kopie.json"),
                      zurueck = dir.filePath("z.GEO");
        // ASSERT, not EXPECT: after a failed convert, the next line would compare a missing file
        // or the previous example's copy.
        ASSERT_EQ(cli({"convert", ein, geo}).status, 0);
        EXPECT_EQ(lesen(geo), lesen(ein));
        ASSERT_EQ(cli({"convert", ein, json}).status, 0);
        ASSERT_EQ(cli({"convert", json, zurueck}).status, 0);
        EXPECT_EQ(lesen(zurueck), lesen(ein));
    }
}

TEST(Cli, ConvertRefusesAndNeverLeavesAPartFile) {
    QTemporaryDir dir;
    const QString json = dir.filePath("g.json"), ziel = dir.filePath("ziel.GEO");
    schreiben(ziel, "alt");
    schreiben(json, R"({"model": "Segler ✈", "geometry": {"TF": {"B": 1000, "Typ": 1}}})");
    Aufruf a = cli({"convert", json, ziel});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains("ziel.GEO"));
    EXPECT_EQ(lesen(ziel), "alt");

    // Each of these differs from a valid document in one place: Typ 4, t as an array, a key
    // directly under geometry, B of 1e39 (above the largest float, about 3.4e38), a model that is
    // a number, or text that is not JSON.
    for (const char* kaputt :
         {R"({"model": "x", "geometry": {"TF": {"Typ": 4}}})", R"({"model": "x", "geometry": {"TF": {"t": [1, 2]}}})",
          R"({"model": "x", "geometry": {"Spannweite": 1}})", R"({"model": "x", "geometry": {"TF": {"B": 1e39}}})",
          R"({"model": 1})", "nicht json"}) {
        schreiben(json, kaputt);
        a = cli({"convert", json, ziel});
        EXPECT_EQ(a.status, 1) << kaputt;
        // Here the message must name the input g.json, unlike the refusal above, which names the
        // target.
        EXPECT_TRUE(a.err.contains("g.json")) << kaputt;
        EXPECT_EQ(lesen(ziel), "alt");
    }
    // An unknown ending gives status 2, not the 1 of a failed read or write.
    EXPECT_EQ(cli({"convert", json, dir.filePath("x.txt")}).status, 2);
    schreiben(json, R"({"model": "x", "geometry": {"TF": {"B": 1000, "Typ": 1}}})");
    // Valid input, but the target's folder does not exist: status 1.
    EXPECT_EQ(cli({"convert", json, dir.filePath("fehlt/ziel.GEO")}).status, 1);
}

// Every way a write can fail: the message names the file and the reason, the exit status is
// 1, the old file is left byte for byte and no temporary file stays behind.
TEST(Cli, FailingWritesLoseNothing) {
    struct Fall {
        const char* name;
        QString ziel;  // relative to the test folder, without its ending
        const char* grund;
    };
    const Fall faelle[] = {
        {"voll", "alt", "die Datei wird zu groß"},
        {"ordner fehlt", "fehlt/neu", "nicht gefunden"},
        {"ziel ist ein ordner", "ordner", "ist ein Verzeichnis"},
        {"ziel ist eine fifo", "fifo", "ist keine Datei"},
        {"schreibgeschuetzter ordner", "zu/neu", "erlaubt keine neue Datei"},
    };
    // .GEO targets go through convert and .svg targets through draw, so both writers meet the same
    // five failures; the ending is appended to each target and to the prepared entries.
    for (const QString endung : {".GEO", ".svg"}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(endung.toStdString() + ": " + f.name);
            if (std::string_view(f.name) == "schreibgeschuetzter ordner" && geteuid() == 0)
                continue;  // root writes anyway; tests/volle_platte.sh covers it with a read-only mount
            // A fresh folder for every case and ending, so leftovers of one case cannot hide or
            // cause another's.
            QTemporaryDir dir;
            // encodeName gives the byte path that mkfifo, chmod and lstat take.
            const auto pfad = [&](const QString& name) { return QFile::encodeName(dir.filePath(name)); };
            schreiben(dir.filePath("alt" + endung), "alt");
            ASSERT_TRUE(QDir(dir.path()).mkdir("ordner" + endung));
            ASSERT_EQ(mkfifo(pfad("fifo" + endung).constData(), 0644), 0);
            ASSERT_TRUE(QDir(dir.path()).mkdir("zu"));
            // Mode 0555 leaves zu readable and enterable but not writable, so creating zu/neu
            // fails for a user other than root.
            ASSERT_EQ(chmod(pfad("zu").constData(), 0555), 0);
            const QStringList vorher = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            const QString ziel = dir.filePath(f.ziel + endung);
            const QStringList aufruf = {endung == ".GEO" ? "convert" : "draw", beispiel("Dreifach-Doppel.GEO"), ziel};
            Aufruf a;
            // Only the "voll" case constructs a Dateigrenze with 100, and only inside this block,
            // so it exists just for this one call.
            if (std::string_view(f.name) == "voll") {
                const Dateigrenze platte(100);
                a = cli(aufruf);
            } else {
                a = cli(aufruf);
            }
            EXPECT_EQ(a.status, 1);
            // Only the file name is required, without its folder.
            EXPECT_TRUE(a.err.contains(QFileInfo(ziel).fileName())) << a.err.toStdString();
            EXPECT_TRUE(a.err.contains(QString::fromUtf8(f.grund))) << a.err.toStdString();
            EXPECT_EQ(lesen(dir.filePath("alt" + endung)), "alt");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), vorher);
            EXPECT_TRUE(QDir(dir.filePath("zu"))
                            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
            // lstat, not stat: it checks the entry itself, which must still be a FIFO and not a
            // regular file written in its place.
            struct stat info {};
            ASSERT_EQ(lstat(pfad("fifo" + endung).constData(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
            // Gives zu write permission back at the end of each case.
            chmod(pfad("zu").constData(), 0755);
        }
    }
}

// A FIFO or device as input is refused at once instead of waiting for a writer forever.
TEST(Cli, SpecialFilesAreNoInput) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("f.GEO");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // /dev/zero is tried with calc and draw only; convert is called for the FIFO alone.
    for (const QString& pfad : {fifo, QStringLiteral("/dev/zero")}) {
        QList<QStringList> aufrufe = {{"calc", pfad}, {"draw", pfad, dir.filePath("x.svg")}};
        if (pfad == fifo) aufrufe.append({"convert", pfad, dir.filePath("x.json")});
        for (const QStringList& aufruf : aufrufe) {
            const Aufruf a = cli(aufruf);
            EXPECT_EQ(a.status, 1) << aufruf.join(' ').toStdString();
            EXPECT_TRUE(a.err.contains(QStringLiteral("ist keine Datei"))) << a.err.toStdString();
        }
    }
    // All calls share x.svg and x.json, so this one check covers every call in the loop.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.json")) || QFile::exists(dir.filePath("x.svg")));
}
