#pragma once
// The lines of a ".GEO" file, for reading and writing it: what each line holds, by type code.

#include "model/GeoDatei.h"
#include "model/Geometrie.h"
#include "model/Zahl.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace cgplan::geo {

// Every stored quantity of a ".GEO" file; the line tables below refer to them.
enum class Feld {
    Leer,
    Modell,
    B,
    DateiTyp,
    s2,
    s3,
    t0,
    t1,
    t2,
    t3,
    x1,
    x2,
    x3,
    BH,
    sH2,
    tH0,
    tH1,
    tH2,
    xH1,
    xH2,
    Gew,
    RH,
    Dmax,
    NA,
    lR,
    Form,
    Winkel,
    Hoehe,
    Rumpfhoehe,
    Anordnung,
    Zweitfluegel,
    ZweitTiefen,
    ZweitPfeilungen,
    ZweitKnicke,
};

struct Zeile {
    const char* label;  // UTF-8, ends with the comma
    Feld feld;
};

inline constexpr Zeile kopf[] = {
    {"ModellNr ,", Feld::Leer},
    {"ModellName ,", Feld::Modell},
    {"Spannweite ,", Feld::B},
    {"FlügelTyp ,", Feld::DateiTyp},
};
inline constexpr Zeile fluegel1[] = {
    {"Flügeltiefe innen,", Feld::t0},
    {"Flügeltiefe außen,", Feld::t1},
    {"Pfeilung außen,", Feld::x1},
};
inline constexpr Zeile fluegel2[] = {
    {"Knick-Halbspannw.,", Feld::s2}, {"Flügeltiefe innen,", Feld::t0}, {"Flügeltiefe Knick,", Feld::t2},
    {"Flügeltiefe außen,", Feld::t1}, {"Pfeilung Knick,", Feld::x2},    {"Pfeilung außen,", Feld::x1},
};
inline constexpr Zeile fluegel3[] = {
    {"Knick-Halbspannw.1,", Feld::s2},  {"Knick-Halbspannw.2,", Feld::s3},  {"Flügeltiefe innen,", Feld::t0},
    {"Flügeltiefe Knick 1,", Feld::t2}, {"Flügeltiefe Knick 2,", Feld::t3}, {"Flügeltiefe außen,", Feld::t1},
    {"Pfeilung Knick 1,", Feld::x2},    {"Pfeilung Knick 2,", Feld::x3},    {"Pfeilung außen,", Feld::x1},
};
inline constexpr Zeile leitwerk1[] = {
    {"HLW-Spannweite,", Feld::BH},
    {"HLW-Tiefe innen,", Feld::tH0},
    {"HLW-Tiefe außen,", Feld::tH1},
    {"HLW-Pfeilung außen,", Feld::xH1},
};
inline constexpr Zeile leitwerk2[] = {
    {"HLW-Spannweite,", Feld::BH},      {"HLW-Knick-Halbspannweite,", Feld::sH2}, {"HLW-Tiefe innen,", Feld::tH0},
    {"HLW-Tiefe Knick,", Feld::tH2},    {"HLW-Tiefe außen,", Feld::tH1},          {"HLW-Pfeilung Knick,", Feld::xH2},
    {"HLW-Pfeilung außen,", Feld::xH1},
};
inline constexpr Zeile schluss[] = {
    {"Gewicht,", Feld::Gew},           {"Abstand VKTF-VKHLW,", Feld::RH},
    {"max. Rumpfbreite,", Feld::Dmax}, {"Seitenleitwerksfläche,", Feld::Leer},
    {"Vordere Rumpflänge,", Feld::NA}, {"Rumpflänge,", Feld::lR},
};

