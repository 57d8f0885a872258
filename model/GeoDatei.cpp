#include "model/GeoDatei.h"

#include "model/Cp1252.h"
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

Werte GeoItemsLesen(std::string_view bytes) {
    Werte werte;
    if (bytes.size() > GeoLeseGrenze) {
        //: KiB: kibibyte, 1024 bytes.
        werte.fehler = Ue("Meldungen", "Datei größer als 64 KiB: keine Geometriedatei");
        return werte;
    }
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
            // The closing quote on the same line; blanks may follow it, nothing else.
            const std::size_t ende = bytes.find_first_of("\"\r\n", i + 1);
            if (ende == std::string_view::npos || bytes[ende] != '"') {
                werte.fehler = Einsetzen(Ue("Meldungen", "Zeile %1: Anführungszeichen nicht geschlossen"),
                                         {std::to_string(zeile + 1)});
                return werte;
            }
            item.assign(bytes.substr(i + 1, ende - i - 1));
            i = ende + 1;
            while (i < n && istLeer(bytes[i])) ++i;
            if (i < n && bytes[i] != ',' && !istZeilenende(i)) {
                werte.fehler = Einsetzen(Ue("Meldungen", "Zeile %1: Text nach dem schließenden Anführungszeichen"),
                                         {std::to_string(zeile + 1)});
                return werte;
            }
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

// ASCII letters in lower case, whatever the locale (a Turkish one has a dotless i), and the
// label's one non-ASCII letter, "Ö".
std::string klein(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (std::size_t k = text.find("\xC3\x96"); k != std::string::npos; k = text.find("\xC3\x96", k + 2))
        text[k + 1] = '\xB6';
    return text;
}

// A line saved in UTF-8 reads as Windows-1252 with two characters for each "ü" ("Ã¼"): its bytes
// taken as UTF-8 give the label back. Anything else stays as read.
std::string alsUtf8(const std::string& gelesen) {
    const std::optional<std::string> bytes = Utf8NachCp1252(gelesen);
    if (!bytes || *bytes == gelesen || !Utf8NachCp1252(*bytes)) return gelesen;
    return *bytes;
}

struct Zusatz {
    Leitwerk lw;
    std::optional<double> rumpfhoehe;
    std::optional<Zweitfluegel> zweit;
    std::optional<std::string> fehler;
};

// The labelled lines after the `fest` fixed items: each label at most once, in any order, with
// blank lines between them; everything else refuses the file, so that no line a person wrote
// there is silently passed over. A file that was saved in UTF-8 reads too.
Zusatz zusatzLesen(const Werte& werte, std::size_t fest) {
    Zusatz z;
    bool gesehen[std::size(formZeilen)] = {};
    ZweitZeilen zweitZeilen;
    std::size_t k = fest;
    while (k < werte.alle.size()) {
        std::vector<std::string> zeile;
        const std::size_t nummer = werte.alle[k].zeile;
        for (; k < werte.alle.size() && werte.alle[k].zeile == nummer; ++k) zeile.push_back(werte.alle[k].text);
        if (std::all_of(zeile.begin(), zeile.end(), [](const std::string& t) { return ohneEndblanks(t).empty(); }))
            continue;
        std::string ganz = alsUtf8(nummer < werte.zeilen.size() ? ohneEndblanks(werte.zeilen[nummer]) : zeile[0]);
        ganz.erase(0, std::min(ganz.size(), ganz.find_first_not_of(" \t")));
        const std::string label = alsUtf8(ohneEndblanks(zeile[0]));
        const auto passt = [&](const Zeile& bekannt) {
            return label == std::string_view(bekannt.label, std::strlen(bekannt.label) - 1);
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
        if (welche >= ersteZweitZeile) {
            zweitZeilen[welche - ersteZweitZeile] = ZweitZeile{ganz, {zeile.begin() + 1, zeile.end()}};
            continue;
        }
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
        if (art->feld == Feld::Rumpfhoehe)
            z.rumpfhoehe = *zahl;
        else
            (art->feld == Feld::Winkel ? z.lw.Winkel : z.lw.Hoehe) = *zahl;
    }
    if (z.lw.Form == Leitwerksform::V && !gesehen[1])
        z.fehler = Ue("Meldungen", "Leitwerksform V ohne Zeile »V-Winkel«");
    else
        z.fehler = ZweitfluegelLesen(zweitZeilen, z.zweit);
    return z;
}

}  // namespace

std::optional<std::string> KeineGeometrie(const Werte& werte) {
    if (werte.fehler) {
        // A JSON document read as items breaks the quote rule in its first line: it is no
        // geometry file, and that is what to say.
        const bool json = !werte.alle.empty() && werte.alle.front().text.starts_with('{');
        return json ? Ue("Meldungen", "keine Geometrie gefunden") : *werte.fehler;
    }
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
        if (zusatz.rumpfhoehe && !(*zusatz.rumpfhoehe >= 0 && *zusatz.rumpfhoehe <= HoeheHoechstens))
            return Einsetzen(Ue("Meldungen", "Rumpfhöhe %1 liegt nicht zwischen 0 und %2 mm"),
                             {GeoZiffern(*zusatz.rumpfhoehe, 15), Kurzform(HoeheHoechstens, 7)});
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
    const Zusatz zusatz = zusatzLesen(werte, 2 * zeilen.size());
    g.LW = zusatz.lw;
    g.Rumpfhoehe = zusatz.rumpfhoehe;
    g.ZweiterFluegel = zusatz.zweit;
    g.Stabopt = ZahlAusText(textStabopt);
    using enum Trapeztyp;
    static constexpr Trapeztyp ladeTF[] = {Einfachtrapez, Doppeltrapez, Dreifachtrapez, Doppeltrapez, Dreifachtrapez};
    static constexpr Trapeztyp ladeHLW[] = {Einfachtrapez, Einfachtrapez, Einfachtrapez, Doppeltrapez, Doppeltrapez};
    kennung.LadeTypTF = ladeTF[kennung.DateiTyp - 1];
    kennung.LadeTypHLW = ladeHLW[kennung.DateiTyp - 1];
}

}  // namespace cgplan
