/*
 * Prints a Werkstattzeichnung as a full-size plan on a paged device. planlage lays the drawing out
 * with BauplanEinteilen on the paper both upright and across, less margins and foot. BauplanSeiten
 * and BauplanMalen both start from it, so the counted and the printed pages agree. BauplanMalen
 * opens its painter on the first printed page, draws the overview as page 1 and then one page per
 * Planblatt at 1:1 in millimetres, and ends the painter. BauplanSchreiben renders into an
 * in-memory PDF and only then hands the bytes to DateiSchreiben.
 */
#include "adapter/Bauplan.h"

#include "adapter/Dateien.h"
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Papiermalen.h"
#include "adapter/Sprache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace cgplan {

using namespace papier;

// Names compare case-insensitively, so "a4" gives A4; any other name gives nothing.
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

// An empty blaetter list means the layout failed. Upright is taken first; across replaces it only
// when it succeeds and needs strictly fewer sheets, so a tie stays upright.
Planlage planlage(const Werkstattzeichnung& z, const QPageSize& papier, double ueberlappung) {
    const QSizeF hoch = papier.size(QPageSize::Millimeter);
    const auto planFuer = [&](QSizeF seite) {
        return BauplanEinteilen(z, seite.width() - 2 * planRand, seite.height() - 2 * planRand - planFuss,
                                ueberlappung);
    };
    // Across is the upright size with width and height swapped.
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
    // One more than the sheets, for the overview page.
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
    // Size, orientation and margins apply to the page being started, so they are set before begin
    // or newPage. The first printed page begins the painter, each later one calls newPage, and
    // every page resets the transform to millimetres through mmAuf.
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
        // The longer side is taken as the width whatever size() reports. The sheet layout is then
        // scaled by the smaller ratio to fit and centred on the page.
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
        // faktor goes along so the overview can state the scale it is drawn at.
        BlattMalen(m, z, uebersicht, &plan, faktor);
    }

    // The same content area that planlage handed to BauplanEinteilen.
    const double inhaltB = seite.width() - 2 * planRand, inhaltH = seite.height() - 2 * planRand - planFuss;
    int nummer = 1;
    for (const Planblatt& b : plan.blaetter) {
        // nummer counts skipped sheets too, so printed pages keep their numbers in the whole plan.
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
        // The first cross sits at the first multiple of 50 at or past the window's corner: von.x
        // 180 gives 200, 250, … up to bis.x. Each arm is 3 mm long.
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
            // sx and sy point away from the page's centre, so each mark runs outward from 1 to 6
            // mm beyond its corner, leaving a 1 mm gap.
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
        text(m, QRectF(planRand, fuss + 5, inhaltB / 2, 5), Tr("Werkstatt", "%1, Maßstab 1:1").arg(titel.modell), 2.8);
        // The check bar: 100 mm exactly, if the printer did not scale.
        const QRectF balken(planRand + inhaltB - 100, fuss + 1, 100, 2);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawRect(balken);
        m.setBrush(Qt::NoBrush);
        text(m, QRectF(balken.left(), balken.bottom() + 0.5, 100, 4), Tr("Werkstatt", "100 mm: bitte nachmessen"), 2.5,
             Qt::AlignCenter);
        // In inches a second bar below: 4 in, 101.6 mm, flush right with the first.
        if (AktuelleEinheit() == Einheit::Zoll) {
            const double zoll = 4 * MillimeterJeZoll;
            const QRectF zollBalken(balken.right() - zoll, balken.bottom() + 5, zoll, 2);
            m.setPen(Qt::NoPen);
            m.setBrush(Qt::black);
            m.drawRect(zollBalken);
            m.setBrush(Qt::NoBrush);
            text(m, QRectF(zollBalken.left(), zollBalken.bottom() + 0.5, zoll, 4),
                 Tr("Werkstatt", "4 in: bitte nachmessen"), 2.5, Qt::AlignCenter);
        }
    }
    // The painter is ended once, after every page; a device failure shows here.
    if (!m.end()) {
        fehler = Tr("Werkstatt", "das Gerät meldet einen Fehler");
        return false;
    }
    return true;
}

bool BauplanSchreiben(const Werkstattzeichnung& z, const Titelblock& titel, const QPageSize& papier,
                      double ueberlappung, const QString& pfad, QString& fehler) {
    // Only a ".pdf" ending, in any case, is accepted.
    if (QFileInfo(pfad).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
        fehler = Tr("Werkstatt", "ein Bauplan wird als .pdf geschrieben");
        return false;
    }
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is gone before the buffer closes. A failed
        // layout returns before any file is touched.
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("cgplan"));
        pdf.setTitle(Tr("Werkstatt", "%1 – Bauplan 1:1").arg(Druckbar(titel.modell)));
        if (!BauplanMalen(pdf, z, titel, papier, ueberlappung, fehler)) return false;
    }
    puffer.close();
    // The target is touched only once the whole PDF is in memory.
    return DateiSchreiben(pfad, inhalt, fehler);
}

}  // namespace cgplan
