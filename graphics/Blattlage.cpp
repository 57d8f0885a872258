#include "graphics/Blattlage.h"

#include <cmath>

namespace cgplan {

Blattlage BlattEinpassen(const Werkstattzeichnung& z, const Papierrechteck& bereich) {
    const double breite = z.max.x - z.min.x, hoehe = z.max.y - z.min.y;
    static constexpr double stufen[] = {1, 2, 2.5, 5};
    Blattlage lage;
    // The usual scales, smallest reduction first: 1, 2, 2.5, 5, 10, 20, 25, 50, 100, ...
    for (double zehner = 1; zehner <= 1e12; zehner *= 10) {
        bool passt = false;
        for (double stufe : stufen) {
            lage.massstab = stufe * zehner;
            if (breite / lage.massstab <= bereich.breite && hoehe / lage.massstab <= bereich.hoehe) {
                passt = true;
                break;
            }
        }
        if (passt) break;
    }
    lage.versatzX = bereich.links + (bereich.breite - breite / lage.massstab) / 2 - z.min.x / lage.massstab;
    lage.versatzY = bereich.oben + (bereich.hoehe - hoehe / lage.massstab) / 2 - z.min.y / lage.massstab;
    return lage;
}

namespace {

// The part of the segment a-b inside the rectangle von-bis, as parameters from 0 (a) to 1 (b);
// nothing where it misses the rectangle (Liang-Barsky clipping).
std::optional<std::pair<double, double>> abschnitt(Punkt2 a, Punkt2 b, Punkt2 von, Punkt2 bis) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy}, q[] = {a.x - von.x, bis.x - a.x, a.y - von.y, bis.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
            if (t0 > t1) return std::nullopt;
        }
    }
    return std::pair{t0, t1};
}

// The front view's lines as the paper shows them, up towards -y.
std::vector<Strecke2> vornLinien(const Werkstattzeichnung& z) {
    std::vector<Strecke2> linien;
    if (z.vorn)
        for (const Strecke2& s : z.vorn->linien)
            linien.push_back({Punkt2{z.vorn->mitte.x + s[0].x, z.vorn->mitte.y - s[0].y},
                              Punkt2{z.vorn->mitte.x + s[1].x, z.vorn->mitte.y - s[1].y}});
    return linien;
}

bool schneidet(Punkt2 a, Punkt2 b, Punkt2 von, Punkt2 bis) { return abschnitt(a, b, von, bis).has_value(); }

// How much of the segment a-b lies in the rectangle von-bis, mm.
double laengeDarin(Punkt2 a, Punkt2 b, Punkt2 von, Punkt2 bis) {
    const auto t = abschnitt(a, b, von, bis);
    return t ? (t->second - t->first) * std::hypot(b.x - a.x, b.y - a.y) : 0.0;
}

// Less than this much of the aircraft's lines on a sheet, beside what its neighbours show too,
// is a sliver: not worth a sheet of paper.
constexpr double splitter = 3;

// Whether a sheet shows enough of the aircraft: outlines, kinks or fuselage of at least a few
// millimetres in its own part (without the strips its neighbours repeat), or a mark. The
// equivalent rectangles alone are no reason for a sheet.
bool lohntSich(const Werkstattzeichnung& z, Punkt2 von, Punkt2 bis) {
    double laenge = 0;
    const auto umlauf = [&](const std::vector<Punkt2>& punkte) {
        for (std::size_t i = 0; i < punkte.size(); ++i)
            laenge += laengeDarin(punkte[i], punkte[(i + 1) % punkte.size()], von, bis);
    };
    for (const auto& k : z.kontur) umlauf(k);
    umlauf(z.rumpf);
    for (const Strecke2& s : z.knicke) laenge += laengeDarin(s[0], s[1], von, bis);
    for (const Strecke2& s : vornLinien(z)) laenge += laengeDarin(s[0], s[1], von, bis);
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter, z.empfohlen, z.hinten})
        if (m && m->x >= von.x && m->x <= bis.x && m->y >= von.y && m->y <= bis.y) return true;
    return laenge >= splitter;
}

bool beruehrt(const Werkstattzeichnung& z, Punkt2 von, Punkt2 bis) {
    const auto umlauf = [&](auto anfang, auto ende) {
        for (auto it = anfang; it != ende; ++it) {
            const auto naechster = std::next(it) == ende ? anfang : std::next(it);
            if (schneidet(*it, *naechster, von, bis)) return true;
        }
        return false;
    };
    for (const auto& k : z.kontur)
        if (umlauf(k.begin(), k.end())) return true;
    for (const auto& r : z.ersatz)
        if (umlauf(r.begin(), r.end())) return true;
    if (umlauf(z.rumpf.begin(), z.rumpf.end())) return true;
    for (const Strecke2& s : z.knicke)
        if (schneidet(s[0], s[1], von, bis)) return true;
    for (const Strecke2& s : vornLinien(z))
        if (schneidet(s[0], s[1], von, bis)) return true;
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter, z.empfohlen, z.hinten})
        if (m && schneidet(*m, *m, von, bis)) return true;
    return false;
}

}  // namespace

Bauplan BauplanEinteilen(const Werkstattzeichnung& z, double breite, double hoehe, double ueberlappung) {
    Bauplan plan;
    const double schrittX = breite - ueberlappung, schrittY = hoehe - ueberlappung;
    if (!(schrittX > 0) || !(schrittY > 0)) return plan;
    const auto anzahl = [&](double laenge, double schritt) {
        return std::max(1.0, std::ceil((laenge - ueberlappung) / schritt - 1e-9));
    };
    const double laengeX = z.max.x - z.min.x, laengeY = z.max.y - z.min.y;
    const double spalten = anzahl(laengeX, schrittX), zeilen = anzahl(laengeY, schrittY);
    // Beyond this a plan is no plan; the caller says so instead of printing a forest away.
    if (!(spalten * zeilen <= BauplanHoechstens)) return plan;
    plan.spalten = static_cast<int>(spalten);
    plan.zeilen = static_cast<int>(zeilen);
    // The sheets' grid is centred on the aircraft.
    const double x0 = z.min.x - ((plan.spalten - 1) * schrittX + breite - laengeX) / 2;
    const double y0 = z.min.y - ((plan.zeilen - 1) * schrittY + hoehe - laengeY) / 2;
    for (int r = 0; r < plan.zeilen; ++r)
        for (int c = 0; c < plan.spalten; ++c) {
            const Punkt2 von{x0 + c * schrittX, y0 + r * schrittY}, bis{von.x + breite, von.y + hoehe};
            // Its own part: without the strips it shares with the next sheet to the right and below.
            const Punkt2 eigenBis{bis.x - (c + 1 < plan.spalten ? ueberlappung : 0),
                                  bis.y - (r + 1 < plan.zeilen ? ueberlappung : 0)};
            // A sheet that would stay blank, or show only a sliver, is not printed.
            if (beruehrt(z, von, bis) && lohntSich(z, von, eigenBis)) plan.blaetter.push_back({r + 1, c + 1, von, bis});
        }
    return plan;
}

}  // namespace cgplan
