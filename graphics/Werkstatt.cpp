#include "graphics/Werkstatt.h"

#include "graphics/Bildliste.h"
#include "model/Cp1252.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace cgplan {

namespace {

// Leading edge from the left tip to the right tip, trailing edge back: one closed outline.
std::vector<Punkt2> umriss(const std::vector<Stuetzstelle>& st, double dx) {
    std::vector<Punkt2> p;
    for (auto it = st.rbegin(); it != st.rend(); ++it) p.push_back({dx + it->x, -it->s});
    for (std::size_t i = 1; i < st.size(); ++i) p.push_back({dx + st[i].x, st[i].s});
    for (auto it = st.rbegin(); it != st.rend(); ++it) p.push_back({dx + it->x + it->t, it->s});
    for (std::size_t i = 1; i < st.size(); ++i) p.push_back({dx + st[i].x + st[i].t, -st[i].s});
    return p;
}

void einschliessen(Werkstattzeichnung& z, Punkt2 p) {
    z.min = {std::min(z.min.x, p.x), std::min(z.min.y, p.y)};
    z.max = {std::max(z.max.x, p.x), std::max(z.max.y, p.y)};
}

// One half of a V-tail laid flat at true size, below the wing's tip on the side of negative y
// with its root chord at the tail's place; and a front view, reduced to a quarter, behind the
// aircraft.
void vLeitwerkAbwickeln(const Geometrie& g, Werkstattzeichnung& z) {
    const std::vector<Stuetzstelle> st = Stuetzstellen(g.HLW);
    const double abstand = 50 + 0.05 * g.TF.B;
    const double y0 = -(std::max(g.TF.B, g.HLW.B) / 2.0 + abstand);
    std::vector<Punkt2> haelfte;
    for (const Stuetzstelle& s : st) haelfte.push_back({g.RH + s.x, y0 - s.s});
    for (auto it = st.rbegin(); it != st.rend(); ++it) haelfte.push_back({g.RH + it->x + it->t, y0 - it->s});
    z.kontur.push_back(haelfte);
    z.texte.push_back({{g.RH, y0}, Ue("Werkstatt", "V-Leitwerk, eine Hälfte abgewickelt %1"), 1});

    constexpr double klein = 0.25;
    const double hinten = std::max(g.lR - g.NA, g.RH + g.HLW.t[Innen] + g.HLW.x[Aussen]);
    Frontansicht vorn;
    const double halb = g.TF.B / 2.0 * klein;
    vorn.mitte = {hinten + abstand + halb, 0};
    vorn.linien.push_back({Punkt2{-halb, 0}, Punkt2{halb, 0}});
    const double w = g.LW.Winkel * std::numbers::pi / 180, h = g.LW.Hoehe * klein, l = g.HLW.B / 2.0 * klein;
    for (double seite : {-1.0, 1.0})
        vorn.linien.push_back({Punkt2{0, h}, Punkt2{seite * l * std::cos(w), h + l * std::sin(w)}});
    if (h != 0) vorn.linien.push_back({Punkt2{0, 0}, Punkt2{0, h}});
    vorn.text = Einsetzen(Ue("Werkstatt", "Ansicht von vorn %1, V-Winkel %2°"), {"%1", Festkomma(g.LW.Winkel, 1)});
    vorn.teil = 1 / klein;
    z.vorn = vorn;
}

}  // namespace

std::string ImMassstab(const std::string& text, double teil, double massstab) {
    return Einsetzen(text, {"1:" + Kurzform(massstab * teil, 6)});
}

