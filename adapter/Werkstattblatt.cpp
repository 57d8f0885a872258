/*
 * Turns an evaluated geometry into a workshop sheet and then into file bytes. WerkstattDaten
 * gathers the drawing with its CG and neutral-point marks, together with the title-block lines and
 * the recommendation text. BlattMalen paints all of this in sheet millimetres with the helpers in
 * the unnamed namespace. Each helper sets its own pen, brush or font on the shared QPainter.
 * WerkstattInhalt either writes DXF text or fits the painted sheet onto the chosen paper through
 * SeitenInhalt, and WerkstattExportieren writes those bytes to the path.
 */
#include "adapter/Werkstattblatt.h"

#include "adapter/Dateien.h"
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Papiermalen.h"
#include "adapter/Seitendatei.h"
#include "adapter/Sprache.h"
#include "calc/Ergebnistexte.h"
#include "graphics/Dxf.h"
#include "model/Zahl.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>

#include <map>

namespace cgplan {

using namespace papier;

namespace {

// Model coordinates become sheet millimetres by dividing by the scale and then shifting by the
// offset. For example, with massstab 10 the model point (500, 0) lands at (50 + versatzX,
// versatzY).
QTransform abbildung(const Blattlage& lage) {
    return QTransform(1 / lage.massstab, 0, 0, 1 / lage.massstab, lage.versatzX, lage.versatzY);
}

// The C locale always gives a decimal point, and 'g' with 6 significant digits drops trailing
// zeros, so 10 prints "1:10" and 12.5 prints "1:12.5".
QString massstabText(double massstab) { return QStringLiteral("1:%1").arg(QLocale::c().toString(massstab, 'g', 6)); }

// A bar of a round length of the model, 25 to 60 mm long on the sheet, in five fields; the
// sheet printed `faktor` times its size has the scale 1:(massstab/faktor).
void massstabsbalken(QPainter& m, QPointF links, double massstab, double faktor) {
    // In inches the round lengths are inches: 1, 2, 5, 10 … in.
    const Einheit einheit = AktuelleEinheit();
    // This is the length of one chosen unit in the model's own length unit, so the bar's lengths
    // are round in the unit shown.
    const double jeEinheit = AusEinheit(1, Groesse::Laenge, einheit);
    // The loops run upward through 1, 2 and 5 times each power of ten and keep the last length
    // whose paper length is still at most 60 mm, which is the largest that fits. For example, at
    // 1:10 in mm, 500 gives 50 mm and is kept, while 1000 gives 100 mm and is too long. If even
    // one unit is longer than 60 mm, the length stays 1.
    double laenge = 1;
    for (double zehner = 1; zehner <= 1e12; zehner *= 10)
        for (double stufe : {1.0, 2.0, 5.0})
            if (stufe * zehner * jeEinheit / massstab <= 60) laenge = stufe * zehner;
    // In the 1:10 example, 500 mm becomes a 50 mm bar made of five 10 mm fields.
    const double papier = laenge * jeEinheit / massstab, feld = papier / 5;
    m.setPen(stift(Qt::black, 0.5));
    for (int i = 0; i < 5; ++i) {
        // The fields alternate, starting with black at the zero end.
        m.setBrush(i % 2 ? Qt::white : Qt::black);
        m.drawRect(QRectF(links.x() + i * feld, links.y(), feld, 2));
    }
    // The brush is cleared so that the text drawn next is not filled.
    m.setBrush(Qt::NoBrush);
    // The labels sit 2.5 mm under the bar. They show 0 at its left end and the round length with
    // its unit sign centred on its right end.
    text(m, QRectF(links.x() - 5, links.y() + 2.5, 10, 4), QStringLiteral("0"), 2.5, Qt::AlignCenter);
    text(m, QRectF(links.x() + papier - 15, links.y() + 2.5, 30, 4),
         QStringLiteral("%1 %2")
             .arg(laenge, 0, 'f', 0)
             .arg(QString::fromUtf8(Einheitenzeichen(Groesse::Laenge, einheit))),
         2.5, Qt::AlignCenter);
    // The caption divides the scale by faktor. A 1:10 sheet printed at twice its size therefore
    // reads "Maßstab 1:5".
    text(m, QRectF(links.x(), links.y() - 6, 60, 5), Tr("Werkstatt", "Maßstab %1").arg(massstabText(massstab / faktor)),
         3);
}

// The legend stacks one row per symbol, 6 mm apart, with the symbol 2 mm from the left and its
// name from 14 mm. The rows for the first-flight CG, the aft limit and both neutral points appear
// only when the drawing carries those marks, so the legend's length varies.
void legende(QPainter& m, const Werkstattzeichnung& z, const QRectF& r) {
    double y = r.top() + 3;
    // The row function captures y by reference, so each call moves the next row down.
    const auto zeile = [&](const QString& name, auto&& muster) {
        muster(QPointF(r.left() + 2, y));
        text(m, QRectF(r.left() + 14, y - 2.5, r.width() - 14, 5), name, 3);
        y += 6;
    };
    zeile(Tr("Werkstatt", "Originalkontur"), [&](QPointF p) {
        m.setPen(stift(Qt::black, 1.0));
        m.drawLine(p, p + QPointF(10, 0));
    });
    zeile(Tr("Werkstatt", "Ersatzgeometrie"), [&](QPointF p) {
        m.setPen(stift(Qt::red, 0.6, Qt::DashDotDotLine));
        m.drawLine(p, p + QPointF(10, 0));
    });
    zeile(Tr("Werkstatt", "Schwerpunkt"), [&](QPointF p) { schwerpunktSymbol(m, p + QPointF(5, 0)); });
    if (z.empfohlen)
        zeile(Tr("Werkstatt", "Erstflug-Schwerpunkt"), [&](QPointF p) { empfehlungSymbol(m, p + QPointF(5, -3)); });
    if (z.hinten) zeile(Tr("Werkstatt", "hinterste Lage"), [&](QPointF p) { hintenSymbol(m, p + QPointF(5, -3)); });
    if (z.neutralpunkt)
        zeile(Tr("Werkstatt", "Neutralpunkt"), [&](QPointF p) { handbuchNeutralpunktSymbol(m, p + QPointF(5, 0)); });
    if (z.neutralpunktWirbelgitter)
        zeile(Tr("Werkstatt", "Neutralpunkt (Wirbelgitter)"),
              [&](QPointF p) { neutralpunktSymbol(m, p + QPointF(5, 0)); });
}

// Below the drawing, above legend and title block: room for three lines of lettering.
const QRectF empfehlungsbereich(15, 142, 267, 9.5);

// The CG to fly in the words of the window, across the sheet below the drawing.
void empfehlungMalen(QPainter& m, const std::vector<std::string>& zeilen, const QRectF& r) {
    // The lines are joined with newlines and wrapped to the width of r. The clip keeps any
    // overflow out of the legend and title block below. save and restore keep the font, pen and
    // clip from reaching the later painters.
    QStringList text;
    for (const std::string& z : zeilen) text << QString::fromStdString(z);
    m.save();
    m.setFont(schrift(m, 2.5));
    m.setPen(Qt::black);
    m.setClipRect(r, Qt::IntersectClip);
    m.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.join('\n'));
    m.restore();
}

// The model name takes the top 7 mm at size 5. After it come the file, the date and the result
// lines, 4.6 mm apart, starting 9 mm below the top of the box.
void titelblock(QPainter& m, const Titelblock& t, const QRectF& r) {
    m.setPen(stift(Qt::black, 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawRect(r);
    text(m, QRectF(r.left() + 2, r.top() + 1, r.width() - 4, 7), t.modell, 5, Qt::AlignLeft | Qt::AlignVCenter, true);
    double y = r.top() + 9;
    for (const QString& zeile : QStringList{t.datei, t.datum} + t.ergebnisse) {
        text(m, QRectF(r.left() + 2, y, r.width() - 4, 4.5), zeile, 3);
        y += 4.6;
    }
}

}  // namespace

// The marks come from the result: the CG, the overall neutral point, and the vortex-lattice point
// when given. A recommendation adds the first-flight CG and the aft limit.
Werkstattdaten WerkstattDaten(const Auswertung& a, const QString& modell, const QString& datei,
                              std::optional<double> NP) {
    Werkstattdaten d;
    const Geometrie& g = a.g;
    const Ergebnis& e = a.lauf.ergebnis;
    // This may be null. In that case those two marks, their title line and the recommendation text
    // are left out.
    const Empfehlung* emp = a.empfehlung();
    Marken marken{e.RSP, e.RNPGes, NP, std::nullopt, std::nullopt};
    if (emp) {
        marken.empfohlen = emp->erstflug;
        marken.hinten = emp->RSP;
    }
    const Einheit einheit = AktuelleEinheit();
    d.zeichnung = WerkstattZeichnen(g, marken, true, einheit);
    // Names from outside reach the sheet, its title and the DXF as printable text only.
    d.titel.modell = modell.isEmpty() ? Tr("Werkstatt", "(ohne Namen)") : Druckbar(modell);
    d.titel.datei =
        Tr("Werkstatt", "Datei: %1")
            .arg(datei.isEmpty() ? Tr("Werkstatt", "(nicht gespeichert)") : Druckbar(QFileInfo(datei).fileName()));
    //: The date's format on the sheet, as QDate::toString takes it.
    d.titel.datum = Tr("Werkstatt", "Datum: %1").arg(QDate::currentDate().toString(Tr("Werkstatt", "dd.MM.yyyy")));
    // Reading a box name that ErgebnisTexte did not supply through operator[] yields an empty
    // text.
    std::map<std::string, QString> box;
    // The numbers in the units shown; the words name them.
    const auto laenge = [einheit](double mm) {
        return QString::fromStdString(MassZahl(mm, Groesse::Laenge, einheit, '.', "####0"));
    };
    const auto lage = [einheit](double mm) { return QString::fromStdString(Schwerpunktangabe(mm, einheit, '.')); };
    // The grid texts are formatted with '.' as the decimal sign and trimmed of their padding.
    for (const auto& [name, t] : ErgebnisTexte(g, e, '.', einheit)) box[name] = QString::fromStdString(t).trimmed();
    d.titel.ergebnisse = {
        emp && emp->ohneProzentlage
            ? MitEinheitenwoertern(Tr("Werkstatt", "Neutralpunkt: %1 mm")).arg(box["Text_RNP_3"])
            //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
            : MitEinheitenwoertern(Tr("Werkstatt", "Neutralpunkt: %1 mm (%2 % tE)"))
                  .arg(box["Text_RNP_3"], box["Text_RNPP_3"]),
        MitEinheitenwoertern(Tr("Werkstatt", "Schwerpunkt: %1 mm bei %2 % Stabilitätsmaß"))
            .arg(einheit == Einheit::Millimeter ? QString::fromStdString(SchwerpunktZahl(e.RSP)).trimmed()
                                                : laenge(e.RSP),
                 QString::fromStdString(Muster(e.StabRSP, "#0.0"))),
        MitEinheitenwoertern(Tr("Werkstatt", "Schwerpunktbereich: %1 bis %2 mm"))
            .arg(box["Text_RSP_2"], box["Text_RSP_1"]),
        //: p/dm²: pond (gram-force) per square decimetre, the models' unit of wing loading; g/dm² in English.
        MitEinheitenwoertern(Tr("Werkstatt", "Flächenbelastung: %1 p/dm²")).arg(box["Text_GzuF"]),
    };
    // The vortex-lattice line is added only when that neutral point was computed.
    if (NP)
        d.titel.ergebnisse
            << MitEinheitenwoertern(Tr("Werkstatt", "Neutralpunkt (Wirbelgitter): %1 mm")).arg(laenge(*NP));
    if (emp) {
        //: %1 and %2: positions with their unit ("85 mm", "3.35 in").
        d.titel.ergebnisse
            << Tr("Werkstatt", "Erstflug-Schwerpunkt %1, hinterste Lage %2").arg(lage(emp->erstflug), lage(emp->RSP));
        // The whole recommendation below the drawing, in the words of the window and cgplan-cli.
        for (const QString& zeile : QString::fromStdString(EmpfehlungsText(*emp, '.', einheit)).split('\n'))
            d.zeichnung.empfehlung.push_back(Druckbar(zeile).toStdString());
    }
    return d;
}

// The order is: white page, frame 10 mm inside the edge, fitting, plan grid, aircraft,
// recommendation, legend, scale bar, title block. Because the grid comes before the aircraft, the
// aircraft lies over the green rectangles. save and restore undo the antialiasing and pens for the
// caller.
void BlattMalen(QPainter& m, const Werkstattzeichnung& z, const Titelblock& titel, const Bauplan* raster,
                double faktor) {
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.fillRect(QRectF(0, 0, blattBreite, blattHoehe), Qt::white);
    m.setPen(stift(Qt::black, 1.2));
    m.drawRect(QRectF(10, 10, blattBreite - 20, blattHoehe - 20));
    // The fit yields the scale and offset that place the drawing inside Zeichenbereich. The grid,
    // the aircraft and the scale bar all use this one fit.
    const Blattlage lage = BlattEinpassen(z, Zeichenbereich);
    const QTransform t = abbildung(lage);
    if (raster) {
        // The plan's sheets, numbered in reading order.
        int nummer = 2;  // the overview is sheet 1
        for (const Planblatt& b : raster->blaetter) {
            // Each plan sheet's corners pass through the same transform as the aircraft, so the
            // rectangles line up with it.
            const QRectF feld(t.map(QPointF(b.von.x, b.von.y)), t.map(QPointF(b.bis.x, b.bis.y)));
            m.setPen(stift(QColor(0, 128, 0), 0.4, Qt::DashLine));
            m.drawRect(feld);
            text(m, feld, QString::number(nummer++), 2.5, Qt::AlignCenter);
        }
    }
    // The scale given here is the one the paper shows, so the drawing's captions match the scale
    // bar.
    flugzeugMalen(m, z, t, lage.massstab / faktor);
    empfehlungMalen(m, z.empfehlung, empfehlungsbereich);
    legende(m, z, QRectF(15, 152, 80, 40));
    massstabsbalken(m, QPointF(108, 185), lage.massstab, faktor);
    titelblock(m, titel, QRectF(182, 150, 100, 45));
    m.restore();
}

// Only the US system gives Letter. Other imperial locales, such as the UK one, get A4.
QPageSize PapierDesOrts() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

// DXF ignores the paper, dpi and fehler. Any other ending that SeitenEndung refuses sets fehler
// and gives no bytes.
std::optional<QByteArray> WerkstattInhalt(const Werkstattzeichnung& z, const Titelblock& titel, const QString& endung,
                                          int dpi, QString& fehler, const QPageSize& papier) {
    if (endung == "dxf") return QByteArray::fromStdString(DxfText(z, titel.modell.toStdString(), AktuelleEinheit()));
    if (!SeitenEndung(endung)) {
        fehler = Tr("Werkstatt", "nur .pdf, .svg, .png und .dxf sind möglich");
        return std::nullopt;
    }
    // The sheet across the paper; on another paper than A4 as large as it fits, its scale and
    // captions saying what the paper then shows.
    const QSizeF quer = papier.size(QPageSize::Millimeter).transposed();
    // The smaller ratio makes the sheet fit both ways. For example, Letter landscape is 279.4 ×
    // 215.9 mm; with a 297 × 210 sheet the width ratio of about 0.94 wins over 1.03.
    const double faktor = std::min(quer.width() / blattBreite, quer.height() / blattHoehe);
    return SeitenInhalt(
        endung, quer, dpi, titel.modell,
        [&](QPainter& m) {
            // The leftover paper is split evenly on both sides. Translating before scaling keeps
            // these offsets in paper millimetres.
            m.translate((quer.width() - faktor * blattBreite) / 2, (quer.height() - faktor * blattHoehe) / 2);
            m.scale(faktor, faktor);
            BlattMalen(m, z, titel, nullptr, faktor);
        },
        fehler);
}

bool WerkstattExportieren(const Werkstattzeichnung& z, const Titelblock& titel, const QString& pfad, int dpi,
                          QString& fehler, const QPageSize& papier) {
    // The ending is lowercased, so "X.PDF" is treated as pdf.
    const std::optional<QByteArray> inhalt =
        WerkstattInhalt(z, titel, QFileInfo(pfad).suffix().toLower(), dpi, fehler, papier);
    // DateiSchreiben runs only when bytes were produced; otherwise fehler already holds the
    // reason.
    return inhalt && DateiSchreiben(pfad, *inhalt, fehler);
}

}  // namespace cgplan
