#include "adapter/Werkstattblatt.h"

#include "adapter/Dateien.h"
#include "adapter/Druckbar.h"
#include "adapter/Seitendatei.h"
#include "adapter/Sprache.h"
#include "calc/Ergebnistexte.h"
#include "model/Zahl.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <map>
#include <numbers>

namespace cgplan {

namespace {

// Line widths are given in points, so that every format shows them alike; the painter works in mm.
constexpr double punkt = 25.4 / 72;

// The export sheet, A4 landscape, mm.
constexpr double blattBreite = 297, blattHoehe = 210;

// A sheet of a plan keeps this much paper free all round (printers do not print the edge),
// and a strip at the bottom for its index and the check bar.
constexpr double planRand = 10, planFuss = 16;

QPen stift(const QColor& farbe, double punkte, Qt::PenStyle art = Qt::SolidLine) {
    QPen p(farbe, punkte * punkt, art);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A font `mm` high on paper. The painter works in mm, and a font's size is taken in the
// device's own units before the painter's scale applies, so the size is set in those.
QFont schrift(const QPainter& m, double mm, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(mm * 72 / m.device()->logicalDpiY());
    f.setBold(fett);
    return f;
}

void text(QPainter& m, const QRectF& r, const QString& t, double mm, int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
          bool fett = false) {
    m.setFont(schrift(m, mm, fett));
    m.setPen(Qt::black);
    // Lettering stays in its box: a name of thousands of combining accents would otherwise
    // stack a column of them across the sheet.
    m.save();
    m.setClipRect(r, Qt::IntersectClip);
    m.drawText(r, ausrichtung, t);
    m.restore();
}

// The CG: a red circle of fixed size on the paper, quartered as usual.
void schwerpunktSymbol(QPainter& m, QPointF p, double d = 4) {
    m.setPen(stift(QColor(192, 0, 0), 0.8));
    m.setBrush(Qt::white);
    m.drawEllipse(p, d / 2, d / 2);
    m.setBrush(QColor(192, 0, 0));
    m.setPen(Qt::NoPen);
    m.drawPie(QRectF(p.x() - d / 2, p.y() - d / 2, d, d), 0, 90 * 16);
    m.drawPie(QRectF(p.x() - d / 2, p.y() - d / 2, d, d), 180 * 16, 90 * 16);
    m.setBrush(Qt::NoBrush);
}

// The vortex lattice's neutral point: a blue ring with a cross, larger than the CG mark.
void neutralpunktSymbol(QPainter& m, QPointF p, double d = 5) {
    m.setPen(stift(Qt::blue, 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, d / 2, d / 2);
    m.drawLine(QPointF(p.x() - 0.8 * d, p.y()), QPointF(p.x() + 0.8 * d, p.y()));
    m.drawLine(QPointF(p.x(), p.y() - 0.8 * d), QPointF(p.x(), p.y() + 0.8 * d));
}

// The calculation's neutral point: a dark blue ring crossed diagonally inside, so that it
// stays distinct where the vortex lattice's lies on it.
void handbuchNeutralpunktSymbol(QPainter& m, QPointF p, double d = 6) {
    m.setPen(stift(QColor(0, 0, 139), 0.8));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, d / 2, d / 2);
    const double a = d / 2 / std::numbers::sqrt2;
    m.drawLine(p + QPointF(-a, -a), p + QPointF(a, a));
    m.drawLine(p + QPointF(-a, a), p + QPointF(a, -a));
}

QPolygonF vieleck(const std::vector<Punkt2>& punkte, const QTransform& t) {
    QPolygonF p;
    for (Punkt2 q : punkte) p << t.map(QPointF(q.x, q.y));
    return p;
}

// Outlines, kinks, equivalent rectangles and fuselage through `t` (model mm to paper mm, at
// 1:`massstab`); the marks at their fixed size; captions name the scale their part has there.
void flugzeugMalen(QPainter& m, const Werkstattzeichnung& z, const QTransform& t, double massstab) {
    m.setBrush(Qt::NoBrush);
    m.setPen(stift(Qt::black, 0.6));
    if (!z.rumpf.empty()) m.drawPolygon(vieleck(z.rumpf, t));
    m.setPen(stift(Qt::black, 1.0));
    for (const auto& k : z.kontur) m.drawPolygon(vieleck(k, t));
    m.setPen(stift(Qt::gray, 0.5));
    for (const Strecke2& s : z.knicke) m.drawLine(t.map(QPointF(s[0].x, s[0].y)), t.map(QPointF(s[1].x, s[1].y)));
    m.setPen(stift(Qt::red, 0.6, Qt::DashDotDotLine));
    for (const auto& r : z.ersatz) m.drawPolygon(vieleck({r.begin(), r.end()}, t));
    if (z.neutralpunkt) handbuchNeutralpunktSymbol(m, t.map(QPointF(z.neutralpunkt->x, z.neutralpunkt->y)));
    if (z.neutralpunktWirbelgitter)
        neutralpunktSymbol(m, t.map(QPointF(z.neutralpunktWirbelgitter->x, z.neutralpunktWirbelgitter->y)));
    if (z.schwerpunkt) schwerpunktSymbol(m, t.map(QPointF(z.schwerpunkt->x, z.schwerpunkt->y)));
    if (z.vorn) {
        // Up on paper is -y.
        m.setPen(stift(Qt::darkBlue, 0.6));
        const Punkt2 c = z.vorn->mitte;
        for (const Strecke2& s : z.vorn->linien)
            m.drawLine(t.map(QPointF(c.x + s[0].x, c.y - s[0].y)), t.map(QPointF(c.x + s[1].x, c.y - s[1].y)));
        const QPointF links = t.map(QPointF(c.x + z.vorn->linien.front()[0].x, c.y));
        m.setPen(stift(Qt::black, 0.3));
        text(m, QRectF(links.x(), links.y() + 1.5, 120, 4),
             QString::fromStdString(ImMassstab(z.vorn->text, z.vorn->teil, massstab)), 2.5);
    }
    // A caption hangs on the axis side of its point, clear of the part on paper.
    m.setPen(stift(Qt::black, 0.3));
    for (const Beschriftung& b : z.texte) {
        const QPointF p = t.map(QPointF(b.ort.x, b.ort.y));
        text(m, QRectF(p.x(), p.y() + 1.5, 120, 4), QString::fromStdString(ImMassstab(b.text, b.teil, massstab)), 2.5);
    }
}

QTransform abbildung(const Blattlage& lage) {
    return QTransform(1 / lage.massstab, 0, 0, 1 / lage.massstab, lage.versatzX, lage.versatzY);
}

QString massstabText(double massstab) { return QStringLiteral("1:%1").arg(QLocale::c().toString(massstab, 'g', 6)); }

// A bar of a round length of the model, 25 to 60 mm long on the sheet, in five fields; the
// sheet printed `faktor` times its size has the scale 1:(massstab/faktor).
void massstabsbalken(QPainter& m, QPointF links, double massstab, double faktor) {
    double laenge = 1;
    for (double zehner = 1; zehner <= 1e12; zehner *= 10)
        for (double stufe : {1.0, 2.0, 5.0})
            if (stufe * zehner / massstab <= 60) laenge = stufe * zehner;
    const double papier = laenge / massstab, feld = papier / 5;
    m.setPen(stift(Qt::black, 0.5));
    for (int i = 0; i < 5; ++i) {
        m.setBrush(i % 2 ? Qt::white : Qt::black);
        m.drawRect(QRectF(links.x() + i * feld, links.y(), feld, 2));
    }
    m.setBrush(Qt::NoBrush);
    text(m, QRectF(links.x() - 5, links.y() + 2.5, 10, 4), QStringLiteral("0"), 2.5, Qt::AlignCenter);
    text(m, QRectF(links.x() + papier - 15, links.y() + 2.5, 30, 4), QStringLiteral("%1 mm").arg(laenge, 0, 'f', 0),
         2.5, Qt::AlignCenter);
    text(m, QRectF(links.x(), links.y() - 6, 60, 5), Tr("Werkstatt", "Maßstab %1").arg(massstabText(massstab / faktor)),
         3);
}

void legende(QPainter& m, const Werkstattzeichnung& z, const QRectF& r) {
    double y = r.top() + 3;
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
    if (z.neutralpunkt)
        zeile(Tr("Werkstatt", "Neutralpunkt"), [&](QPointF p) { handbuchNeutralpunktSymbol(m, p + QPointF(5, 0)); });
    if (z.neutralpunktWirbelgitter)
        zeile(Tr("Werkstatt", "Neutralpunkt (Wirbelgitter)"),
              [&](QPointF p) { neutralpunktSymbol(m, p + QPointF(5, 0)); });
}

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

QTransform mmAuf(const QPaintDevice& geraet) {
    const double x = geraet.logicalDpiX() / 25.4, y = geraet.logicalDpiY() / 25.4;
    return QTransform::fromScale(x, y);
}

}  // namespace

Werkstattdaten WerkstattDaten(const Geometrie& g, const Rechenlauf& lauf, const QString& modell, const QString& datei,
                              std::optional<double> NP) {
    Werkstattdaten d;
    const Ergebnis& e = lauf.ergebnis;
    d.zeichnung = WerkstattZeichnen(g, Marken{e.RSP, e.RNPGes, NP}, true);
    // Names from outside reach the sheet, its title and the DXF as printable text only.
    d.titel.modell = modell.isEmpty() ? Tr("Werkstatt", "(ohne Namen)") : Druckbar(modell);
    d.titel.datei = Tr("Werkstatt", "Datei: ") +
                    (datei.isEmpty() ? Tr("Werkstatt", "(nicht gespeichert)") : Druckbar(QFileInfo(datei).fileName()));
    d.titel.datum = Tr("Werkstatt", "Datum: ") + QDate::currentDate().toString(Tr("Werkstatt", "dd.MM.yyyy"));
    std::map<std::string, QString> box;
    for (const auto& [name, t] : ErgebnisTexte(g, e, '.')) box[name] = QString::fromStdString(t).trimmed();
    d.titel.ergebnisse = {
        Tr("Werkstatt", "Neutralpunkt: %1 mm (%2 % tE)").arg(box["Text_RNP_3"], box["Text_RNPP_3"]),
        Tr("Werkstatt", "Schwerpunkt: %1 mm bei %2 % Stabilitätsmaß")
            .arg(QString::fromStdString(SchwerpunktZahl(e.RSP)).trimmed(),
                 QString::fromStdString(Muster(e.StabRSP, "#0.0"))),
        Tr("Werkstatt", "Schwerpunktbereich: %1 bis %2 mm").arg(box["Text_RSP_2"], box["Text_RSP_1"]),
        Tr("Werkstatt", "Flächenbelastung: %1 p/dm²").arg(box["Text_GzuF"]),
    };
    if (NP)
        d.titel.ergebnisse
            << Tr("Werkstatt", "Neutralpunkt (Wirbelgitter): %1 mm").arg(QString::fromStdString(Muster(*NP, "####0")));
    return d;
}

void BlattMalen(QPainter& m, const Werkstattzeichnung& z, const Titelblock& titel, const Bauplan* raster,
                double faktor) {
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.fillRect(QRectF(0, 0, blattBreite, blattHoehe), Qt::white);
    m.setPen(stift(Qt::black, 1.2));
    m.drawRect(QRectF(10, 10, blattBreite - 20, blattHoehe - 20));
    const Blattlage lage = BlattEinpassen(z, Zeichenbereich);
    const QTransform t = abbildung(lage);
    if (raster) {
        // The plan's sheets, numbered in reading order.
        int nummer = 2;  // the overview is sheet 1
        for (const Planblatt& b : raster->blaetter) {
            const QRectF feld(t.map(QPointF(b.von.x, b.von.y)), t.map(QPointF(b.bis.x, b.bis.y)));
            m.setPen(stift(QColor(0, 128, 0), 0.4, Qt::DashLine));
            m.drawRect(feld);
            text(m, feld, QString::number(nummer++), 2.5, Qt::AlignCenter);
        }
    }
    flugzeugMalen(m, z, t, lage.massstab / faktor);
    legende(m, z, QRectF(15, 152, 80, 40));
    massstabsbalken(m, QPointF(108, 185), lage.massstab, faktor);
    titelblock(m, titel, QRectF(182, 150, 100, 45));
    m.restore();
}

std::optional<QByteArray> WerkstattInhalt(const Werkstattzeichnung& z, const Titelblock& titel, const QString& endung,
                                          int dpi, QString& fehler) {
    if (endung == "dxf") return QByteArray::fromStdString(DxfText(z, titel.modell.toStdString()));
    if (!SeitenEndung(endung)) {
        fehler = Tr("Werkstatt", "nur .pdf, .svg, .png und .dxf sind möglich");
        return std::nullopt;
    }
    return SeitenInhalt(
        endung, QSizeF(blattBreite, blattHoehe), dpi, titel.modell, [&](QPainter& m) { BlattMalen(m, z, titel); },
        fehler);
}

bool WerkstattExportieren(const Werkstattzeichnung& z, const Titelblock& titel, const QString& pfad, int dpi,
                          QString& fehler) {
    const std::optional<QByteArray> inhalt = WerkstattInhalt(z, titel, QFileInfo(pfad).suffix().toLower(), dpi, fehler);
    return inhalt && DateiSchreiben(pfad, *inhalt, fehler);
}

std::optional<QPageSize> Papier(const QString& name) {
    if (name.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A4);
    if (name.compare(QStringLiteral("A3"), Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A3);
    if (name.compare(QStringLiteral("Letter"), Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

namespace {

// The plan on `papier`, upright or across, whichever needs fewer sheets.
struct Planlage {
    Bauplan plan;
    bool querformat = false;
    QSizeF seite;  // mm
};

Planlage planlage(const Werkstattzeichnung& z, const QPageSize& papier, double ueberlappung) {
    const QSizeF hoch = papier.size(QPageSize::Millimeter);
    const auto planFuer = [&](QSizeF seite) {
        return BauplanEinteilen(z, seite.width() - 2 * planRand, seite.height() - 2 * planRand - planFuss,
                                ueberlappung);
    };
    const QSizeF quer(hoch.height(), hoch.width());
    Planlage l{planFuer(hoch), false, hoch};
    Bauplan planQuer = planFuer(quer);
    if (!planQuer.blaetter.empty() && (l.plan.blaetter.empty() || planQuer.blaetter.size() < l.plan.blaetter.size()))
        l = {std::move(planQuer), true, quer};
    return l;
}

}  // namespace

int BauplanSeiten(const Werkstattzeichnung& z, const QPageSize& papier, double ueberlappung) {
    const Planlage l = planlage(z, papier, ueberlappung);
    return l.plan.blaetter.empty() ? 0 : static_cast<int>(l.plan.blaetter.size()) + 1;
}

bool BauplanMalen(QPagedPaintDevice& geraet, const Werkstattzeichnung& z, const Titelblock& titel,
                  const QPageSize& papier, double ueberlappung, QString& fehler, std::pair<int, int> seiten) {
    const Planlage l = planlage(z, papier, ueberlappung);
    const Bauplan& plan = l.plan;
    const bool querformat = l.querformat;
    const QSizeF seite = l.seite;
    if (plan.blaetter.empty()) {
        fehler = Tr("Werkstatt", "der Bauplan bräuchte mehr als %1 Blätter").arg(BauplanHoechstens);
        return false;
    }
    const int blaetter = static_cast<int>(plan.blaetter.size()) + 1;
    // The pages asked for, counted from 1 (the overview); all for none.
    const int von = seiten.first > 0 ? seiten.first : 1, bis = seiten.second > 0 ? seiten.second : blaetter;
    const auto gedruckt = [&](int nummer) { return nummer >= von && nummer <= bis; };

    // The overview on A4 landscape, then the sheets. A page's size is set before it begins.
    QPainter m;
    const auto seiteBeginnen = [&](const QPageSize& groesse, QPageLayout::Orientation lage) {
        geraet.setPageSize(groesse);
        geraet.setPageOrientation(lage);
        geraet.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!m.isActive()) {
            if (!m.begin(&geraet)) {
                fehler = Tr("Werkstatt", "das Gerät lässt sich nicht beschreiben");
                return false;
            }
        } else if (!geraet.newPage()) {
            fehler = Tr("Werkstatt", "das Gerät nimmt keine weitere Seite");
            return false;
        }
        m.setTransform(mmAuf(geraet));
        return true;
    };
    if (gedruckt(1)) {
        // The overview on the plan's paper across, the sheet's layout filling it: its scale
        // and every caption name what that paper shows.
        if (!seiteBeginnen(papier, QPageLayout::Landscape)) return false;
        const QSizeF quer = papier.size(QPageSize::Millimeter).transposed();
        const QSizeF breit(std::max(quer.width(), quer.height()), std::min(quer.width(), quer.height()));
        const double faktor = std::min(breit.width() / blattBreite, breit.height() / blattHoehe);
        m.translate((breit.width() - faktor * blattBreite) / 2, (breit.height() - faktor * blattHoehe) / 2);
        m.scale(faktor, faktor);
        Titelblock uebersicht = titel;
        uebersicht.ergebnisse << Tr("Werkstatt", "Bauplan 1:1: %1 Blätter %2, %3 Zeilen × %4 Spalten")
                                     .arg(blaetter)
                                     .arg(papier.name())
                                     .arg(plan.zeilen)
                                     .arg(plan.spalten);
        BlattMalen(m, z, uebersicht, &plan, faktor);
    }

    const double inhaltB = seite.width() - 2 * planRand, inhaltH = seite.height() - 2 * planRand - planFuss;
    int nummer = 1;
    for (const Planblatt& b : plan.blaetter) {
        ++nummer;
        if (!gedruckt(nummer)) continue;
        if (!seiteBeginnen(papier, querformat ? QPageLayout::Landscape : QPageLayout::Portrait)) return false;
        const QRectF inhalt(planRand, planRand, inhaltB, inhaltH);
        // 1:1: paper = model - window corner + margin.
        const QTransform t = QTransform::fromTranslate(planRand - b.von.x, planRand - b.von.y);
        m.save();
        m.setClipRect(inhalt);
        // The overlap with the next sheet to the right and below, lightly shaded.
        m.fillRect(QRectF(inhalt.right() - ueberlappung, inhalt.top(), ueberlappung, inhalt.height()),
                   QColor(235, 235, 235));
        m.fillRect(QRectF(inhalt.left(), inhalt.bottom() - ueberlappung, inhalt.width(), ueberlappung),
                   QColor(235, 235, 235));
        // Alignment crosses every 50 mm of the model: on neighbouring sheets they fall on each other.
        m.setPen(stift(QColor(0, 128, 0), 0.3));
        for (double x = std::ceil(b.von.x / 50) * 50; x <= b.bis.x; x += 50)
            for (double y = std::ceil(b.von.y / 50) * 50; y <= b.bis.y; y += 50) {
                const QPointF p = t.map(QPointF(x, y));
                m.drawLine(p - QPointF(1.5, 0), p + QPointF(1.5, 0));
                m.drawLine(p - QPointF(0, 1.5), p + QPointF(0, 1.5));
            }
        m.setRenderHint(QPainter::Antialiasing);
        flugzeugMalen(m, z, t, 1);
        m.restore();
        // Crop marks at the corners of the sheet's part, outside it.
        m.setPen(stift(Qt::black, 0.5));
        for (const QPointF& ecke : {inhalt.topLeft(), inhalt.topRight(), inhalt.bottomLeft(), inhalt.bottomRight()}) {
            const double sx = ecke.x() < seite.width() / 2 ? -1 : 1, sy = ecke.y() < seite.height() / 2 ? -1 : 1;
            m.drawLine(ecke + QPointF(sx * 1, 0), ecke + QPointF(sx * 6, 0));
            m.drawLine(ecke + QPointF(0, sy * 1), ecke + QPointF(0, sy * 6));
        }
        const double fuss = inhalt.bottom() + 4;
        text(m, QRectF(planRand, fuss, inhaltB / 2, 5),
             Tr("Werkstatt", "Blatt %1 von %2, Zeile %3, Spalte %4")
                 .arg(nummer)
                 .arg(blaetter)
                 .arg(b.zeile)
                 .arg(b.spalte),
             3.2, Qt::AlignLeft | Qt::AlignVCenter, true);
        text(m, QRectF(planRand, fuss + 5, inhaltB / 2, 5), titel.modell + Tr("Werkstatt", ", Maßstab 1:1"), 2.8);
        // The check bar: 100 mm exactly, if the printer did not scale.
        const QRectF balken(planRand + inhaltB - 100, fuss + 1, 100, 2);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawRect(balken);
        m.setBrush(Qt::NoBrush);
        text(m, QRectF(balken.left(), balken.bottom() + 0.5, 100, 4), Tr("Werkstatt", "100 mm: bitte nachmessen"), 2.5,
             Qt::AlignCenter);
    }
    if (!m.end()) {
        fehler = Tr("Werkstatt", "das Gerät meldet einen Fehler");
        return false;
    }
    return true;
}

bool BauplanSchreiben(const Werkstattzeichnung& z, const Titelblock& titel, const QPageSize& papier,
                      double ueberlappung, const QString& pfad, QString& fehler) {
    if (QFileInfo(pfad).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
        fehler = Tr("Werkstatt", "ein Bauplan wird als .pdf geschrieben");
        return false;
    }
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("cgplan"));
        pdf.setTitle(Druckbar(titel.modell) + Tr("Werkstatt", " – Bauplan 1:1"));
        if (!BauplanMalen(pdf, z, titel, papier, ueberlappung, fehler)) return false;
    }
    puffer.close();
    return DateiSchreiben(pfad, inhalt, fehler);
}

}  // namespace cgplan
