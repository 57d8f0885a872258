#include "model/GeoDatei.h"

#include "model/Cp1252.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace cgplan {

namespace {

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
};

struct Zeile {
    const char* label;  // UTF-8, ends with the comma
    Feld feld;
};

constexpr Zeile kopf[] = {
    {"ModellNr ,", Feld::Leer},
    {"ModellName ,", Feld::Modell},
    {"Spannweite ,", Feld::B},
    {"FlügelTyp ,", Feld::DateiTyp},
};
constexpr Zeile fluegel1[] = {
    {"Flügeltiefe innen,", Feld::t0},
    {"Flügeltiefe außen,", Feld::t1},
    {"Pfeilung außen,", Feld::x1},
};
constexpr Zeile fluegel2[] = {
    {"Knick-Halbspannw.,", Feld::s2}, {"Flügeltiefe innen,", Feld::t0}, {"Flügeltiefe Knick,", Feld::t2},
    {"Flügeltiefe außen,", Feld::t1}, {"Pfeilung Knick,", Feld::x2},    {"Pfeilung außen,", Feld::x1},
};
constexpr Zeile fluegel3[] = {
    {"Knick-Halbspannw.1,", Feld::s2},  {"Knick-Halbspannw.2,", Feld::s3},  {"Flügeltiefe innen,", Feld::t0},
    {"Flügeltiefe Knick 1,", Feld::t2}, {"Flügeltiefe Knick 2,", Feld::t3}, {"Flügeltiefe außen,", Feld::t1},
    {"Pfeilung Knick 1,", Feld::x2},    {"Pfeilung Knick 2,", Feld::x3},    {"Pfeilung außen,", Feld::x1},
};
constexpr Zeile leitwerk1[] = {
    {"HLW-Spannweite,", Feld::BH},
    {"HLW-Tiefe innen,", Feld::tH0},
    {"HLW-Tiefe außen,", Feld::tH1},
    {"HLW-Pfeilung außen,", Feld::xH1},
};
constexpr Zeile leitwerk2[] = {
    {"HLW-Spannweite,", Feld::BH},      {"HLW-Knick-Halbspannweite,", Feld::sH2}, {"HLW-Tiefe innen,", Feld::tH0},
    {"HLW-Tiefe Knick,", Feld::tH2},    {"HLW-Tiefe außen,", Feld::tH1},          {"HLW-Pfeilung Knick,", Feld::xH2},
    {"HLW-Pfeilung außen,", Feld::xH1},
};
constexpr Zeile schluss[] = {
    {"Gewicht,", Feld::Gew},           {"Abstand VKTF-VKHLW,", Feld::RH},
    {"max. Rumpfbreite,", Feld::Dmax}, {"Seitenleitwerksfläche,", Feld::Leer},
    {"Vordere Rumpflänge,", Feld::NA}, {"Rumpflänge,", Feld::lR},
};

// A second surface other than the plain tail in the wing's plane is stored in labelled lines
// after the last line of the code, which readers that know only the fixed positions pass over:
// the longest code takes 52 of the 80 items, these at most 6 more.
constexpr Zeile formZeilen[] = {
    {"Leitwerksform,", Feld::Form},
    {"V-Winkel,", Feld::Winkel},
    {"Leitwerkshöhe,", Feld::Hoehe},
};

