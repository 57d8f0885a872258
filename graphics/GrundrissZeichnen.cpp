/*
 * Turns the stored geometry into what the planform picture reads, then draws that picture and its
 * overlay into a Bildliste. GrundrissAusSpalten and UeberlagerungAus fill the two data records.
 * GrundrissZeichnen sets the origin in the shared Zeichenlage and the scale. The overlay and the
 * marks read that origin, so they must come after it. FensterbildZeichnen calls them in that
 * order, and their drawing state (fill, line style, width) carries over from one call to the next.
 */
#include "graphics/GrundrissZeichnen.h"

#include "graphics/Kontur.h"
#include "model/Anordnung.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>

namespace cgplan {

GrundrissDaten GrundrissAusSpalten(const Geometrie& g, const Spaltentexte& tf, const Spaltentexte& hlw) {
    GrundrissDaten d;
    d.B = g.TF.B;
    // A canard ahead of the nose: the nose reaches it, the tail end stays.
    d.lR = Einfach(g.lR + (RumpfVorn(g) - g.NA));
    d.NA = Einfach(RumpfVorn(g));
    d.RH = Einfach(g.RH);
    d.typTF = g.TF.Typ;
    d.typHLW = g.HLW.Typ;
    // The root's station and offset are 0 whatever its fields say.
    const auto spalten = [](const Spaltentexte& texte, int anzahl, float* t, float* x, float* s) {
        for (int k = 0; k < anzahl; ++k) {
            t[k] = EinfachAusText(texte.t[static_cast<std::size_t>(k)]);
            x[k] = k == 0 ? 0.0f : EinfachAusText(texte.x[static_cast<std::size_t>(k)]);
            s[k] = k == 0 ? 0.0f : EinfachAusText(texte.s[static_cast<std::size_t>(k)]);
        }
    };
    spalten(tf, 4, d.tTF, d.xTF, d.sTF);
    spalten(hlw, 3, d.tHLW, d.xHLW, d.sHLW);
    if (g.LW.Form == Leitwerksform::V)
        for (float& s : d.sHLW) s = Einfach(s * VProjektion(g.LW));
    d.ente = g.LW.Form == Leitwerksform::Ente;
    if (const Zweitfluegel* z = ZweiterFluegelMitSpannweite(g)) {
        ZweitUmriss u;
        u.typ = z->G.Typ;
        const std::vector<Stuetzstelle> st = Stuetzstellen(z->G);
        // Indices past the last support station take the last one, so unused stations repeat the
        // tip. With no stations at all, the arrays stay zero.
        for (std::size_t k = 0; k < 4 && !st.empty(); ++k) {
            const Stuetzstelle& p = st[std::min(k, st.size() - 1)];
            u.t[k] = Einfach(p.t);
            u.x[k] = Einfach(p.x);
            u.s[k] = Einfach(p.s);
        }
        u.dx = Einfach(z->dx);
        u.unten = z->dz < 0;
        d.zweiter = u;
    }
    return d;
}

UeberlagerungDaten UeberlagerungAus(const Geometrie& g, double RSP, float pi) {
    UeberlagerungDaten u;
    u.beTF = g.TF.be;
    u.teTF = g.TF.te;
    u.xeTF = g.TF.xe;
    u.FTF = g.TF.F;
    u.beHLW = g.LW.Form == Leitwerksform::V ? Einfach(g.HLW.be * VProjektion(g.LW)) : g.HLW.be;
    u.teHLW = g.HLW.te;
    u.xeHLW = g.HLW.xe;
    u.RSP = RSP;
    u.NA = RumpfVorn(g);
    u.Dmax = g.Dmax;
    // Uses the same nose shift as the planform, in double precision, so the fuselage sides end
    // where the axis does.
    u.lR = g.lR + (RumpfVorn(g) - g.NA);
    u.RH = g.RH;
    u.Pi = pi;
    if (const Zweitfluegel* z = ZweiterFluegelMitSpannweite(g)) u.bezug = BezugsfluegelVon(g.TF, *z);
    return u;
}

bool GrundrissZeichnen(Ansicht modus, const GrundrissDaten& d, Bildliste& bild, Zeichenlage& lage) {
    // Returns before loeschen, so the old picture is left untouched; the caller hides it.
    if (!d.grafikAn) return false;
    bild.setzeFuellart(Fuellart::Voll);
    bild.setzeFuellfarbe(Gelb);
    bild.loeschen();
    // The picture's height over width. With the default twips this is 7092/5532 ≈ 1.28, and each
    // view keeps it so the drawing is not distorted.
    const float r = static_cast<float>(d.bildHoehe / d.bildBreite);
    lage.X0 = 100;
    // A canard reaching ahead of the fuselage's nose: the nose moves back by as much.
    if (d.ente) lage.X0 = std::max(100.0, 50.0 - (d.NA + d.RH + std::min({0.0f, d.xHLW[1], d.xHLW[2]})));
    // Any other view leaves Y0 as the last call set it.
    if (modus == Ansicht::Halb || modus == Ansicht::Gesamt) lage.Y0 = modus == Ansicht::Halb ? 50 : 0;
    const double X0 = lage.X0, Y0 = lage.Y0;
    const Kontur fluegel = KonturAus(X0 + d.NA, Y0, d.tTF, d.xTF, d.sTF, 4);
    const Kontur leitwerk = KonturAus(X0 + d.NA + d.RH, Y0, d.tHLW, d.xHLW, d.sHLW, 3);
    const std::optional<Kontur> zweiter =
        d.zweiter ? std::optional(KonturAus(X0 + d.NA + d.zweiter->dx, Y0, d.zweiter->t, d.zweiter->x, d.zweiter->s, 4))
                  : std::nullopt;
    // How far the outlines reach: right, down (half view) and off the axis (overall view).
    double rechts = X0, unten = Y0, abstand = 0;
    // Without a second wing, the wing is simply measured twice.
    for (const Kontur& k : {fluegel, leitwerk, zweiter.value_or(fluegel)})
        for (int i = 0; i < 4; ++i) {
            rechts = std::max({rechts, k.xVorn[i], k.xHinten[i]});
            unten = std::max(unten, k.y[i]);
            abstand = std::max(abstand, std::fabs(k.y[i]));
        }
    // A margin of 50 mm, as the axis has ahead of the fuselage's nose.
    constexpr double rand = 50;
    // Example: lR 1000 gives W 1150 and H ≈ 1474. A span of 3000 needs 0.55·3000 = 1650, so H
    // becomes 1650 and W ≈ 1287.
    if (modus == Ansicht::Halb) {
        float W = d.lR + 150;
        float H = r * W;
        if (H < 0.55f * d.B) {
            H = 0.55f * d.B;
            W = H / r;
        }
        // Where a part of wing or tail would lie outside (a short fuselage, a tail far behind),
        // the picture takes the whole aircraft instead.
        if (rechts > W || unten > H) {
            W = std::max(W, static_cast<float>(rechts + rand));
            H = std::max(H, static_cast<float>(unten + rand));
            // Only the shorter side grows, so the ratio r is restored without cutting off what was
            // just made to fit.
            if (H < r * W)
                H = r * W;
            else
                W = H / r;
        }
        bild.setzeMassstab(0, 0, W, H);
    } else if (modus == Ansicht::Gesamt) {
        // The window spans -H to H vertically and 2H/r wide. For a span of 3000, H is 1650 (not
        // below 900·r ≈ 1154), so the width is ≈ 2574.
        float H = d.B / 2 * 1.1f;
        if (H < 900 * r) H = 900 * r;
        if (rechts > 2 * H / r || abstand > H)
            H = std::max({H, static_cast<float>(abstand + rand), static_cast<float>(r * (rechts + rand) / 2)});
        bild.setzeMassstab(0, -H, 2 * H / r, H);
    }

    bild.setzeLinienbreite(1);
    bild.setzeLinienart(Linienart::StrichPunktPunkt);
    bild.linie(X0, Y0, X0 + d.lR, Y0, Rot);
    bild.setzeLinienart(Linienart::Durchgezogen);

    // The pairs are copies of the outlines. Side -1 mirrors them below the axis for the overall
    // view.
    for (const auto& [k, typ] : {std::pair{fluegel, d.typTF}, std::pair{leitwerk, d.typHLW}}) {
        Umriss(bild, k, 1);
        Knicklinien(bild, k, typ, 1);
        if (modus == Ansicht::Gesamt) {
            Umriss(bild, k, -1);
            Knicklinien(bild, k, typ, -1);
        }
    }
    // A biplane's lower wing is dashed where the upper one hides it.
    if (zweiter)
        for (const double spiegel : modus == Ansicht::Gesamt ? std::vector{1.0, -1.0} : std::vector{1.0}) {
            // The lower wing passes the upper outline along, to tell which parts it hides.
            if (d.zweiter->unten)
                VerdeckterUmriss(bild, *zweiter, fluegel, spiegel);
            else
                Umriss(bild, *zweiter, spiegel);
            Knicklinien(bild, *zweiter, d.zweiter->typ, spiegel);
        }
    return true;
}

namespace {

// The CG: a filled red dot on the axis, after a calculation.
void schwerpunktMarke(const UeberlagerungDaten& d, Bildliste& bild, const Zeichenlage& lage) {
    bild.setzeFuellart(Fuellart::Voll);
    bild.setzeFuellfarbe(Rot);
    bild.setzeLinienbreite(2);
    bild.setzeLinienart(Linienart::Durchgezogen);
    // A wing area of zero leaves out the dot but still sets the style. The dot's centre is
    // measured from the wing root, at X0 + NA.
    if (d.FTF != 0) bild.kreis(lage.X0 + d.NA + d.RSP, lage.Y0, 12);
    // Solid line style and width 1 stay set for whatever is drawn next.
    bild.setzeLinienbreite(1);
}

}  // namespace

bool RumpfErsatzZeichnen(Ansicht modus, const UeberlagerungDaten& d, Bildliste& bild, const Zeichenlage& lage) {
    if (!d.grafikAn) return false;
    const double X0 = lage.X0, Y0 = lage.Y0;
    bild.setzeFuellart(Fuellart::Durchsichtig);
    bild.setzeFuellfarbe(Rot);
    bild.setzeLinienbreite(1);
    bild.setzeLinienart(Linienart::StrichPunktPunkt);
    if (d.ersatzAn) {
        struct Ersatz {
            double wurzel;
            float be, te, xe;
        };
        // A biplane's or tandem's wings together: the combined chord is the one that counts.
        const Ersatz fluegel = d.bezug ? Ersatz{X0 + d.NA, static_cast<float>(d.bezug->b),
                                                static_cast<float>(d.bezug->t), static_cast<float>(d.bezug->x)}
                                       : Ersatz{X0 + d.NA, d.beTF, d.teTF, d.xeTF};
        for (const Ersatz& e : {fluegel, Ersatz{X0 + d.NA + d.RH, d.beHLW, d.teHLW, d.xeHLW}}) {
            const double x1 = e.wurzel + e.xe;
            const double x2 = x1 + e.te;
            const double y2 = Y0 + e.be / 2.0;
            // The overall view has Y0 at 0, so -y2 mirrors the rectangle across the axis. The half
            // view draws from the axis down only.
            const double y1 = modus == Ansicht::Gesamt ? -y2 : Y0;
            bild.rechteck(x1, y1, x2, y2, Rot);
        }
    }
    // Must come before the nose and sides: it switches the dash-dot-dot style back to solid for
    // them.
    schwerpunktMarke(d, bild, lage);
    // The last argument divides by NA, so a nose at the root (NA 0) gets no arc.
    if (d.NA != 0) bild.bogen(X0 + d.NA, Y0, d.NA, d.Pi / 2.0, 1.5 * d.Pi, d.Dmax / 2 / d.NA);
    for (double seite : {d.Dmax / 2, -d.Dmax / 2}) {
        // Each side runs RSP along the axis from the nose at half the largest diameter, then
        // closes on the axis at the tail end X0 + lR.
        bild.linieUm(X0 + d.NA, Y0 + seite, d.RSP, 0);
        bild.linieNach(X0 + d.lR, Y0);
    }
    return true;
}

void NeutralpunktMarkeZeichnen(double NP, const UeberlagerungDaten& d, Bildliste& bild, const Zeichenlage& lage) {
    const double x = lage.X0 + d.NA + NP, y = lage.Y0;
    bild.setzeFuellart(Fuellart::Durchsichtig);
    bild.setzeLinienbreite(2);
    bild.setzeLinienart(Linienart::Durchgezogen);
    bild.setzeVordergrund(Blau);
    // An open ring with the cross outside it: the CG dot inside stays in sight.
    bild.kreis(x, y, 16);
    for (const double seite : {-1.0, 1.0}) {
        bild.linie(x + seite * 16, y, x + seite * 28, y, Blau);
        bild.linie(x, y + seite * 16, x, y + seite * 28, Blau);
    }
    // Resets the foreground, which other calls do not set.
    bild.setzeVordergrund(Schwarz);
    bild.setzeLinienbreite(1);
    // Drawn last, so the filled dot lies over the ring.
    schwerpunktMarke(d, bild, lage);
}

void WaegungMarkenZeichnen(double xCG, std::optional<double> xBallast, const UeberlagerungDaten& d, Bildliste& bild,
                           const Zeichenlage& lage) {
    const double y = lage.Y0;
    bild.setzeLinienbreite(2);
    bild.setzeLinienart(Linienart::Durchgezogen);
    const double x = lage.X0 + d.NA + xCG;
    // A diamond with half-diagonals of 18 mm, centred on the axis at the weighed CG.
    bild.linie(x - 18, y, x, y - 18, Dunkelgruen);
    bild.linie(x, y - 18, x + 18, y, Dunkelgruen);
    bild.linie(x + 18, y, x, y + 18, Dunkelgruen);
    bild.linie(x, y + 18, x - 18, y, Dunkelgruen);
    if (xBallast) {
        const double b = lage.X0 + d.NA + *xBallast;
        // Base 28 wide, 30 mm off the axis. The apex stops 6 mm short of it, so the diamond stays
        // clear.
        bild.linie(b - 14, y - 30, b + 14, y - 30, Dunkelgruen);
        bild.linie(b + 14, y - 30, b, y - 6, Dunkelgruen);
        bild.linie(b, y - 6, b - 14, y - 30, Dunkelgruen);
    }
    bild.setzeLinienbreite(1);
}

void EmpfehlungMarkeZeichnen(double x, std::optional<double> hinten, const UeberlagerungDaten& d, Bildliste& bild,
                             const Zeichenlage& lage) {
    const double spitze = lage.X0 + d.NA + x, y = lage.Y0;
    bild.setzeLinienbreite(2);
    bild.setzeLinienart(Linienart::Durchgezogen);
    // Apex 8 mm off the axis, base 48 wide at 50 mm; the aft-limit bar has the same 8 to 50 mm
    // span.
    bild.linie(spitze, y + 8, spitze + 24, y + 50, Rot);
    bild.linie(spitze + 24, y + 50, spitze - 24, y + 50, Rot);
    bild.linie(spitze - 24, y + 50, spitze, y + 8, Rot);
    if (hinten) {
        const double stab = lage.X0 + d.NA + *hinten;
        bild.linie(stab, y + 8, stab, y + 50, Rot);
    }
    bild.setzeLinienbreite(1);
}

Fensterbildstand FensterbildZeichnen(Ansicht modus, const Fensterbild& f, Bildliste& bild, Zeichenlage& lage) {
    Fensterbildstand stand;
    stand.grundriss = GrundrissZeichnen(modus, f.planform, bild, lage);
    stand.ueberlagerung = RumpfErsatzZeichnen(modus, f.ueberlagerung, bild, lage);
    // The marks depend on the overlay only; a failed planform does not stop it. They come in this
    // order, so the weighing's marks end up on top.
    if (!stand.ueberlagerung) return stand;
    if (f.xEmpfohlen) EmpfehlungMarkeZeichnen(*f.xEmpfohlen, f.xHinten, f.ueberlagerung, bild, lage);
    if (f.NPWirbelgitter) NeutralpunktMarkeZeichnen(*f.NPWirbelgitter, f.ueberlagerung, bild, lage);
    if (f.xGewogen) WaegungMarkenZeichnen(*f.xGewogen, f.xBallast, f.ueberlagerung, bild, lage);
    return stand;
}

}  // namespace cgplan
