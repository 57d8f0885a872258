#include "model/Cp1252.h"
#include "model/GeoDatei.h"
#include "model/GeoZeilen.h"
#include "model/GeoZweitfluegel.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace cgplan {

using namespace geo;

namespace {

// A name reads back unchanged as a plain item unless it holds an item or line end,
// or starts with what item reading skips or treats as an opening quote.
bool brauchtAnfuehrung(std::string_view name) {
    if (name.find_first_of(",\r\n") != std::string_view::npos) return true;
    return !name.empty() && (istLeer(name.front()) || name.front() == '"');
}

}  // namespace

int DateiTypFuer(const Geometrie& g) {
    const bool doppelLeitwerk = g.HLW.Typ == Trapeztyp::Doppeltrapez;
    int fluegel = std::clamp(Trapeze(g.TF.Typ), 1, 3);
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
    if (g.TF.Typ < Trapeztyp::Doppeltrapez && ergebnis.DateiTyp >= 4) {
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
    if (g.Rumpfhoehe) {
        text += *Utf8NachCp1252(formZeilen[3].label);
        text.append(druckform(*g.Rumpfhoehe, 15)).append("\r\n");
    }
    if (g.ZweiterFluegel) text += ZweitfluegelZeilenText(*g.ZweiterFluegel);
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
