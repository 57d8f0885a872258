// The whole road a ".GEO" file takes, under libFuzzer: bytes, items, decoding, types,
// calculation with a fuzzed static margin, result texts, both drawings, writing and reading
// back. It checks what the program promises: no crash or undefined behaviour (the
// sanitizers), no infinite or undefined number in a result or a drawing, every number shown
// reads back as its value, write, read, write gives the same bytes, and the vortex-lattice
// comparison gives finite numbers or says why it cannot, and the DXF's lettering holds no
// control code and lies on its own layer.
//
// Under CGPLAN_FUZZ_GEBIETSSCHEMA (a German locale, say) it runs in that locale, as the
// programs do on such a desktop, and checks that what it writes there is what C writes.
//
// Input: one control byte, then the file. The control byte picks the static margin text:
// below 0x80 one of a fixed list, otherwise its low nibble counts bytes of the file that are
// taken as the margin text instead.
#include "calc/Berechnung.h"
#include "calc/Empfehlung.h"
#include "calc/Ergebnistexte.h"
#include "calc/Wirbelgitter.h"
#include "graphics/Dxf.h"
#include "graphics/GrundrissZeichnen.h"
#include "graphics/Werkstatt.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "model/Zahl.h"
#include "tests/Endlich.h"
#include "tests/fuzz/DxfPruefen.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace cgplan;