Werkstattzeichnung WerkstattZeichnen(const Geometrie& g, const Marken& marken, bool ersatz) {
    Werkstattzeichnung z;
    const bool leitwerk = g.HLW.B > 0;
    // A V-tail's stations as seen from above.
    const double projektion = VProjektion(g.LW);
    struct Flaeche {
        const Grundriss* f;
        double dx, quer;
    };
    std::vector<Flaeche> flaechen{{&g.TF, 0.0, 1.0}};
    if (leitwerk) flaechen.push_back({&g.HLW, g.RH, projektion});
    for (const auto& [f, dx, quer] : flaechen) {
        std::vector<Stuetzstelle> st = Stuetzstellen(*f);
        for (Stuetzstelle& s : st) s.s *= quer;
        z.kontur.push_back(umriss(st, dx));
        // The kinks' chords, on both halves.
        for (std::size_t i = 1; i + 1 < st.size(); ++i)
            for (double seite : {1.0, -1.0})
                z.knicke.push_back(
                    {Punkt2{dx + st[i].x, seite * st[i].s}, Punkt2{dx + st[i].x + st[i].t, seite * st[i].s}});
        if (ersatz && f->te > 0) {
            const double x1 = dx + f->xe, x2 = x1 + f->te, b = f->be * quer / 2.0;
            z.ersatz.push_back({Punkt2{x1, -b}, Punkt2{x2, -b}, Punkt2{x2, b}, Punkt2{x1, b}});
        }
    }
    // A V-tail with an angle no calculation takes has nothing to lay flat.
    if (leitwerk && g.LW.Form == Leitwerksform::V && WinkelBrauchbar(g.LW.Winkel) && std::isfinite(g.LW.Hoehe))
        vLeitwerkAbwickeln(g, z);
    // The fuselage: a half ellipse from the nose to the wing's leading edge, the sides along
    // the largest width to the CG, and from there to the tail end.
    const double NA = RumpfVorn(g), b = g.Dmax / 2, schwerpunkt = marken.RSP.value_or(0.0), ende = g.lR - g.NA;
    if (g.lR > 0) {
        constexpr int bogen = 24;
        for (int i = 0; i <= bogen; ++i) {
            const double w = std::numbers::pi * i / bogen;  // from the upper side round the nose
            z.rumpf.push_back({-NA * std::sin(w), b * std::cos(w)});
        }
        z.rumpf.push_back({schwerpunkt, -b});
        z.rumpf.push_back({ende, 0});
        z.rumpf.push_back({schwerpunkt, b});
    }
    const auto marke = [](std::optional<double> x) { return x ? std::optional<Punkt2>(Punkt2{*x, 0}) : std::nullopt; };
    z.schwerpunkt = marke(marken.RSP);
    z.neutralpunkt = marke(marken.NP);
    z.neutralpunktWirbelgitter = marke(marken.NPWirbelgitter);

    bool erster = true;
    const auto alle = [&](Punkt2 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        p = {Darstellbar(p.x), Darstellbar(p.y)};
        if (erster) z.min = z.max = p;
        erster = false;
        einschliessen(z, p);
    };
    for (const auto& k : z.kontur) std::for_each(k.begin(), k.end(), alle);
    for (const auto& r : z.ersatz) std::for_each(r.begin(), r.end(), alle);
    std::for_each(z.rumpf.begin(), z.rumpf.end(), alle);
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter})
        if (m) alle(*m);
    // The front view either way up, as the writers turn it.
    if (z.vorn)
        for (const Strecke2& s : z.vorn->linien)
            for (const Punkt2& p : s)
                for (double oben : {-1.0, 1.0}) alle({z.vorn->mitte.x + p.x, z.vorn->mitte.y + oben * p.y});
    for (const Beschriftung& t : z.texte) alle(t.ort);
    return z;
}

