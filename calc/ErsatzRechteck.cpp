#include "calc/ErsatzRechteck.h"

#include "model/Typen.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

float PiEinfach() { return static_cast<float>(4.0 * std::atan(1.0)); }

const char* FehlerText(Rechenfehler fehler) {
    switch (fehler) {
        case Rechenfehler::Keiner: return "";
        case Rechenfehler::FlaecheNull: return "  FEHLER : Fläche ist Null ! ";
        case Rechenfehler::TiefeNull: return "  FEHLER : Ersatz-Profiltiefe ist Null ! ";
        case Rechenfehler::AbstandNull: return "  FEHLER : Neutralpunktsabstand ist Null ! ";
        case Rechenfehler::AnstiegNull: return "  FEHLER : Auftriebsanstieg ist Null ! ";
        case Rechenfehler::KeinZahlenwert: return "  FEHLER : Werte zu groß für die Rechnung ! ";
    }
    return "";
}

namespace {

struct Punkt {
    double y, c, x;
};

}  // namespace

Rechenfehler ErsatzRechteck(Grundriss& f) {
    RechteckAlsTrapez(f);
    // Root, the kinks the type uses, tip. Other types form no panels and so no area.
    Punkt stationen[4];
    int anzahl = 0;
    if (f.Typ >= 0 && f.Typ <= 3) {
        stationen[anzahl++] = {0.0, f.t[Innen], 0.0};
        for (int k = 0; k + 1 < f.Typ; ++k) stationen[anzahl++] = {f.s[Knick1 + k], f.t[Knick1 + k], f.x[Knick1 + k]};
        stationen[anzahl++] = {static_cast<double>(f.B / 2), f.t[Aussen], f.x[Aussen]};
    }
    double summeA = 0, summeQ = 0, summeP = 0;
    for (int i = 0; i + 1 < anzahl; ++i) {
        const Punkt& a = stationen[i];
        const Punkt& b = stationen[i + 1];
        const double L = b.y - a.y;
        summeA += L * (a.c + b.c);
        summeQ += L * (a.c * a.c + a.c * b.c + b.c * b.c);
        summeP += L * a.x * (a.c + b.c) + L / 3 * (b.x - a.x) * (a.c + 2 * b.c);
    }

    const float F = Einfach(summeA);
    if (F == 0) {
        f.F = 0;
        return Rechenfehler::FlaecheNull;
    }
    if (!std::isfinite(F)) return Rechenfehler::KeinZahlenwert;
    // Each value is rounded to single precision before the next step uses it.
    const float te = Einfach(2.0 / (3.0 * F) * summeQ);
    if (te == 0) return Rechenfehler::TiefeNull;
    const float xe = Einfach(summeP / F);
    const float be = Einfach(static_cast<double>(F) / te);
    const float la = Einfach(static_cast<double>(be) / te);
    const double l = la;
    const float ca = Einfach(PiEinfach() * l / (1.0 + std::sqrt(1.0 + l * l / 4.0)));
    const float RNP = Einfach(te / 4.0 + xe);
    for (float wert : {F, te, xe, be, la, ca, RNP})
        if (!std::isfinite(wert)) return Rechenfehler::KeinZahlenwert;

    f.F = F;
    f.te = te;
    f.xe = xe;
    f.be = be;
    f.la = la;
    f.ca = ca;
    f.RNP = RNP;
    return Rechenfehler::Keiner;
}

}  // namespace cgplan
