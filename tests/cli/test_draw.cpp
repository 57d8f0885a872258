// cgplan-cli draw and plan: the window's picture, the workshop sheet, the full-size plan.
#include "adapter/Bildexport.h"
#include "adapter/Sprache.h"
#include "adapter/Twips.h"
#include "app/cli/Cli.h"
#include "app/cli/Fensterbild.h"
#include "app/cli/Vergleich.h"
#include "calc/Berechnung.h"
#include "graphics/Blattlage.h"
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

// Each example is drawn twice, plain and with --overall --equivalent, to SVG, PNG and PDF. Every
// call overwrites the same three files, which are checked before the next pass.
TEST(Cli, DrawWritesSvgPngAndPdfForEveryExample) {
    QTemporaryDir dir;
    const QStringList beispiele = QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files);
    for (const QString& b : beispiele) {
        for (const QStringList& schalter : {QStringList{}, QStringList{"--overall", "--equivalent"}}) {
            // The trace names the example only; which switch set failed shows in the call's
            // arguments.
            SCOPED_TRACE(b.toStdString());
            const QString svg = dir.filePath("b.svg"), png = dir.filePath("b.png"), pdf = dir.filePath("b.pdf");
            for (const QString& ziel : {svg, png, pdf}) {
                const Aufruf a = cli(QStringList{"draw", "--as-window"} + schalter +
                                     QStringList{beispiel(b.toUtf8().constData()), ziel});
                ASSERT_EQ(a.status, 0) << a.err.toStdString();
            }
            QSvgRenderer renderer(svg);
            EXPECT_TRUE(renderer.isValid());
            EXPECT_TRUE(lesen(svg).contains("<polyline") || lesen(svg).contains("<path"));
            // Lines as thin as in the window: one or two of its pixels (0.26 mm at 96 dpi), no
            // millimetre-thick strokes or blobs of marks.
            QXmlStreamReader xml(lesen(svg));
            // A stack of stroke widths. The 0 stands for outside any group. Each opening g pushes
            // its own stroke-width or repeats the one above, and each closing g pops it.
            QList<double> breiten{0};
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("g"))
                    breiten << (xml.attributes().hasAttribute("stroke-width")
                                    ? xml.attributes().value("stroke-width").toDouble()
                                    : breiten.last());
                else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
                    breiten.removeLast();
                else if (xml.isStartElement() && xml.name() != QLatin1String("rect")) {
                    // Every element except rect is checked against the innermost group's width.
                    // The limit 2 × 25.4 / 96 ≈ 0.529 mm plus 0.001; an element outside every
                    // group meets the 0 and passes.
                    EXPECT_LE(breiten.last(), 2 * 25.4 / 96 + 1e-3) << xml.name().toString().toStdString();
                }
            }
            QImage bild(png);
            // The PNG is twice the picture's size in Pixel of its twips. The pixel at (2, 2) must
            // be the background colour 255, 255, 224.
            EXPECT_EQ(bild.size(), QSize(2 * Pixel(BildBreiteTwips), 2 * Pixel(BildHoeheTwips)));
            EXPECT_EQ(bild.pixelColor(2, 2), QColor(255, 255, 224));
            const QByteArray p = lesen(pdf);
            EXPECT_TRUE(p.startsWith("%PDF"));
            // "/Count 1" in the PDF's bytes: a single page.
            EXPECT_TRUE(p.contains("/Count 1"));
        }
    }
    // The CG marker is drawn red where the calculation puts it (half view: y 50, x 100 + NA + RSP).
    const QString png = dir.filePath("m.png");
    ASSERT_EQ(cli({"draw", "--as-window", "--margin", "10", beispiel("Beispiel-Trapez.GEO"), png}).status, 0);
    const QImage bild(png);
    const double massstab = bild.width() / 1400.0;  // W = lR + 150 = 1400 mm over the picture's width
    // x = 438.657 mm and y = 50 mm times pixels per millimetre, truncated by static_cast. A
    // picture 2800 pixels wide gives massstab 2, so the pixel read is (877, 100).
    const QColor mitte =
        bild.pixelColor(static_cast<int>((100 + 200 + 138.657) * massstab), static_cast<int>(50 * massstab));
    EXPECT_EQ(mitte, QColor(255, 0, 0));

    // An unknown ending gives 2, a missing input 1.
    EXPECT_EQ(cli({"draw", "--as-window", beispiel("Beispiel-Trapez.GEO"), dir.filePath("b.bmp")}).status, 2);
    EXPECT_EQ(cli({"draw", "--as-window", dir.filePath("fehlt.GEO"), png}).status, 1);
}

