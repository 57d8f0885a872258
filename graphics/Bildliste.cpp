/*
 * Records drawing calls as a list of Befehl values instead of painting them. Every coordinate,
 * radius and angle is passed through Darstellbar before it is stored. Pen width and style, fill
 * mode and colours are copied into each command at the time of the call, so later setter calls
 * never change commands already recorded. A current point, updated by punkt and every linie call,
 * feeds linieNach. alsText prints the scale and then each command as one line.
 */
#include "graphics/Bildliste.h"

#include "model/Zahl.h"

#include <algorithm>
#include <cmath>

namespace cgplan {

// Infinities clamp to ±Zeichengrenze like any other large value; only NaN needs its own case.
double Darstellbar(double wert) {
    if (std::isnan(wert)) return 0.0;
    return std::clamp(wert, -Zeichengrenze, Zeichengrenze);
}

void Bildliste::setzeMassstab(double links, double oben, double rechts, double unten) {
    massstab_ = {Darstellbar(links), Darstellbar(oben), Darstellbar(rechts), Darstellbar(unten)};
}

// The current point returns to the origin, so a linieNach right after clearing starts at (0, 0).
void Bildliste::loeschen() {
    befehle_.clear();
    aktuellX_ = aktuellY_ = 0;
}

void Bildliste::punkt(double x, double y) {
    x = Darstellbar(x);
    y = Darstellbar(y);
    befehle_.emplace_back(Punkt{x, y, vordergrund_});
    aktuellX_ = x;
    aktuellY_ = y;
}

// The colour is explicit, but width and line style come from the current pen. The clamped end
// becomes the current point.
void Bildliste::linie(double x1, double y1, double x2, double y2, Farbe farbe) {
    x1 = Darstellbar(x1);
    y1 = Darstellbar(y1);
    x2 = Darstellbar(x2);
    y2 = Darstellbar(y2);
    befehle_.emplace_back(Linie{x1, y1, x2, y2, stiftIn(farbe)});
    aktuellX_ = x2;
    aktuellY_ = y2;
}

// The current point was stored already clamped.
void Bildliste::linieNach(double x, double y) { linie(aktuellX_, aktuellY_, x, y, vordergrund_); }

// The end is summed from the raw values and clamped only afterwards in linie.
void Bildliste::linieUm(double x, double y, double dx, double dy) { linie(x, y, x + dx, y + dy, vordergrund_); }

// Rectangles, circles and arcs leave the current point where it was.
void Bildliste::rechteck(double x1, double y1, double x2, double y2, Farbe farbe) {
    befehle_.emplace_back(Rechteck{Darstellbar(x1), Darstellbar(y1), Darstellbar(x2), Darstellbar(y2), stiftIn(farbe),
                                   fuellart_ == Fuellart::Voll, fuellfarbe_});
}

void Bildliste::kreis(double x, double y, double radius) {
    befehle_.emplace_back(Kreis{Darstellbar(x), Darstellbar(y), Darstellbar(radius), stiftIn(vordergrund_),
                                fuellart_ == Fuellart::Voll, fuellfarbe_});
}

// Example: radius 10 with ratio 0.5 gives semi-axes 10 × 5; ratio 2 gives 5 × 10.
void Bildliste::bogen(double x, double y, double radius, double start, double ende, double verhaeltnis) {
    const bool flach = verhaeltnis <= 1;
    const double hx = flach ? radius : radius / verhaeltnis;
    const double hy = flach ? radius * verhaeltnis : radius;
    befehle_.emplace_back(Bogen{Darstellbar(x), Darstellbar(y), Darstellbar(hx), Darstellbar(hy), Darstellbar(start),
                                Darstellbar(ende), stiftIn(vordergrund_)});
}

namespace {

// Adding 0.0 turns -0.0 into +0.0.
std::string zahl(double v) { return Kurzform(v + 0.0, 4); }  // no "-0"

// The uint8_t channels are promoted to int by std::to_string, so they print as numbers, not
// characters.
std::string farbe(Farbe f) { return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b); }

// A solid line adds no style word.
std::string stift(const Stift& s) {
    return " farbe=" + farbe(s.farbe) + " breite=" + std::to_string(s.breite) +
           (s.art == Linienart::StrichPunktPunkt ? " strichpunktpunkt"
            : s.art == Linienart::Gestrichelt    ? " gestrichelt"
                                                 : "");
}

// One overload per alternative of Befehl; std::visit fails to compile if a new alternative gets no
// overload here.
struct Zeile {
    std::string operator()(const Punkt& p) const {
        return "punkt " + zahl(p.x) + " " + zahl(p.y) + " farbe=" + farbe(p.farbe);
    }
    std::string operator()(const Linie& l) const {
        return "linie " + zahl(l.x1) + " " + zahl(l.y1) + " " + zahl(l.x2) + " " + zahl(l.y2) + stift(l.stift);
    }
    std::string operator()(const Rechteck& r) const {
        return "rechteck " + zahl(r.x1) + " " + zahl(r.y1) + " " + zahl(r.x2) + " " + zahl(r.y2) + stift(r.stift) +
               (r.gefuellt ? " fuellung=" + farbe(r.fuellung) : "");
    }
    std::string operator()(const Kreis& k) const {
        return "kreis " + zahl(k.x) + " " + zahl(k.y) + " r=" + zahl(k.radius) + stift(k.stift) +
               (k.gefuellt ? " fuellung=" + farbe(k.fuellung) : "");
    }
    std::string operator()(const Bogen& b) const {
        return "bogen " + zahl(b.x) + " " + zahl(b.y) + " " + zahl(b.halbachseX) + "x" + zahl(b.halbachseY) + " " +
               zahl(b.start) + ".." + zahl(b.ende) + stift(b.stift);
    }
};

}  // namespace

// The scale line comes first, then the commands in recording order, each ending in '\n'.
std::string Bildliste::alsText() const {
    std::string text = "massstab " + zahl(massstab_.links) + " " + zahl(massstab_.oben) + " " + zahl(massstab_.rechts) +
                       " " + zahl(massstab_.unten) + "\n";
    for (const Befehl& b : befehle_) text += std::visit(Zeile{}, b) + "\n";
    return text;
}

}  // namespace cgplan
