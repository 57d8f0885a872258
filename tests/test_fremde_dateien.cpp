// What a file, a name or a command line from a stranger can do to cgplan-cli and to what
// opens its exports: nothing. Each table row failed before the hardening it stands for.
#include "adapter/Dateien.h"
#include "adapter/Dateiname.h"
#include "adapter/Seitendatei.h"
#include "app/cli/GeoJson.h"
#include "tests/Beispiele.h"
#include "tests/CliAufruf.h"
#include "tests/FremdeHilfen.h"
#include "tests/Fremdgeometrien.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cgplan;
using namespace cgplan::pruefung;

// A 70,000-character name would make a ".GEO" beyond what reading looks at; it is refused
// with the reason instead of read back as a zero geometry.
TEST(FremdeDateien, NothingIsWrittenThatDoesNotReadBack) {
    QTemporaryDir dir;
    const QString modell = modellDatei(dir, QString(70000, QChar('L')));
    const Aufruf a = cli({"convert", modell, dir.filePath("lang.GEO")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.contains(QStringLiteral("länger als 255 Zeichen"))) << a.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("lang.GEO")));
}

// Standard output that cannot take the lines is an error, as the GNU tools have it, with its
// real cause in the program's language.
TEST(FremdeDateien, StandardOutputErrorsAreReported) {
    const QStringList aufrufe[] = {
        {"calc", beispiel("MUE28.GEO")}, {"calc", "--json", beispiel("MUE28.GEO")}, {"--help"}, {"--version"}};
    for (const QStringList& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.join(' ').toStdString());
        const Prozess p = prozess(aufruf, QStringLiteral("/dev/full"));
        EXPECT_EQ(p.status, 1);
        EXPECT_TRUE(p.err.contains(QStringLiteral("Schreibfehler: kein Platz mehr auf dem Datenträger")))
            << p.err.toStdString();
        EXPECT_EQ(prozess(aufruf, QStringLiteral("/dev/null")).status, 0);
    }
    const Prozess englisch = prozess({"--lang", "en", "calc", beispiel("MUE28.GEO")}, QStringLiteral("/dev/full"));
    EXPECT_TRUE(englisch.err.contains(QStringLiteral("write error: no space left on the device")))
        << englisch.err.toStdString();
}

// An output that is the input, also through a link, is refused before anything is read.
TEST(FremdeDateien, OutputThatIsTheInputIsRefused) {
    QTemporaryDir dir;
    const QString bild = dir.filePath("foto.png"), geo = dir.filePath("m.GEO"), verweis = dir.filePath("v.GEO");
    schreiben(bild, "kein Bild, aber meins");
    QFile::copy(beispiel("MUE28.GEO"), geo);
    ASSERT_TRUE(QFile::link(geo, verweis));
    const QStringList aufrufe[] = {
        {"draw", "--as-window", bild, bild},
        {"convert", geo, geo},
        {"convert", verweis, geo},
        {"draw", geo, QDir(dir.path()).filePath("../" + QFileInfo(dir.path()).fileName() + "/m.GEO")}};
    for (const QStringList& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.join(' ').toStdString());
        const Aufruf a = cli(aufruf);
        EXPECT_GE(a.status, 1);
        EXPECT_TRUE(a.err.contains(QStringLiteral("dieselbe Datei")) || a.err.contains(QStringLiteral("schreibt nur")))
            << a.err.toStdString();
    }
    EXPECT_EQ(lesen(bild), "kein Bild, aber meins");
    EXPECT_EQ(lesen(geo), lesen(beispiel("MUE28.GEO")));
    // A load or calculation that fails writes nothing either.
    const QString aus = dir.filePath("aus.png");
    EXPECT_EQ(cli({"draw", "--as-window", bild, aus}).status, 1);
    EXPECT_FALSE(QFile::exists(aus));
}