// A second surface other than the plain tail in the wing's plane, a fuselage height where one
// was given and the second wing of a biplane or tandem are stored in labelled lines after the
// last line of the code, which readers that know only the fixed positions pass over: the
// longest code takes 52 of the 80 items, the first four lines at most 8 more, the second
// wing's at most 19 (its lines carry several values, root first, then the kinks, then the tip).
inline constexpr Zeile formZeilen[] = {
    {"Leitwerksform,", Feld::Form},
    {"V-Winkel,", Feld::Winkel},
    {"Leitwerkshöhe,", Feld::Hoehe},
    {"Rumpfhöhe,", Feld::Rumpfhoehe},
    {"Flügelanordnung,", Feld::Anordnung},            // arrangement, dx, dz
    {"Flügel 2,", Feld::Zweitfluegel},                // type (0 to 3), span
    {"Flügel 2 Tiefen,", Feld::ZweitTiefen},          // chords: root, kinks, tip
    {"Flügel 2 Pfeilungen,", Feld::ZweitPfeilungen},  // leading edges: kinks, tip
    {"Flügel 2 Knicke,", Feld::ZweitKnicke},          // half-span positions of the kinks
};
// The first of the second wing's lines in formZeilen.
inline constexpr std::size_t ersteZweitZeile = 4;

// The lines of a file of the given code, in file order; line n carries its value in item 2n.
inline std::vector<Zeile> zeilenFuer(int code) {
    std::vector<Zeile> zeilen(std::begin(kopf), std::end(kopf));
    auto anhaengen = [&zeilen](const auto& block) { zeilen.insert(zeilen.end(), std::begin(block), std::end(block)); };
    switch (code) {
        case 1: anhaengen(fluegel1); break;
        case 2:
        case 4: anhaengen(fluegel2); break;
        default: anhaengen(fluegel3); break;
    }
    if (code >= 4)
        anhaengen(leitwerk2);
    else
        anhaengen(leitwerk1);
    anhaengen(schluss);
    return zeilen;
}

inline float* einfachFeld(Geometrie& g, Feld f) {
    switch (f) {
        case Feld::B: return &g.TF.B;
        case Feld::s2: return &g.TF.s[Knick1];
        case Feld::s3: return &g.TF.s[Knick2];
        case Feld::t0: return &g.TF.t[Innen];
        case Feld::t1: return &g.TF.t[Aussen];
        case Feld::t2: return &g.TF.t[Knick1];
        case Feld::t3: return &g.TF.t[Knick2];
        case Feld::x1: return &g.TF.x[Aussen];
        case Feld::x2: return &g.TF.x[Knick1];
        case Feld::x3: return &g.TF.x[Knick2];
        case Feld::BH: return &g.HLW.B;
        case Feld::sH2: return &g.HLW.s[Knick1];
        case Feld::tH0: return &g.HLW.t[Innen];
        case Feld::tH1: return &g.HLW.t[Aussen];
        case Feld::tH2: return &g.HLW.t[Knick1];
        case Feld::xH1: return &g.HLW.x[Aussen];
        case Feld::xH2: return &g.HLW.x[Knick1];
        default: return nullptr;
    }
}

inline double* doppelFeld(Geometrie& g, Feld f) {
    switch (f) {
        case Feld::Gew: return &g.Gew;
        case Feld::RH: return &g.RH;
        case Feld::Dmax: return &g.Dmax;
        case Feld::NA: return &g.NA;
        case Feld::lR: return &g.lR;
        default: return nullptr;
    }
}

inline bool istLeer(char c) { return c == ' ' || c == '\t'; }

inline std::string ohneEndblanks(std::string text) {
    while (!text.empty() && istLeer(text.back())) text.pop_back();
    return text;
}

// A value written as a number and nothing else: blanks, the number, blanks.
inline std::optional<double> ganzeZahl(const std::string& text) {
    const std::string wert = ohneEndblanks(text);
    if (wert.empty() || ZahlenteilLaenge(wert) != wert.size()) return std::nullopt;
    const double zahl = ZahlAusText(wert);
    if (!std::isfinite(zahl)) return std::nullopt;
    return zahl;
}

// A number as a line carries it: a blank where a minus sign is not, the digits, a blank.
inline std::string druckform(double wert, int signifikant) {
    std::string form(wert < 0 ? 0 : 1, ' ');
    return form.append(GeoZiffern(wert, signifikant)).append(1, ' ');
}

}  // namespace cgplan::geo