namespace {

[[noreturn]] void verletzt(const char* was, const std::string& einzelheit) {
    std::fprintf(stderr, "Zusage verletzt: %s: %s\n", was, einzelheit.c_str());
    std::abort();
}

void pruefe(bool gut, const char* was, const std::string& einzelheit = {}) {
    if (!gut) verletzt(was, einzelheit);
}

// A shown number reads back as the value it shows: within half a unit of its last decimal
// (the pattern rounds) and the fifteen significant digits the patterns work with; a value
// beyond the double range is shown at the double limit.
void liestZurueck(double wert, const std::string& text, int stellen, const char* was) {
    pruefe(std::isfinite(wert), was, "Wert nicht endlich");
    const double gelesen = ZahlAusText(text);
    const double toleranz = 0.5 * std::pow(10.0, -stellen) * (1 + 1e-9) + std::fabs(wert) * 1e-14;
    pruefe(std::fabs(gelesen - wert) <= toleranz, was, text + " ist nicht " + std::to_string(wert));
}

void feldZurueck(double wert, const char* was) { liestZurueck(wert, Muster(wert, "###0.0"), 1, was); }

void zeichnen(const Geometrie& g, double RSP, bool ersatz) {
    for (const Ansicht modus : {Ansicht::Halb, Ansicht::Gesamt}) {
        Bildliste bild;
        Zeichenlage lage;
        GrundrissDaten planform = GrundrissAusSpalten(g, SpaltenNachLaden(g.TF, 4), SpaltenNachLaden(g.HLW, 3));
        planform.grafikAn = true;
        GrundrissZeichnen(modus, planform, bild, lage);
        UeberlagerungDaten u = UeberlagerungAus(g, RSP, PiEinfach());
        u.grafikAn = true;
        u.ersatzAn = ersatz;
        RumpfErsatzZeichnen(modus, u, bild, lage);
        pruefe(pruefen::BildEndlich(bild), "Zeichnung endlich", bild.alsText().substr(0, 2000));
    }
}

struct Geladen {
    Geometrie g;
    GeoKennung kennung;
};

Geladen laden(std::string_view bytes, std::string_view stabopt) {
    Geladen l;
    GeoDekodieren(GeoItemsLesen(bytes), stabopt, l.g, l.kennung);
    TypenAnwenden(l.g, l.kennung.LadeTypTF, l.kennung.LadeTypHLW);
    return l;
}

const char* const stabilitaetsmasse[] = {"8",
                                         "0",
                                         "-5",
                                         "12.5",
                                         "100",
                                         "1e308",
                                         "-1e308",
                                         "abc",
                                         "12,5",
                                         ("1"
                                          "0000000000000000000000000000000000000000"),
                                         "nan",
                                         "inf",
                                         ""};

// The locale of the run, when one is asked; empty for C.
std::string gebietsschema;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ort = std::getenv("CGPLAN_FUZZ_GEBIETSSCHEMA")) {
        if (!std::setlocale(LC_ALL, ort)) verletzt("Gebietsschema", ort);
        gebietsschema = ort;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    std::string_view rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    std::string stabopt;
    if (daten[0] < 0x80) {
        stabopt = stabilitaetsmasse[daten[0] % std::size(stabilitaetsmasse)];
    } else {
        const std::size_t n = std::min<std::size_t>(daten[0] & 0x0f, rest.size());
        stabopt.assign(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    if (rest.size() > GeoLeseGrenze + 1) rest = rest.substr(0, GeoLeseGrenze + 1);

    Geladen l = laden(rest, stabopt);
    Geometrie& g = l.g;
    // What the fields show after loading reads back as the record's values.
    for (const Grundriss* f : {&g.TF, &g.HLW}) {
        feldZurueck(f->B, "Spannweite");
        for (int i = 0; i < 4; ++i) {
            feldZurueck(f->t[i], "Tiefe");
            feldZurueck(f->x[i], "Pfeilung");
            feldZurueck(f->s[i], "Station");
        }
    }
    for (double w : {g.lR, g.Dmax, g.NA, g.RH, g.Stabopt}) feldZurueck(w, "Rumpf");
    liestZurueck(g.Gew, Muster(g.Gew, "#0.00"), 2, "Gewicht");
    zeichnen(g, 0, false);

    const Rechenlauf lauf = Berechnung(g, ZahlAusText(stabopt), l.kennung.LadeTypTF, l.kennung.LadeTypHLW);
    const Meldungen meldungen = MeldungenFuer(lauf, '.');
    pruefe(meldungen.Text1.has_value() || lauf.ok(), "Meldung bei Abbruch");
    if (lauf.ok()) {
        const Ergebnis& e = lauf.ergebnis;
        for (double w :
             {e.caGes, e.RNPGes, e.RNPP, e.R, e.deda, e.RSP, e.StabRSP, e.RSP1, e.RSP2, static_cast<double>(e.GzuF)})
            pruefe(std::isfinite(w), "Ergebnis endlich");
        for (const Grundriss* f : {&g.TF, &g.HLW})
            for (float w : {f->F, f->be, f->te, f->xe, f->la, f->ca, f->RNP})
                pruefe(std::isfinite(w), "Ersatzrechteck endlich");
        for (const auto& [name, text] : ErgebnisTexte(g, e, '.')) {
            pruefe(text.find_first_not_of(" -0123456789.") == std::string::npos, "Ergebnistext", name + "=" + text);
            pruefe(std::isfinite(ZahlAusText(text)), "Ergebnistext endlich", name);
        }
        // The fuselage's share and the recommendation: finite numbers or a reason, never both missing.
        const Beurteilung b = Beurteilen(g, e, nullptr);
        pruefe(b.rumpf.has_value() != b.rumpfGrund.has_value(), "Rumpf: Wert oder Grund");
        if (b.rumpf)
            for (double w : {b.rumpf->dNP, b.rumpf->dNPGW, b.rumpf->NP, b.rumpf->RSP})
                pruefe(std::isfinite(w), "Rumpfeinfluss endlich");
        pruefe(
            std::isfinite(b.empfehlung.RSP) && std::isfinite(b.empfehlung.NP) && std::isfinite(b.empfehlung.erstflug),
            "Empfehlung endlich");
        pruefe(b.empfehlung.erstflug <= b.empfehlung.RSP && b.empfehlung.NP <= e.RNPGes &&
                   b.empfehlung.rumpfverschiebung <= 0,
               "Erstflug vor der hintersten Lage, nie hinter dem Handbuch");
        pruefe(!EmpfehlungsText(b.empfehlung, '.').empty(), "Empfehlungstext");
        for (const auto& [name, text] : ErgebnisTexte(g, e, '.')) {
            if (name == "Text_RNP_3") liestZurueck(e.RNPGes, text, 0, "Neutralpunkt");
            if (name == "Text_RSP_1") liestZurueck(e.RSP1, text, 0, "Schwerpunkt hinten");
            // Empty for a tandem whose combined chord starts between its wings.
            if (name == "Text_RNPP_3" && !text.empty()) liestZurueck(e.RNPP, text, 1, "Neutralpunkt in %");
            if (name == "Text_GzuF") liestZurueck(e.GzuF, text, 0, "Flächenbelastung");
        }
        if (e.RSP != 0 && !lauf.instabil) {
            // The CG line ends in every digit of the rounded position.
            const std::string& zeile = *meldungen.Text1;
            const std::size_t ende = zeile.rfind(" mm");
            const std::size_t anfang = zeile.find_last_of(" -", ende - 1);
            pruefe(ende != std::string::npos && anfang != std::string::npos, "Schwerpunktzeile", zeile);
            const double gezeigt = ZahlAusText(zeile.substr(anfang, ende - anfang));
            pruefe(gezeigt == GeradeRunden(e.RSP), "Schwerpunktzeile", zeile);
        }
    }
    zeichnen(g, lauf.ok() ? lauf.ergebnis.RSP : 0, lauf.ok());
    if (lauf.ok()) {
        // The DXF's lettering is the model name from the file: never on the cut layer, never a code.
        const std::string dxf = DxfText(
            WerkstattZeichnen(g, Marken{lauf.ergebnis.RSP, lauf.ergebnis.RNPGes, {}, {}, {}}, true), l.kennung.Modell);
        const std::string fehler = pruefen::DxfTexteFehler(dxf);
        pruefe(fehler.empty(), "DXF-Beschriftung", fehler);
    }

    // The vortex-lattice comparison (coarse, to keep the pace): a finite result or a message.
    const Wirbelgitterlauf vergleich = WirbelgitterRechnen(g, l.kennung.LadeTypTF, l.kennung.LadeTypHLW,
                                                           ZahlAusText(stabopt), daten[0] & 1 ? 50.0 : 0.0, Netz::Grob);
    pruefe(vergleich.ergebnis.has_value() != !vergleich.meldung.empty(), "Vergleich: Ergebnis oder Meldung");
    if (vergleich.ergebnis) {
        const Wirbelgitterergebnis& r = *vergleich.ergebnis;
        for (double w : {r.NP, r.NPP, r.CLa, r.NPWing, r.CLaWing, r.deda, r.RSP, r.dNP, r.dNPP})
            pruefe(std::isfinite(w), "Vergleich endlich");
        for (const auto* v : {&r.verteilungTF, &r.verteilungHLW})
            for (const Verteilungspunkt& p : *v)
                pruefe(std::isfinite(p.s) && std::isfinite(p.ccl), "Verteilung endlich");
    }

    // Saving, loading the saved file and saving again gives the same bytes; a refusal is one of
    // the name's, never the read-back check failing on the locale's comma.
    const GeoText erst = GeoSchreiben(g, l.kennung.Modell);
    if (erst.fehler) {
        pruefe(erst.fehler->find("unverändert") == std::string::npos, "Schreiben liest zurück", *erst.fehler);
        return 0;
    }
    if (!gebietsschema.empty()) {
        std::setlocale(LC_ALL, "C");
        const GeoText c = GeoSchreiben(g, l.kennung.Modell);
        std::setlocale(LC_ALL, gebietsschema.c_str());
        pruefe(c.bytes == erst.bytes, "dieselben Bytes wie unter C", erst.bytes + "\n---\n" + c.bytes);
    }
    const Geladen wieder = laden(erst.bytes, stabopt);
    const GeoText zweit = GeoSchreiben(wieder.g, wieder.kennung.Modell);
    pruefe(!zweit.fehler, "zweites Schreiben", zweit.fehler.value_or(""));
    pruefe(zweit.bytes == erst.bytes, "Schreiben, Lesen, Schreiben", erst.bytes + "\n---\n" + zweit.bytes);
    return 0;
}