// Replacing a file keeps to what the user may do and what the file is.
TEST(FremdeDateien, ProtectedLinkedAndForeignFiles) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const auto pfad = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    QString fehler;

    // A write-protected file stays, as the shell's ">" leaves it, for an ordinary user.
    schreiben(pfad("geschuetzt.GEO"), "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("geschuetzt.GEO")).constData(), 0444), 0);
    ASSERT_EQ(::chown(QFile::encodeName(pfad("geschuetzt.GEO")).constData(), ::geteuid() == 0 ? 65534 : ::geteuid(),
                      static_cast<gid_t>(-1)),
              0);
    EXPECT_TRUE(alsNutzer([&] {
        QString grund;
        return !DateiSchreiben(pfad("geschuetzt.GEO"), "neu", grund) && grund.contains("schreibgeschützt") &&
               lesen(pfad("geschuetzt.GEO")) == "alt";
    }));

    // A file in a folder that takes no new file: said as it is.
    ASSERT_TRUE(QDir(dir.path()).mkdir("zu"));
    schreiben(pfad("zu/offen.GEO"), "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("zu/offen.GEO")).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("zu")).constData(), 0555), 0);
    EXPECT_TRUE(alsNutzer([&] {
        QString grund;
        return !DateiSchreiben(pfad("zu/offen.GEO"), "neu", grund) && grund.contains("erlaubt keine neue Datei") &&
               lesen(pfad("zu/offen.GEO")) == "alt";
    }));

    // Another user's file that root replaces stays that user's, with its permissions.
    if (::geteuid() == 0) {
        schreiben(pfad("fremd.GEO"), "alt");
        ASSERT_EQ(::chown(QFile::encodeName(pfad("fremd.GEO")).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pfad("fremd.GEO")).constData(), 0640), 0);
        ASSERT_TRUE(DateiSchreiben(pfad("fremd.GEO"), "neu", fehler)) << fehler.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad("fremd.GEO")).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(lesen(pfad("fremd.GEO")), "neu");
    }

    // A link is written through and stays a link; one to nothing, or in a circle, is refused.
    schreiben(pfad("ziel.GEO"), "alt");
    ASSERT_TRUE(QFile::link(pfad("ziel.GEO"), pfad("verweis.GEO")));
    ASSERT_TRUE(DateiSchreiben(pfad("verweis.GEO"), "neu", fehler)) << fehler.toStdString();
    EXPECT_TRUE(QFileInfo(pfad("verweis.GEO")).isSymLink());
    EXPECT_EQ(lesen(pfad("ziel.GEO")), "neu");
    ASSERT_TRUE(QFile::link(pfad("nirgends.GEO"), pfad("tot.GEO")));
    ASSERT_EQ(::symlink("kreis2.GEO", QFile::encodeName(pfad("kreis1.GEO")).constData()), 0);
    ASSERT_EQ(::symlink("kreis1.GEO", QFile::encodeName(pfad("kreis2.GEO")).constData()), 0);
    for (const auto& [name, grund] :
         {std::pair{"tot.GEO", "zeigt auf keine Datei"}, std::pair{"kreis1.GEO", "führt im Kreis"}}) {
        EXPECT_FALSE(DateiSchreiben(pfad(name), "neu", fehler)) << name;
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        EXPECT_TRUE(QFileInfo(pfad(name)).isSymLink());
        EXPECT_FALSE(QFile::exists(pfad("nirgends.GEO")));
    }

    // A name of the longest length a folder allows still gets its temporary file beside it.
    const QString lang = dir.filePath(QString(251, QChar('n')) + QStringLiteral(".GEO"));
    EXPECT_TRUE(DateiSchreiben(lang, "neu", fehler)) << fehler.toStdString();
    EXPECT_EQ(lesen(lang), "neu");
    ::chmod(QFile::encodeName(pfad("zu")).constData(), 0755);
}