// The lines of a file of the given code, in file order; line n carries its value in item 2n.
std::vector<Zeile> zeilenFuer(int code) {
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

float* einfachFeld(Geometrie& g, Feld f) {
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

double* doppelFeld(Geometrie& g, Feld f) {
    switch (f) {
        case Feld::Gew: return &g.Gew;
        case Feld::RH: return &g.RH;
        case Feld::Dmax: return &g.Dmax;
        case Feld::NA: return &g.NA;
        case Feld::lR: return &g.lR;
        default: return nullptr;
    }
}

bool istLeer(char c) { return c == ' ' || c == '\t'; }

// A name reads back unchanged as a plain item unless it holds an item or line end,
// or starts with what item reading skips or treats as an opening quote.
bool brauchtAnfuehrung(std::string_view name) {
    if (name.find_first_of(",\r\n") != std::string_view::npos) return true;
    return !name.empty() && (istLeer(name.front()) || name.front() == '"');
}

}  // namespace

Werte GeoItemsLesen(std::string_view bytes) {
    bytes = bytes.substr(0, std::min(bytes.size(), GeoLeseGrenze));
    Werte werte;
    std::size_t anzahl = 0;
    std::size_t zeile = 0;
    std::size_t zeilenAnfang = 0;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    bool nachKomma = false;  // a comma always opens one more item, even at the end
    auto istZeilenende = [&](std::size_t k) { return bytes[k] == '\r' || bytes[k] == '\n'; };
    auto zeilenendeUeberspringen = [&]() {
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            i += 2;
        else
            ++i;
    };

    while (i < n || nachKomma) {
        while (i < n && istLeer(bytes[i])) ++i;
        std::string item;
        const std::size_t zeileDesItems = zeile;
        nachKomma = false;
        if (i < n && bytes[i] == '"') {
            const std::size_t ende = bytes.find('"', i + 1);
            const std::size_t stop = ende == std::string_view::npos ? n : ende;
            item.assign(bytes.substr(i + 1, stop - i - 1));
            i = ende == std::string_view::npos ? n : ende + 1;
            // Whatever stands between the closing quote and the next delimiter is dropped.
            while (i < n && bytes[i] != ',' && !istZeilenende(i)) ++i;
        } else {
            const std::size_t anfang = i;
            while (i < n && bytes[i] != ',' && !istZeilenende(i)) ++i;
            item.assign(bytes.substr(anfang, i - anfang));
        }
        if (i < n) {
            if (bytes[i] == ',') {
                ++i;
                nachKomma = true;
            } else {
                werte.zeilen.push_back(Cp1252NachUtf8(bytes.substr(zeilenAnfang, i - zeilenAnfang)));
                zeilenendeUeberspringen();
                zeilenAnfang = i;
                ++zeile;
            }
        }
        std::string text = Cp1252NachUtf8(item);
        if (anzahl < WerteAnzahl) werte[anzahl] = text;
        ++anzahl;
        werte.alle.push_back({std::move(text), zeileDesItems});
    }
    if (zeilenAnfang < n) werte.zeilen.push_back(Cp1252NachUtf8(bytes.substr(zeilenAnfang)));
    return werte;
}

namespace {

// The type code of item 8 as decoding reads it; 0 for none.
int dateiTypAus(const Werte& werte) {
    const double code = ZahlAusText(werte[8 - 1]);
    // The code is a whole number; anything that does not round into the small-integer
    // range counts as no code at all.
    return std::fabs(code) < 32767.5 ? static_cast<int>(GeradeRunden(code)) : 0;
}

std::string ohneEndblanks(std::string text) {
    while (!text.empty() && istLeer(text.back())) text.pop_back();
    return text;
}

// ASCII letters in lower case, whatever the locale (a Turkish one has a dotless i), and the
// label's one non-ASCII letter, "Ö".
std::string klein(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (std::size_t k = text.find("\xC3\x96"); k != std::string::npos; k = text.find("\xC3\x96", k + 2))
        text[k + 1] = '\xB6';
    return text;
}

// A value written as a number and nothing else: blanks, the number, blanks.
std::optional<double> ganzeZahl(const std::string& text) {
    const std::string wert = ohneEndblanks(text);
    if (wert.empty() || ZahlenteilLaenge(wert) != wert.size()) return std::nullopt;
    const double zahl = ZahlAusText(wert);
    if (!std::isfinite(zahl)) return std::nullopt;
    return zahl;
}

struct Zusatz {
    Leitwerk lw;
    std::optional<std::string> fehler;
};

// The labelled lines after the `fest` fixed items: each label at most once, in any order, with
// blank lines between them; everything else refuses the file, so that no line a person wrote
// there is silently passed over. A file that was saved with the "ö" in UTF-8 reads too.
Zusatz zusatzLesen(const Werte& werte, std::size_t fest) {
    Zusatz z;
    bool gesehen[std::size(formZeilen)] = {};
    std::size_t k = fest;
    while (k < werte.alle.size()) {
        std::vector<std::string> zeile;
        const std::size_t nummer = werte.alle[k].zeile;
        for (; k < werte.alle.size() && werte.alle[k].zeile == nummer; ++k) zeile.push_back(werte.alle[k].text);
        if (std::all_of(zeile.begin(), zeile.end(), [](const std::string& t) { return ohneEndblanks(t).empty(); }))
            continue;
        std::string ganz = nummer < werte.zeilen.size() ? ohneEndblanks(werte.zeilen[nummer]) : zeile[0];
        ganz.erase(0, std::min(ganz.size(), ganz.find_first_not_of(" \t")));
        const std::string label = ohneEndblanks(zeile[0]);
        const auto passt = [&](const Zeile& bekannt) {
            const std::string name(bekannt.label, std::strlen(bekannt.label) - 1);
            return label == name || (bekannt.feld == Feld::Hoehe && label == "Leitwerksh\xC3\x83\xC2\xB6he");
        };
        const auto art = std::find_if(std::begin(formZeilen), std::end(formZeilen), passt);
        if (art == std::end(formZeilen)) {
            for (const Zeile& bekannt : formZeilen)
                if (klein(label) == klein(std::string(bekannt.label, std::strlen(bekannt.label) - 1))) {
                    z.fehler = Einsetzen(Ue("Meldungen", "Zeile »%1«: die Bezeichnung heißt »%2«"),
                                         {ganz, std::string(bekannt.label, std::strlen(bekannt.label) - 1)});
                    return z;
                }
            z.fehler = Einsetzen(Ue("Meldungen", "unbekannte Zeile »%1« nach den Geometriedaten"), {ganz});
            return z;
        }
        const std::size_t welche = static_cast<std::size_t>(art - std::begin(formZeilen));
        if (gesehen[welche]) {
            z.fehler = Einsetzen(Ue("Meldungen", "Zeile »%1« steht mehr als einmal in der Datei"), {ganz});
            return z;
        }
        gesehen[welche] = true;
        if (zeile.size() != 2) {
            z.fehler = Einsetzen(Ue("Meldungen",
                                    "Zeile »%1«: nach der Bezeichnung steht genau ein Wert, "
                                    "Dezimalstellen mit Punkt"),
                                 {ganz});
            return z;
        }
        const std::string name(art->label, std::strlen(art->label) - 1);
        if (art->feld == Feld::Form) {
            const std::optional<Leitwerksform> form = LeitwerksformAus(ohneEndblanks(zeile[1]));
            if (!form) {
                z.fehler = Einsetzen(Ue("Meldungen", "unbekannte Leitwerksform %1"), {ohneEndblanks(zeile[1])});
                return z;
            }
            z.lw.Form = *form;
            continue;
        }
        const std::optional<double> zahl = ganzeZahl(zeile[1]);
        if (!zahl) {
            z.fehler = Einsetzen(Ue("Meldungen", "%1 »%2« ist keine Zahl"), {name, ohneEndblanks(zeile[1])});
            return z;
        }
        (art->feld == Feld::Winkel ? z.lw.Winkel : z.lw.Hoehe) = *zahl;
    }
    if (z.lw.Form == Leitwerksform::V && !gesehen[1])
        z.fehler = Ue("Meldungen", "Leitwerksform V ohne Zeile »V-Winkel«");
    return z;
}

}  // namespace

std::optional<std::string> KeineGeometrie(const Werte& werte) {
    const int code = dateiTypAus(werte);
    if (code >= 1 && code <= 5) {
        // A model whose second surface cannot be read would be calculated as a plain tail.
        const std::vector<Zeile> zeilen = zeilenFuer(code);
        const Zusatz zusatz = zusatzLesen(werte, 2 * zeilen.size());
        if (zusatz.fehler) return zusatz.fehler;
        // Positions beyond a kilometre are no model; the CG would carry their digits.
        for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile)
            if (zeilen[zeile].feld == Feld::RH) {
                const std::string& item = werte[2 * (zeile + 1) - 1];
                if (!(std::fabs(ZahlAusText(item)) <= HoeheHoechstens))
                    return Einsetzen(Ue("Meldungen", "Abstand VKTF-VKHLW %1 liegt nicht zwischen -%2 und %2 mm"),
                                     {ohneEndblanks(item.substr(std::min(item.size(), item.find_first_not_of(" ")))),
                                      Kurzform(HoeheHoechstens, 7)});
            }
        if (!(std::fabs(zusatz.lw.Hoehe) <= HoeheHoechstens))
            return Einsetzen(Ue("Meldungen", "Leitwerkshöhe %1 liegt nicht zwischen -%2 und %2 mm"),
                             {GeoZiffern(zusatz.lw.Hoehe, 15), Kurzform(HoeheHoechstens, 7)});
        return std::nullopt;
    }
    // A code item that does not even start like a number means the file is no geometry file.
    const std::string& item = werte[8 - 1];
    const std::size_t anfang = item.find_first_not_of(" \t");
    if (anfang == std::string::npos || std::string_view("+-.0123456789").find(item[anfang]) == std::string_view::npos)
        return Ue("Meldungen", "keine Geometrie gefunden");
    return Einsetzen(Ue("Meldungen", "unbekannter Flügeltyp %1"), {GeoZiffern(ZahlAusText(item), 7)});
}