namespace {

// Group code and value lines of a DXF file; numbers with the point, whatever the locale.
class Dxf {
public:
    void gruppe(int code, const std::string& wert) {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += wert;
        text_ += "\r\n";
    }
    void zahl(int code, double wert) {
        char puffer[64];
        const auto [ende, fehler] =
            std::to_chars(puffer, puffer + sizeof puffer, Darstellbar(wert) + 0.0, std::chars_format::fixed, 4);
        gruppe(code, fehler == std::errc() ? std::string(puffer, ende) : std::string("0"));
    }
    void ganz(int code, int wert) { gruppe(code, std::to_string(wert)); }
    void punkt(Punkt2 p, int basis = 10) {
        zahl(basis, p.x);
        zahl(basis + 10, p.y);
        zahl(basis + 20, 0);
    }
    void linie(const char* schicht, Punkt2 a, Punkt2 b) {
        gruppe(0, "LINE");
        gruppe(8, schicht);
        punkt(a, 10);
        punkt(b, 11);
    }
    void umriss(const char* schicht, const std::vector<Punkt2>& punkte) {
        gruppe(0, "POLYLINE");
        gruppe(8, schicht);
        ganz(66, 1);
        punkt({0, 0});
        ganz(70, 1);  // closed
        for (Punkt2 p : punkte) {
            gruppe(0, "VERTEX");
            gruppe(8, schicht);
            punkt(p);
        }
        gruppe(0, "SEQEND");
        gruppe(8, schicht);
    }
    void kreis(const char* schicht, Punkt2 m, double r) {
        gruppe(0, "CIRCLE");
        gruppe(8, schicht);
        punkt(m);
        zahl(40, r);
    }
    // A circle with a cross along the axes, or with `schraeg` a diagonal one inside it.
    void marke(const char* schicht, Punkt2 m, double r, bool schraeg = false) {
        kreis(schicht, m, r);
        const double a = schraeg ? r * std::numbers::sqrt2 / 2 : 1.5 * r;
        linie(schicht, {m.x - a, m.y - (schraeg ? a : 0)}, {m.x + a, m.y + (schraeg ? a : 0)});
        linie(schicht, {m.x - (schraeg ? a : 0), m.y + a}, {m.x + (schraeg ? a : 0), m.y - a});
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Windows-1252 as the header says. A character it cannot hold, a control character that
// would break the group structure, DEL and the bytes the code page leaves undefined become
// "?"; every "%" is written as "%%%", the code for a plain percent sign, so that no "%%d",
// "%%p", "%%c" or "%%u" in a name acts as a control code; a long name is cut.
std::string ansiText(const std::string& utf8) {
    std::string ansi;
    if (const std::optional<std::string> ganz = Utf8NachCp1252(utf8)) {
        ansi = *ganz;
    } else {
        for (unsigned char c : utf8) {
            if (c < 0x80)
                ansi.push_back(static_cast<char>(c));
            else if (c >= 0xC0)
                ansi.push_back('?');  // the first byte of a character outside the code page
        }
    }
    if (ansi.size() > DxfTitelHoechstens) ansi = ansi.substr(0, DxfTitelHoechstens - 3) + "...";
    std::string text;
    for (char c : ansi) {
        if (Cp1252Steuerzeichen(c))
            text.push_back('?');
        else if (c == '%')
            text += "%%%";
        else
            text.push_back(c);
    }
    return text;
}

struct Schicht {
    const char* name;
    int farbe;  // AutoCAD colour index
};
constexpr Schicht schichten[] = {{"KONTUR", 7},      {"KNICKE", 8},       {"ERSATZ", 1},      {"RUMPF", 3},
                                 {"SCHWERPUNKT", 6}, {"NEUTRALPUNKT", 5}, {"BESCHRIFTUNG", 2}};
// Only in a drawing with a front view (a V-tail): the others keep their layers as they were.
constexpr Schicht vornSchicht{"VORNANSICHT", 4};

}  // namespace

std::string DxfText(const Werkstattzeichnung& z, const std::string& titel) {
    Dxf d;
    d.gruppe(0, "SECTION");
    d.gruppe(2, "HEADER");
    d.gruppe(9, "$ACADVER");
    d.gruppe(1, "AC1009");
    d.gruppe(9, "$DWGCODEPAGE");
    d.gruppe(3, "ANSI_1252");
    d.gruppe(9, "$INSUNITS");
    d.ganz(70, 4);  // millimetres
    d.gruppe(9, "$EXTMIN");
    d.punkt(z.min);
    d.gruppe(9, "$EXTMAX");
    d.punkt(z.max);
    d.gruppe(0, "ENDSEC");

    d.gruppe(0, "SECTION");
    d.gruppe(2, "TABLES");
    d.gruppe(0, "TABLE");
    d.gruppe(2, "LTYPE");
    d.ganz(70, 1);
    d.gruppe(0, "LTYPE");
    d.gruppe(2, "CONTINUOUS");
    d.ganz(70, 0);
    d.gruppe(3, "Solid line");
    d.ganz(72, 65);
    d.ganz(73, 0);
    d.zahl(40, 0);
    d.gruppe(0, "ENDTAB");
    d.gruppe(0, "TABLE");
    d.gruppe(2, "LAYER");
    std::vector<Schicht> alle(std::begin(schichten), std::end(schichten));
    if (z.vorn) alle.push_back(vornSchicht);
    d.ganz(70, static_cast<int>(alle.size()));
    for (const Schicht& s : alle) {
        d.gruppe(0, "LAYER");
        d.gruppe(2, s.name);
        d.ganz(70, 0);
        d.ganz(62, s.farbe);
        d.gruppe(6, "CONTINUOUS");
    }
    d.gruppe(0, "ENDTAB");
    d.gruppe(0, "ENDSEC");

    d.gruppe(0, "SECTION");
    d.gruppe(2, "ENTITIES");
    for (const auto& k : z.kontur) d.umriss("KONTUR", k);
    for (const Strecke2& s : z.knicke) d.linie("KNICKE", s[0], s[1]);
    for (const auto& r : z.ersatz) d.umriss("ERSATZ", {r.begin(), r.end()});
    if (!z.rumpf.empty()) d.umriss("RUMPF", z.rumpf);
    if (z.schwerpunkt) d.marke("SCHWERPUNKT", *z.schwerpunkt, 6);
    if (z.neutralpunkt) d.marke("NEUTRALPUNKT", *z.neutralpunkt, 8, true);
    if (z.neutralpunktWirbelgitter) d.marke("NEUTRALPUNKT", *z.neutralpunktWirbelgitter, 5);
    // Up is +y in a DXF.
    if (z.vorn)
        for (const Strecke2& s : z.vorn->linien)
            d.linie(vornSchicht.name, {z.vorn->mitte.x + s[0].x, z.vorn->mitte.y + s[0].y},
                    {z.vorn->mitte.x + s[1].x, z.vorn->mitte.y + s[1].y});
    for (const Beschriftung& b : z.texte) {
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({b.ort.x, b.ort.y + 8});
        d.zahl(40, 5);
        d.gruppe(1, ansiText(ImMassstab(b.text, b.teil, 1)));
    }
    if (z.vorn) {
        // Below its wing line: the tail rises above it.
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({z.vorn->mitte.x - std::fabs(z.vorn->linien.front()[0].x), z.vorn->mitte.y - 12});
        d.zahl(40, 5);
        d.gruppe(1, ansiText(ImMassstab(z.vorn->text, z.vorn->teil, 1)));
    }
    if (!titel.empty()) {
        // Lettering on a layer of its own: a laser that cuts KONTUR does not cut the name.
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({z.min.x, z.min.y - 20});
        d.zahl(40, 10);
        d.gruppe(1, ansiText(titel));
    }
    d.gruppe(0, "ENDSEC");
    d.gruppe(0, "EOF");
    return d.text();
}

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
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter})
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
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter})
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