// The sheet that explains itself: every example whole inside the frame at a usual scale,
// every format, the PNG's resolution, and no file where there is nothing to draw.
TEST(Cli, WorkshopDrawings) {
    for (const QString& b : QDir(QStringLiteral(CGPLAN_EXAMPLES)).entryList({"*.GEO"}, QDir::Files)) {
        SCOPED_TRACE(b.toStdString());
        QFile datei(beispiel(b.toUtf8().constData()));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        Geometrie g;
        GeoKennung k;
        // The example is decoded and calculated as the CLI would, without calling it. The ASSERT
        // on lauf.ok() stops before drawing from a failed calculation.
        GeoDekodieren(GeoItemsLesen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))), "8",
                      g, k);
        TypenAnwenden(g, k.LadeTypTF, k.LadeTypHLW);
        const Rechenlauf lauf = Berechnung(g, 8, k.LadeTypTF, k.LadeTypHLW);
        ASSERT_TRUE(lauf.ok());
        const Werkstattzeichnung z =
            WerkstattZeichnen(g, Marken{lauf.ergebnis.RSP, lauf.ergebnis.RNPGes, {}, {}, {}}, true);
        const Blattlage lage = BlattEinpassen(z, Zeichenbereich);
        for (const Punkt2 p : {z.min, z.max}) {
            // The drawing's two extreme corners are mapped by dividing by massstab and adding the
            // offset. Both must land inside the drawing area, with 1e-9 allowed for rounding.
            const double x = p.x / lage.massstab + lage.versatzX, y = p.y / lage.massstab + lage.versatzY;
            EXPECT_GE(x, Zeichenbereich.links - 1e-9);
            EXPECT_LE(x, Zeichenbereich.links + Zeichenbereich.breite + 1e-9);
            EXPECT_GE(y, Zeichenbereich.oben - 1e-9);
            EXPECT_LE(y, Zeichenbereich.oben + Zeichenbereich.hoehe + 1e-9);
        }
        // Wing tip to wing tip at least a third of the area's height: a readable scale.
        EXPECT_GE((z.max.y - z.min.y) / lage.massstab, Zeichenbereich.hoehe / 3);
    }

    QTemporaryDir dir;
    const QString trapez = beispiel("Beispiel-Trapez.GEO");
    // The same call writes all four formats, chosen by the ending alone.
    for (const char* endung : {"pdf", "svg", "png", "dxf"})
        EXPECT_EQ(cli({"draw", trapez, dir.filePath(QStringLiteral("b.") + endung)}).status, 0) << endung;
    const QByteArray svg = lesen(dir.filePath("b.svg"));
    for (const char* text : {"Originalkontur", "Ersatzgeometrie", "Schwerpunkt", "Maßstab 1:20", "Übungssegler",
                             "Neutralpunkt: 159 mm (55.5 % tE)", "Schwerpunktbereich: 126 bis 143 mm",
                             "Flächenbelastung: 50 p/dm²", "Beispiel-Trapez.GEO", "Erstflug-Schwerpunkt",
                             "hinterste Lage", "Erstflug-Schwerpunkt 125 mm, hinterste Lage 142 mm"})
        EXPECT_TRUE(svg.contains(text)) << text;
    EXPECT_TRUE(lesen(dir.filePath("b.pdf")).startsWith("%PDF"));
    EXPECT_EQ(QImage(dir.filePath("b.png")).size(), QSize(1754, 1240));  // A4 across at 150 dpi
    // The V-tail's laid-flat half and front view are labelled at the scale they have on this sheet.
    ASSERT_EQ(cli({"draw", beispiel("V-Leitwerk.GEO"), dir.filePath("v.svg")}).status, 0);
    const QByteArray v = lesen(dir.filePath("v.svg"));
    for (const char* text : {"Maßstab 1:25", "eine Hälfte abgewickelt 1:25", "Ansicht von vorn 1:100"})
        EXPECT_TRUE(v.contains(text)) << text;
    ASSERT_EQ(cli({"draw", "--dpi", "300", trapez, dir.filePath("c.png")}).status, 0);
    // 300 dpi doubles the 150 dpi size: 2 × 1754 = 3508 and 2 × 1240 = 2480.
    EXPECT_EQ(QImage(dir.filePath("c.png")).size(), QSize(3508, 2480));

    // Nothing to draw or nowhere to put it: a message, no file.
    const QString null = dir.filePath("null.GEO");
    // A model with a name, a span and a wing type but nothing more; draw and plan both refuse it
    // with status 1.
    schreiben(null, "ModellNr ,\r\nModellName ,Leer\r\nSpannweite , 2000\r\nFlügelTyp , 1 \r\n");
    struct Fall {
        QStringList aufruf;
        int status;
    };
    // Status 1 for nothing to draw; status 2 for a wrong option. The wrong options are a BMP
    // target, an SVG plan, A5 paper, a negative overlap, --overall without --as-window, and 5 dpi.
    const Fall faelle[] = {
        {{"draw", null, dir.filePath("n.pdf")}, 1},
        {{"plan", null, dir.filePath("n.pdf")}, 1},
        {{"draw", trapez, dir.filePath("n.bmp")}, 2},
        {{"plan", trapez, dir.filePath("n.svg")}, 2},
        {{"plan", "--paper", "A5", trapez, dir.filePath("n.pdf")}, 2},
        {{"plan", "--overlap", "-3", trapez, dir.filePath("n.pdf")}, 2},
        {{"draw", "--overall", trapez, dir.filePath("n.pdf")}, 2},
        {{"draw", "--dpi", "5", trapez, dir.filePath("n.png")}, 2},
    };
    for (const Fall& f : faelle) {
        const Aufruf a = cli(f.aufruf);
        EXPECT_EQ(a.status, f.status) << f.aufruf.join(' ').toStdString();
        EXPECT_FALSE(a.err.isEmpty()) << f.aufruf.join(' ').toStdString();
        // The last argument is the target; it must not exist after any refusal.
        EXPECT_FALSE(QFile::exists(f.aufruf.last())) << f.aufruf.join(' ').toStdString();
    }
    ASSERT_EQ(cli({"plan", "--paper", "A3", "--overlap", "15", trapez, dir.filePath("p.pdf")}).status, 0);
    EXPECT_TRUE(lesen(dir.filePath("p.pdf")).contains("/Count "));
    // Every page of a plan, the overview too, has the paper asked for (in points, either way round).
    for (const auto& [papier, kurz, lang] : {std::tuple{"A3", 842, 1191}, std::tuple{"Letter", 612, 792}}) {
        ASSERT_EQ(cli({"plan", "--paper", papier, trapez, dir.filePath("p.pdf")}).status, 0);
        // Latin-1 keeps every byte as one character, so the regular expression can scan the PDF's
        // bytes as they are.
        const QString pdf = QString::fromLatin1(lesen(dir.filePath("p.pdf")));
        const QRegularExpression box(QStringLiteral("MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        int seiten = 0;
        for (const QRegularExpressionMatch& t : box.globalMatch(pdf)) {
            const double a = t.captured(1).toDouble(), b = t.captured(2).toDouble();
            // min and max let a page stand either way round; 1 point of tolerance for rounding. A3
            // is 842 × 1191 points, Letter 612 × 792.
            EXPECT_NEAR(std::min(a, b), kurz, 1) << papier;
            EXPECT_NEAR(std::max(a, b), lang, 1) << papier;
            ++seiten;
        }
        // More than one MediaBox: a plan has several pages, and every one was checked above.
        EXPECT_GT(seiten, 1) << papier;
    }
}
