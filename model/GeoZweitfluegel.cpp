#include "model/GeoZweitfluegel.h"

#include "model/Anordnung.h"
#include "model/Cp1252.h"
#include "model/GeoZeilen.h"
#include "model/Leitwerksform.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cstring>

namespace cgplan::geo {

namespace {

enum Zeilenart { ArtAnordnung, ArtFlaeche, ArtTiefen, ArtPfeilungen, ArtKnicke };

std::string labelOhneKomma(Zeilenart art) {
    const char* label = formZeilen[ersteZweitZeile + art].label;
    return {label, std::strlen(label) - 1};
}

// How many values each line carries for a wing of `trapeze` panels per half.
std::size_t werteAnzahl(Zeilenart art, int trapeze) {
    switch (art) {
        case ArtAnordnung: return 3;
        case ArtFlaeche: return 2;
        case ArtTiefen: return static_cast<std::size_t>(trapeze) + 1;
        case ArtPfeilungen: return static_cast<std::size_t>(trapeze);
        case ArtKnicke: return static_cast<std::size_t>(std::max(trapeze - 1, 0));
    }
    return 0;
}

}  // namespace

std::optional<std::string> ZweitfluegelLesen(const ZweitZeilen& zeilen, std::optional<Zweitfluegel>& ziel) {
    ziel.reset();
    if (!zeilen[ArtAnordnung]) {
        for (const auto& zeile : zeilen)
            if (zeile)
                return Einsetzen(Ue("Meldungen", "Zeile »%1« ohne Zeile »%2«"),
                                 {zeile->ganz, labelOhneKomma(ArtAnordnung)});
        return std::nullopt;
    }
    if (!zeilen[ArtFlaeche])
        return Einsetzen(Ue("Meldungen", "Zeile »%1« fehlt zur Flügelanordnung"), {labelOhneKomma(ArtFlaeche)});
    const auto anzahlFalsch = [&](Zeilenart art, std::size_t soll) {
        return Einsetzen(Ue("Meldungen", "Zeile »%1«: nach der Bezeichnung stehen %2 Werte, Dezimalstellen mit Punkt"),
                         {zeilen[art]->ganz, std::to_string(soll)});
    };
    const auto zahl = [&](Zeilenart art, std::size_t k, double& wert) -> std::optional<std::string> {
        const std::string text = ohneEndblanks(zeilen[art]->werte[k]);
        const std::optional<double> z = ganzeZahl(text);
        if (!z) return Einsetzen(Ue("Meldungen", "%1 »%2« ist keine Zahl"), {labelOhneKomma(art), text});
        // Beyond a kilometre no model; the calculation's positions would carry the digits.
        if (!(std::fabs(*z) <= HoeheHoechstens))
            return Einsetzen(Ue("Meldungen", "%1 %2 liegt nicht zwischen -%3 und %3 mm"),
                             {labelOhneKomma(art), text, Kurzform(HoeheHoechstens, 7)});
        wert = *z;
        return std::nullopt;
    };

    Zweitfluegel z;
    const std::vector<std::string>& anordnung = zeilen[ArtAnordnung]->werte;
    if (anordnung.size() != werteAnzahl(ArtAnordnung, 0)) return anzahlFalsch(ArtAnordnung, 3);
    const std::optional<Anordnung> art = AnordnungAus(ohneEndblanks(anordnung[0]));
    if (!art) return Einsetzen(Ue("Meldungen", "unbekannte Flügelanordnung %1"), {ohneEndblanks(anordnung[0])});
    z.Art = *art;
    if (auto f = zahl(ArtAnordnung, 1, z.dx)) return f;
    if (auto f = zahl(ArtAnordnung, 2, z.dz)) return f;

    if (zeilen[ArtFlaeche]->werte.size() != 2) return anzahlFalsch(ArtFlaeche, 2);
    double typ = 0, B = 0;
    if (auto f = zahl(ArtFlaeche, 0, typ)) return f;
    if (typ != std::floor(typ) || typ < 0 || typ > 3)
        return Einsetzen(Ue("Meldungen", "unbekannter Typ %1 in Zeile »%2«"),
                         {ohneEndblanks(zeilen[ArtFlaeche]->werte[0]), zeilen[ArtFlaeche]->ganz});
    if (auto f = zahl(ArtFlaeche, 1, B)) return f;
    // A wing of negative span is none at all: calculated as a monoplane it would pass for one.
    if (B < 0) return Einsetzen(Ue("Meldungen", "%1: Spannweite negativ"), {Ue("Meldungen", "Flügel 2")});
    z.G.Typ = static_cast<Trapeztyp>(static_cast<int>(typ));
    z.G.B = static_cast<float>(B);
    const int trapeze = Trapeze(z.G.Typ);

    for (Zeilenart a : {ArtTiefen, ArtPfeilungen, ArtKnicke}) {
        const std::size_t soll = werteAnzahl(a, trapeze);
        if (soll == 0) {
            if (zeilen[a])
                return Einsetzen(Ue("Meldungen", "Zeile »%1« passt nicht zum Typ %2 des zweiten Flügels"),
                                 {zeilen[a]->ganz, std::to_string(trapeze)});
            continue;
        }
        if (!zeilen[a]) return Einsetzen(Ue("Meldungen", "Zeile »%1« fehlt zur Flügelanordnung"), {labelOhneKomma(a)});
        if (zeilen[a]->werte.size() != soll) return anzahlFalsch(a, soll);
        float* ziele = a == ArtTiefen ? z.G.t : a == ArtPfeilungen ? z.G.x : z.G.s;
        for (std::size_t k = 0; k < soll; ++k) {
            double wert = 0;
            if (auto f = zahl(a, k, wert)) return f;
            // Columns as the window has them: root (chords only), the kinks in order, the tip.
            const int spalte = static_cast<int>(k) + (a == ArtTiefen ? 0 : 1);
            ziele[StationDerSpalte(z.G.Typ, spalte)] = static_cast<float>(wert);
        }
    }
    RechteckAlsTrapez(z.G);
    KnickeAufSpitze(z.G, z.G.Typ, 2);
    ziel = z;
    return std::nullopt;
}

std::string ZweitfluegelZeilenText(const Zweitfluegel& eingabe) {
    Grundriss f = eingabe.G;
    RechteckAlsTrapez(f);
    const int trapeze = Trapeze(f.Typ);
    const auto zeile = [](Zeilenart art, const std::vector<std::string>& werte) {
        std::string text = *Utf8NachCp1252(formZeilen[ersteZweitZeile + art].label);
        for (std::size_t k = 0; k < werte.size(); ++k) text.append(k == 0 ? "" : ",").append(werte[k]);
        return text + "\r\n";
    };
    std::string text = zeile(ArtAnordnung, {std::string(" ") + AnordnungName(eingabe.Art), druckform(eingabe.dx, 15),
                                            druckform(eingabe.dz, 15)});
    text += zeile(ArtFlaeche, {druckform(trapeze, 7), druckform(f.B, 7)});
    for (Zeilenart a : {ArtTiefen, ArtPfeilungen, ArtKnicke}) {
        const std::size_t anzahl = werteAnzahl(a, trapeze);
        if (anzahl == 0) continue;
        const float* quelle = a == ArtTiefen ? f.t : a == ArtPfeilungen ? f.x : f.s;
        std::vector<std::string> werte;
        for (std::size_t k = 0; k < anzahl; ++k)
            werte.push_back(
                druckform(quelle[StationDerSpalte(f.Typ, static_cast<int>(k) + (a == ArtTiefen ? 0 : 1))], 7));
        text += zeile(a, werte);
    }
    return text;
}

}  // namespace cgplan::geo
