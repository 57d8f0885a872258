#include "graphics/Werkstatt.h"

#include "graphics/Bildliste.h"
#include "model/Anordnung.h"
#include "model/Einheiten.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// A biplane's or tandem's second wing with its name: a tandem's at its place behind the first, a
// biplane's lower wing beside the aircraft on the side away from a laid-flat V-tail, at its own
// stagger, so that both wings can be cut from the sheet.
void zweiterFluegel(const Geometrie& g, const Zweitfluegel& zf, Werkstattzeichnung& z, Einheit einheit) {
    const std::vector<Stuetzstelle> st = Stuetzstellen(zf.G);
    const bool daneben = zf.Art == Anordnung::Doppeldecker;
    const double quer = daneben ? std::max(g.TF.B, g.HLW.B) / 2.0 + 50 + 0.05 * g.TF.B + zf.G.B / 2.0 : 0.0;
    std::vector<Punkt2> umrissZwei = umriss(st, zf.dx);
    for (Punkt2& p : umrissZwei) p.y += quer;
    z.kontur.push_back(umrissZwei);
    for (std::size_t i = 1; i + 1 < st.size(); ++i)
        for (double seite : {1.0, -1.0})
            z.knicke.push_back({Punkt2{zf.dx + st[i].x, quer + seite * st[i].s},
                                Punkt2{zf.dx + st[i].x + st[i].t, quer + seite * st[i].s}});
    const auto laenge = [einheit](double mm) {
        return einheit == Einheit::Millimeter ? Festkomma(mm, 1) : MassZahl(mm, Groesse::Laenge, einheit);
    };
    const std::string dx = laenge(zf.dx), dz = laenge(std::fabs(zf.dz));
    // The name beside the tip away from the axis, clear of the part.
    //: Flügel 2: the second wing of a biplane or tandem. %1 is the drawing's scale.
    z.texte.push_back(
        {{zf.dx, quer + zf.G.B / 2.0},
         MitEinheitenwoertern(
             daneben ? Einsetzen(Ue("Werkstatt", "Flügel 2 (unten) %1: Staffelung %2 mm, Spalt %3 mm"), {"%1", dx, dz})
                     : Einsetzen(Ue("Werkstatt", "Flügel 2 (hinten) %1: %2 mm hinter Flügel 1, %3 mm %4"),
                                 {"%1", dx, dz, zf.dz < 0 ? Ue("Werkstatt", "tiefer") : Ue("Werkstatt", "höher")}),
             einheit),
         1});
}

}  // namespace

std::string ImMassstab(const std::string& text, double teil, double massstab) {
    return Einsetzen(text, {"1:" + Kurzform(massstab * teil, 6)});
}

Werkstattzeichnung WerkstattZeichnen(const Geometrie& g, const Marken& marken, bool ersatz, Einheit einheit) {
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
        // A biplane's or tandem's wing: the combined chord is the one that counts.
        const std::optional<Bezugsfluegel> bezug =
            f == &g.TF && ZweiterFluegelMitSpannweite(g) ? BezugsfluegelVon(g.TF, *g.ZweiterFluegel) : std::nullopt;
        if (ersatz && bezug) {
            const double x1 = bezug->x, x2 = x1 + bezug->t, b = bezug->b / 2.0;
            z.ersatz.push_back({Punkt2{x1, -b}, Punkt2{x2, -b}, Punkt2{x2, b}, Punkt2{x1, b}});
        } else if (ersatz && f->te > 0) {
            const double x1 = dx + f->xe, x2 = x1 + f->te, b = f->be * quer / 2.0;
            z.ersatz.push_back({Punkt2{x1, -b}, Punkt2{x2, -b}, Punkt2{x2, b}, Punkt2{x1, b}});
        }
    }
    if (const Zweitfluegel* zf = ZweiterFluegelMitSpannweite(g)) zweiterFluegel(g, *zf, z, einheit);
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
    z.empfohlen = marke(marken.empfohlen);
    z.hinten = marke(marken.hinten);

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
    for (const auto& m : {z.schwerpunkt, z.neutralpunkt, z.neutralpunktWirbelgitter, z.empfohlen, z.hinten})
        if (m) alle(*m);
    // The front view either way up, as the writers turn it.
    if (z.vorn)
        for (const Strecke2& s : z.vorn->linien)
            for (const Punkt2& p : s)
                for (double oben : {-1.0, 1.0}) alle({z.vorn->mitte.x + p.x, z.vorn->mitte.y + oben * p.y});
    for (const Beschriftung& t : z.texte) alle(t.ort);
    return z;
}

}  // namespace cgplan