void GeoDekodieren(const Werte& werte, std::string_view textStabopt, Geometrie& g, GeoKennung& kennung) {
    kennung.Modell = werte[4 - 1];
    g.TF.B = EinfachAusText(werte[6 - 1]);
    kennung.DateiTyp = dateiTypAus(werte);
    if (kennung.DateiTyp < 1 || kennung.DateiTyp > 5) return;

    const std::vector<Zeile> zeilen = zeilenFuer(kennung.DateiTyp);
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        const std::string& item = werte[2 * (zeile + 1) - 1];
        const Feld f = zeilen[zeile].feld;
        if (f == Feld::B) continue;
        if (float* einfach = einfachFeld(g, f))
            *einfach = EinfachAusText(item);
        else if (double* doppelt = doppelFeld(g, f))
            *doppelt = ZahlAusText(item);
    }
    g.LW = zusatzLesen(werte, 2 * zeilen.size()).lw;
    g.Stabopt = ZahlAusText(textStabopt);
    static constexpr std::int16_t ladeTF[] = {1, 2, 3, 2, 3};
    static constexpr std::int16_t ladeHLW[] = {1, 1, 1, 2, 2};
    kennung.LadeTypTF = ladeTF[kennung.DateiTyp - 1];
    kennung.LadeTypHLW = ladeHLW[kennung.DateiTyp - 1];
}