// Past a file-size limit the write fails and says so; no signal ends the program half-way
// with a temporary file left behind.
TEST(FremdeDateien, FileSizeLimitIsAWriteError) {
    QTemporaryDir dir;
    for (const char* endung : {"pdf", "png", "dxf"}) {
        SCOPED_TRACE(endung);
        const QString aus = dir.filePath(QStringLiteral("blatt.") + endung);
        const Prozess p = prozess({"draw", beispiel("Dreifach-Doppel.GEO"), aus}, {}, [] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit grenze{2000, 2000};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
        EXPECT_EQ(p.status, 1);
        EXPECT_TRUE(p.err.contains(QStringLiteral("Datei wird zu groß"))) << p.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// A PNG beyond the pixel budget is refused up front with its size; a page whose painting
// fails leaves the old file alone.
TEST(FremdeDateien, PngBeyondTheBudgetIsRefused) {
    QTemporaryDir dir;
    const QString png = dir.filePath("riesig.png");
    schreiben(png, "alt");
    QString fehler;
    EXPECT_FALSE(SeiteSchreiben(
        png, QSizeF(1000, 1000), 600, "x", [](QPainter&) {}, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("23622 × 23622 Pixel"))) << fehler.toStdString();
    EXPECT_EQ(lesen(png), "alt");
    EXPECT_TRUE(SeiteSchreiben(
        png, QSizeF(10, 10), 300, "x", [](QPainter& m) { m.drawLine(0, 0, 10, 10); }, fehler));
    const QImage bild(png);
    EXPECT_EQ(bild.size(), QSize(118, 118));
    EXPECT_EQ(bild.dotsPerMeterX(), 11811);
}

// Planforms no aircraft can have, and a tail on the wing, stop with the field named; nothing
// is drawn for them.
TEST(FremdeDateien, ImpossiblePlanformsStop) {
    struct Fall {
        const char* name;
        void (*aendern)(Geometrie&);
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Knicke vertauscht",
         [](Geometrie& g) {
             g.TF = beispiele::Dreifach().TF;
             std::swap(g.TF.s[Knick1], g.TF.s[Knick2]);
         },
         "TF: s Knick 2 kleiner als Knick 1"},
        {"Knick hinter der Spitze",
         [](Geometrie& g) {
             g.TF = beispiele::Dreifach().TF;
             g.TF.s[Knick2] = 2000;
         },
         "TF: s Knick 2 > halbe Spannweite"},
        {"negative Tiefe", [](Geometrie& g) { g.TF.t[Aussen] = -150; }, "TF: Flügeltiefe Außen negativ"},
        {"negative Spannweite", [](Geometrie& g) { g.TF.B = -2000; }, "TF: Spannweite negativ"},
        {"Leitwerk vor der Hinterkante", [](Geometrie& g) { g.RH = 100; }, "Leitwerk überlappt den Flügel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        Geometrie g = beispiele::Rechenbeispiel();
        f.aendern(g);
        const QString modell = modellDatei(dir, "x", g);
        const Aufruf a = cli({"calc", modell});
        EXPECT_EQ(a.status, 1);
        EXPECT_TRUE(a.err.contains(QString::fromUtf8(f.meldung))) << a.err.toStdString();
        for (const QStringList& aufruf : {QStringList{"draw"}, QStringList{"draw", "--as-window"}, QStringList{"plan"}})
            for (const char* endung : {"pdf", "dxf"}) {
                if (aufruf.size() > 1 && std::string_view(endung) == "dxf") continue;
                const QString aus = dir.filePath(QStringLiteral("aus.") + endung);
                const Aufruf d = cli(aufruf + QStringList{modell, aus});
                EXPECT_GE(d.status, 1);
                EXPECT_FALSE(QFile::exists(aus)) << aufruf.join(' ').toStdString() << endung;
            }
    }
}

namespace {

// An example file with more lines after its fixed ones.
QByteArray geoMitZeilen(const QByteArray& danach) {
    QFile f(beispiel("MUE28.GEO"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll() + danach;
}

}  // namespace

// A file with no geometry in it is named for what it is, by every command, and nothing is
// written; the ".json" form is read by every command, also under a ".GEO" name.
TEST(FremdeDateien, FilesThatAreNoGeometry) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* grund;
    } faelle[] = {
        {"leer.GEO", "", "keine Geometrie gefunden"},
        {"binaer.GEO", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "keine Geometrie gefunden"},
        {"typ9.GEO", "ModellNr ,\r\nModellName ,x\r\nSpannweite , 2000\r\nFl\xfcgelTyp , 9 \r\n",
         "unbekannter Flügeltyp 9"},
        {"kaputt.json", "{\"model\": \"x\", ", "JSON-Fehler bei Zeichen"},
        {"v-tippfehler.GEO", geoMitZeilen("Leitwerksform, V\r\nV-Winkel, ca. 35\r\n"),
         "V-Winkel »ca. 35« ist keine Zahl"},
        {"notiz.GEO", geoMitZeilen("\r\ngut geflogen\r\n"), "unbekannte Zeile »gut geflogen« nach den Geometriedaten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString ein = dir.filePath(f.name);
        schreiben(ein, f.bytes);
        for (const QStringList& aufruf :
             {QStringList{"calc", ein}, QStringList{"convert", ein, dir.filePath("a.json")},
              QStringList{"draw", ein, dir.filePath("a.svg")}, QStringList{"plan", ein, dir.filePath("a.pdf")}}) {
            const Aufruf a = cli(aufruf);
            EXPECT_EQ(a.status, 1) << aufruf.first().toStdString();
            EXPECT_TRUE(a.err.contains(QString::fromUtf8(f.grund))) << a.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(dir.filePath("a.json")) || QFile::exists(dir.filePath("a.svg")) ||
                     QFile::exists(dir.filePath("a.pdf")));
    }
    const QString json = modellDatei(dir, "Json"), alsGeo = dir.filePath("json.GEO");
    QFile::copy(json, alsGeo);
    for (const QString& ein : {json, alsGeo}) {
        EXPECT_EQ(cli({"calc", ein}).status, 0);
        EXPECT_EQ(cli({"draw", ein, dir.filePath("j.svg")}).status, 0);
        EXPECT_EQ(cli({"plan", ein, dir.filePath("j.pdf")}).status, 0);
        EXPECT_EQ(cli({"convert", ein, dir.filePath("j.GEO")}).status, 0);
    }
    // The same numbers from the ".json" as from the ".GEO" it came from.
    ASSERT_EQ(cli({"convert", beispiel("Dreifach-Doppel.GEO"), dir.filePath("d.json")}).status, 0);
    EXPECT_EQ(cli({"calc", "--json", dir.filePath("d.json")}).out.section("\"RNPGes\"", 1, 1).left(20),
              cli({"calc", "--json", beispiel("Dreifach-Doppel.GEO")}).out.section("\"RNPGes\"", 1, 1).left(20));
}

// Files that once gave a confident wrong number (a stray quote hiding lines, a second wing of
// negative span calculated as none, a file cut at 64 KiB inside a number, a key twice) are
// refused by every command with the reason; the window's load takes the same table.
TEST(FremdeDateien, ConfidentWrongNumbersAreRefused) {
    QTemporaryDir dir;
    for (const Fremdgeometrie& f : Fremdgeometrien()) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.isEmpty());
        const QString ein = dir.filePath(QString::fromLatin1(f.name));
        schreiben(ein, f.bytes);
        for (const QStringList& aufruf :
             {QStringList{"calc", ein}, QStringList{"calc", "--json", ein},
              QStringList{"balance", "--support", "0:500", "--support", "300:500", ein},
              QStringList{"size-tail", "--cg", "100", ein}, QStringList{"convert", ein, dir.filePath("a.json")},
              QStringList{"draw", ein, dir.filePath("a.dxf")}}) {
            const Aufruf a = cli(aufruf);
            EXPECT_EQ(a.status, 1) << aufruf.join(' ').toStdString();
            EXPECT_TRUE(a.err.contains(QString::fromUtf8(f.grund))) << a.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(dir.filePath("a.json")) || QFile::exists(dir.filePath("a.dxf")));
    }
    // A second wing of no span stays what the documentation says, no second wing, and says so.
    const QString null = dir.filePath("null.GEO");
    schreiben(null, ersetzt("Doppeldecker.GEO", "Fl\xfcgel 2, 0 , 1100", "Fl\xfcgel 2, 0 , 0"));
    const Aufruf a = cli({"calc", null});
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.out.contains(QStringLiteral("Flügelanordnung ohne Spannweite: als Eindecker gerechnet\n")))
        << a.out.toStdString();
    EXPECT_TRUE(cli({"calc", "--json", null}).out.contains(QStringLiteral("\"ZweiterFluegel\"")));
    // A file saved in UTF-8 reads as the Windows-1252 one.
    const QString utf8 = dir.filePath("utf8.GEO");
    schreiben(utf8, QString::fromLatin1(beispielBytes("Doppeldecker.GEO")).toUtf8());
    const auto empfehlung = [](const QString& pfad) -> QJsonValue {
        return QJsonDocument::fromJson(cli({"calc", "--json", pfad}).out.toUtf8()).object().value("Empfehlung");
    };
    EXPECT_FALSE(empfehlung(utf8).isUndefined());
    EXPECT_EQ(empfehlung(utf8), empfehlung(beispiel("Doppeldecker.GEO")));
}

// Many files in one run: each gets its line, the unreadable ones too, and the status says
// that one failed.
TEST(FremdeDateien, BatchReportsEveryFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("f.GEO");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QStringList dateien = {beispiel("MUE28.GEO"), dir.filePath("fehlt.GEO"), dir.path(), fifo, "/dev/null"};
    const Aufruf a = cli(QStringList{"calc", "--json"} + dateien);
    EXPECT_EQ(a.status, 1);
    const QStringList zeilen = a.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), dateien.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(zeilen[i].toUtf8()).object();
        EXPECT_EQ(o["file"].toString(), dateien[i]);
        EXPECT_EQ(o["ok"].toBool(), i == 0);
        if (i > 0) {
            EXPECT_FALSE(o["message"].toString().isEmpty());
        }
    }
}

