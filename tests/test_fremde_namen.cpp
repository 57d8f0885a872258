// Names from strangers through every writer: hostile names, names that are no UTF-8 or turn the
// text around them, and lettering that would leave its box.
#include "adapter/Dateien.h"
#include "adapter/Dateiname.h"
#include "adapter/Seitendatei.h"
#include "app/cli/GeoJson.h"
#include "tests/Beispiele.h"
#include "tests/CliAufruf.h"
#include "tests/FremdeHilfen.h"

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

// Every writer gets every hostile name: the SVG stays well-formed XML with no element a name
// brought, the DXF's lettering holds no control code, the terminal sees no control character,
// the PDF is written, and a ".GEO" takes the name only where it reads back as it is.
TEST(FremdeDateien, HostileNamesThroughEveryWriter) {
    for (const QString& name : feindlicheNamen()) {
        SCOPED_TRACE(name.left(40).toStdString());
        QTemporaryDir dir;
        const QString modell = modellDatei(dir, name);
        for (const QStringList& art : {QStringList{}, QStringList{"--as-window"}}) {
            const QString svg = dir.filePath("b.svg");
            ASSERT_EQ(cli(QStringList{"draw"} + art + QStringList{modell, svg}).status, 0);
            QString fehler;
            const QStringList elemente = svgElemente(lesen(svg), fehler);
            EXPECT_FALSE(elemente.isEmpty()) << fehler.toStdString();
            EXPECT_FALSE(elemente.contains(QStringLiteral("script")));
            EXPECT_EQ(elemente.count(QStringLiteral("title")), 1);
        }
        ASSERT_EQ(cli({"draw", modell, dir.filePath("b.pdf")}).status, 0);

        const QString dxf = dir.filePath("b.dxf");
        ASSERT_EQ(cli({"draw", modell, dxf}).status, 0);
        // The name, then the CG to fly below it: lettering, no codes.
        const auto texte = dxfTexte(lesen(dxf));
        ASSERT_EQ(texte.size(), 2);
        for (const auto& [schicht, text] : texte) {
            EXPECT_EQ(schicht, "BESCHRIFTUNG");
            QString warum;
            EXPECT_TRUE(dxfTextOhneCodes(text, warum)) << warum.toStdString();
        }
        EXPECT_LE(QByteArray(texte[0].second).replace("%%%", "%").size(), 80);

        const Aufruf text = cli({"calc", modell});
        ASSERT_EQ(text.status, 0);
        for (const QChar c : text.out)
            EXPECT_FALSE((c.unicode() < 0x20 && c != '\n') || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                << "Steuerzeichen " << int{c.unicode()};

        const QString geo = dir.filePath("b.GEO");
        const Aufruf umwandeln = cli({"convert", modell, geo});
        if (umwandeln.status == 0) {
            const Aufruf zurueck = cli({"calc", "--json", geo});
            EXPECT_EQ(QJsonDocument::fromJson(zurueck.out.toUtf8()).object()["model"].toString(), name);
        } else {
            EXPECT_FALSE(QFile::exists(geo));
        }
    }
}

// File names that are no UTF-8 (a zip from an older Windows machine) are opened, written and
// named by their bytes; a name that reverses the text around it reaches the terminal and JSON
// as an escape.
TEST(FremdeDateien, NamesThatAreNoUtf8AndNamesThatTurnTheText) {
    QTemporaryDir dir;
    const QByteArray ordner = QFile::encodeName(dir.path());
    const QByteArray rhoen = ordner + "/Rh\xf6nadler.GEO";
    {
        const QByteArray inhalt = lesen(beispiel("MUE28.GEO"));
        const int fd = ::open(rhoen.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size())), inhalt.size());
        ::close(fd);
    }
    Aufruf a = cli({"calc", "--json", NameAusBytes(rhoen)});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(a.out.toUtf8()).object()["file"].toString().endsWith("Rh\\xf6nadler.GEO"));
    EXPECT_FALSE(a.out.contains(QChar(0xFFFD)));
    a = cli({"calc", NameAusBytes(rhoen)});
    EXPECT_TRUE(a.out.contains(QStringLiteral("Rh\\xf6nadler.GEO"))) << a.out.toStdString();

    // Written under exactly the bytes asked for, and nothing else.
    const QByteArray aus = ordner + "/out\xff.json";
    ASSERT_EQ(cli({"convert", NameAusBytes(rhoen), NameAusBytes(aus)}).status, 0);
    struct stat info {};
    EXPECT_EQ(::stat(aus.constData(), &info), 0);
    // The toolkit's own listing passes such names over; the folder's bytes count.
    int dateien = 0;
    if (DIR* d = ::opendir(ordner.constData())) {
        while (const dirent* e = ::readdir(d)) dateien += e->d_name[0] != '.';
        ::closedir(d);
    }
    EXPECT_EQ(dateien, 2);

    // The program itself, given the bytes on its command line.
    QProcess p;
    p.start(QStringLiteral("/bin/sh"),
            {"-c", "exec \"$0\" calc \"$1/$(printf 'Rh\\366nadler.GEO')\"", QStringLiteral(CGPLAN_CLI), dir.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("Rh\\xf6nadler.GEO"));

    // A right-to-left override in a model name: escaped on the terminal, a JSON escape in JSON.
    const QString modell = modellDatei(dir, QStringLiteral("Segler \u202Etxt.exe"));
    a = cli({"calc", modell});
    EXPECT_TRUE(a.out.contains(QStringLiteral("Segler \\u202etxt.exe"))) << a.out.toStdString();
    EXPECT_FALSE(a.out.contains(QChar(0x202E)));
    a = cli({"calc", "--json", modell});
    EXPECT_FALSE(a.out.contains(QChar(0x202E)));
    EXPECT_EQ(QJsonDocument::fromJson(a.out.toUtf8()).object()["model"].toString(),
              QStringLiteral("Segler \u202Etxt.exe"));
    // QTemporaryDir would not find them to remove.
    ::unlink(rhoen.constData());
    ::unlink(aus.constData());
}

// A name of 200,000 combining accents stays in its box: nothing is drawn beyond the sheet's frame.
TEST(FremdeDateien, LetteringStaysInItsBox) {
    QTemporaryDir dir;
    const QString modell = modellDatei(dir, QStringLiteral("A") + QString(200000, QChar(0x0301)));
    const QString png = dir.filePath("a.png");
    ASSERT_EQ(cli({"draw", "--dpi", "50", modell, png}).status, 0);
    const QImage bild(png);
    ASSERT_FALSE(bild.isNull());
    const int rand = static_cast<int>(9 / 25.4 * 50);  // the frame lies 10 mm inside the edge
    for (int y = 0; y < rand; ++y)
        for (int x = 0; x < bild.width(); ++x) ASSERT_EQ(bild.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}