int DateiTypFuer(const Geometrie& g) {
    const bool doppelLeitwerk = g.HLW.Typ == 2;
    int fluegel = std::clamp<int>(g.TF.Typ, 1, 3);
    // There is no code for a one-trapezoid wing with a double-trapezoid tail; such a
    // wing is stored as a double trapezoid whose kink lies on the tip.
    if (doppelLeitwerk && fluegel == 1) fluegel = 2;
    return fluegel + (doppelLeitwerk ? 2 : 0);
}

std::string GeoZiffern(double wert, int signifikant) {
    if (wert == 0.0 || !std::isfinite(wert)) return "0";
    Ziffernfolge folge = Signifikant(wert, signifikant);
    std::string& ziffern = folge.ziffern;
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    const int exponent = folge.exponent;
    const int stellen = static_cast<int>(ziffern.size());

    std::string text = wert < 0 ? "-" : "";
    if (exponent >= signifikant || exponent < -4) {
        text += ziffern.substr(0, 1);
        if (stellen > 1) text.append(1, '.').append(ziffern, 1);
        const std::string hoch = std::to_string(std::abs(exponent));
        text.append(1, 'E').append(1, exponent < 0 ? '-' : '+').append(hoch.size() < 2 ? "0" : "").append(hoch);
    } else if (exponent < 0) {
        text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(ziffern);
    } else if (stellen <= exponent + 1) {
        text.append(ziffern).append(static_cast<std::size_t>(exponent + 1 - stellen), '0');
    } else {
        text.append(ziffern, 0, static_cast<std::size_t>(exponent + 1)).append(1, '.').append(ziffern, exponent + 1);
    }
    return text;
}