// Every message says in German what is wrong and names the option.
TEST(FremdeDateien, MessagesNameTheOption) {
    const QString m = beispiel("MUE28.GEO");
    const struct {
        QStringList aufruf;
        const char* meldung;
    } faelle[] = {
        {{"draw", "--overall", m, "aus.pdf"}, "--overall gehört zu draw --as-window"},
        {{"calc", "-x", m}, "unbekannte Option -x"},
        {{"calc", "-x.pdf", m}, "unbekannte Option -x.pdf"},
        {{"calc", m, "--margin"}, "--margin braucht einen Wert"},
        {{"calc", "--json=ja", m}, "--json nimmt keinen Wert"},
        {{"draw", "--dpi", "300", m, "aus.pdf"}, "--dpi gilt nur für .png"},
        {{"calc", "--vlm", "--tail-height", "1.0000001e6", m}, "von -1000000 bis 1000000 mm"},
        {{"calc", "--margin", "1e300", m}, "--margin braucht eine Zahl mit Punkt von -100 bis 100 %"},
        {{"calc", "--tail-height", "50", m}, "--tail-height gehört zu --vlm"},
        {{"convert", "--json", m, "a.json"}, "--json gehört zu calc"},
        {{"plan", "--paper", "A5", m, "a.pdf"}, "--paper kennt A4, A3 und Letter"},
        {{"rechne", m}, "unbekannter Befehl \"rechne\""},
        {{"draw", m}, "draw braucht genau zwei Dateien"},
    };
    for (const auto& f : faelle) {
        const Aufruf a = cli(f.aufruf);
        EXPECT_EQ(a.status, 2) << f.aufruf.join(' ').toStdString();
        EXPECT_TRUE(a.err.contains(QString::fromUtf8(f.meldung))) << a.err.toStdString();
    }
    EXPECT_TRUE(cli({"--help"}).out.contains(QStringLiteral("calc|convert|draw|plan|balance|size-tail|twist")));
    // A file name with terminal escapes reaches the message as text.
    const Aufruf a = cli({"calc", QStringLiteral("\x1b[2J\x1b]0;x\x07.GEO")});
    EXPECT_FALSE(a.err.contains(QChar(0x1b)));
    EXPECT_TRUE(a.err.contains(QStringLiteral("\\x1b[2J")));
}

int main(int argc, char** argv) {
    // Pictures and sheets want fonts, which come with a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