namespace {

// The file's bytes without the read-back check; GeoText::fehler says why there are none.
GeoText geoBytes(const Geometrie& eingabe, std::string_view modell) {
    GeoText ergebnis;
    Geometrie g = eingabe;
    RechteckAlsTrapez(g.TF);
    RechteckAlsTrapez(g.HLW);
    ergebnis.DateiTyp = DateiTypFuer(g);
    if (g.TF.Typ < 2 && ergebnis.DateiTyp >= 4) {
        g.TF.s[Knick1] = g.TF.B / 2;
        g.TF.t[Knick1] = g.TF.t[Aussen];
        g.TF.x[Knick1] = g.TF.x[Aussen];
    }

    std::optional<std::string> name = Utf8NachCp1252(modell);
    if (!name) {
        ergebnis.fehler = Ue("Meldungen", "Der Modellname enthält Zeichen, die eine .GEO-Datei nicht speichern kann.");
        return ergebnis;
    }
    if (name->size() > ModellnameHoechstens) {
        ergebnis.fehler = Einsetzen(Ue("Meldungen", "Der Modellname ist länger als %1 Zeichen."),
                                    {std::to_string(ModellnameHoechstens)});
        return ergebnis;
    }
    // Control characters, line breaks among them, would reach every program that shows the
    // name; the byte 0x7F and the five bytes the code page leaves undefined are no text either.
    if (std::any_of(name->begin(), name->end(), [](char c) { return Cp1252Steuerzeichen(c); })) {
        ergebnis.fehler = Ue("Meldungen", "Der Modellname enthält Steuerzeichen (etwa einen Zeilenumbruch).");
        return ergebnis;
    }
    if (brauchtAnfuehrung(*name)) {
        if (name->find('"') != std::string::npos) {
            ergebnis.fehler = Ue("Meldungen",
                                 "Der Modellname kann mit Anführungszeichen zusammen mit Komma "
                                 "oder führenden Leerzeichen nicht gespeichert werden.");
            return ergebnis;
        }
        *name = '"' + *name + '"';
    }

    auto druckform = [](double wert, int signifikant) {
        std::string form(wert < 0 ? 0 : 1, ' ');
        return form.append(GeoZiffern(wert, signifikant)).append(1, ' ');
    };
    std::string text;
    for (const Zeile& zeile : zeilenFuer(ergebnis.DateiTyp)) {
        text += *Utf8NachCp1252(zeile.label);
        switch (zeile.feld) {
            case Feld::Leer: break;
            case Feld::Modell: text += *name; break;
            case Feld::B: {
                const std::string form = druckform(g.TF.B, 7);
                text += form.substr(0, form.size() - 1);  // the span carries no trailing blank
                break;
            }
            case Feld::DateiTyp: text += druckform(ergebnis.DateiTyp, 7); break;
            default:
                if (float* einfach = einfachFeld(g, zeile.feld))
                    text += druckform(*einfach, 7);
                else
                    text += druckform(*doppelFeld(g, zeile.feld), 15);
        }
        text += "\r\n";
    }
    if (!g.LW.Standard()) {
        text += *Utf8NachCp1252(formZeilen[0].label);
        text.append(" ").append(LeitwerksformName(g.LW.Form)).append("\r\n");
        if (g.LW.Form == Leitwerksform::V)
            text.append(formZeilen[1].label).append(druckform(g.LW.Winkel, 15)).append("\r\n");
        text += *Utf8NachCp1252(formZeilen[2].label);
        text.append(druckform(g.LW.Hoehe, 15)).append("\r\n");
    }
    ergebnis.bytes = std::move(text);
    return ergebnis;
}

}  // namespace

GeoText GeoSchreiben(const Geometrie& eingabe, std::string_view modell) {
    GeoText ergebnis = geoBytes(eingabe, modell);
    if (ergebnis.fehler) return ergebnis;
    // What is written must read back as itself: decoded and written again, the same name and
    // the same bytes.
    Geometrie zurueck;
    GeoKennung kennung;
    GeoDekodieren(GeoItemsLesen(ergebnis.bytes), "0", zurueck, kennung);
    zurueck.TF.Typ = kennung.LadeTypTF;
    zurueck.HLW.Typ = kennung.LadeTypHLW;
    const GeoText wieder = geoBytes(zurueck, kennung.Modell);
    if (kennung.Modell != modell || wieder.fehler || wieder.bytes != ergebnis.bytes) {
        ergebnis.bytes.clear();
        ergebnis.fehler = Ue("Meldungen", "Die Werte ließen sich aus der Datei nicht unverändert wieder lesen.");
    }
    return ergebnis;
}

}  // namespace cgplan
