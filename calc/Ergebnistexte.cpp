#include "calc/Ergebnistexte.h"

#include "model/Zahl.h"

#include <cmath>
#include <cstdio>

namespace cgplan {

namespace {

struct Box {
    const char* name;
    double (*wert)(const Geometrie&, const Ergebnis&);
    const char* muster;
    const char* vorsatz;
};

// In the order the grid is written.
const Box boxen[] = {
    {"Text_F_1", [](const Geometrie& g, const Ergebnis&) { return g.TF.F / 10000.0; }, "####0.00", ""},
    {"Text_F_2", [](const Geometrie& g, const Ergebnis&) { return g.HLW.F / 10000.0; }, "####0.00", ""},
    {"Text_F_3", [](const Geometrie& g, const Ergebnis&) { return (static_cast<double>(g.TF.F) + g.HLW.F) / 10000.0; }, "####0.00", ""},
    {"Text_be_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.be}; }, "####0", "   "},
    {"Text_be_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.be}; }, "####0", "    "},
    {"Text_te_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.te}; }, "####0", "    "},
    {"Text_te_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.te}; }, "####0", "    "},
    {"Text_xe_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.xe}; }, "####0", "    "},
    {"Text_xe_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.xe}; }, "####0", "    "},
    {"Text_la_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.la}; }, "####0.00", ""},
    {"Text_la_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.la}; }, "####0.00", ""},
    {"Text_ca_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.ca}; }, "####0.00", ""},
    {"Text_ca_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.ca}; }, "####0.00", ""},
    {"Text_ca_3", [](const Geometrie&, const Ergebnis& e) { return e.caGes; }, "####0.00", ""},
    {"Text_RNP_1", [](const Geometrie& g, const Ergebnis&) { return double{g.TF.RNP}; }, "####0", "    "},
    {"Text_RNP_2", [](const Geometrie& g, const Ergebnis&) { return double{g.HLW.RNP}; }, "####0", "    "},
    {"Text_RNP_3", [](const Geometrie&, const Ergebnis& e) { return e.RNPGes; }, "####0", "    "},
    // Each surface's own neutral point lies at a quarter of its equivalent chord.
    {"Text_RNPP_1", [](const Geometrie&, const Ergebnis&) { return 25.0; }, "####0.0", " "},
    {"Text_RNPP_2", [](const Geometrie&, const Ergebnis&) { return 25.0; }, "####0.0", " "},
    {"Text_RNPP_3", [](const Geometrie&, const Ergebnis& e) { return e.RNPP; }, "####0.0", " "},
    {"Text_R", [](const Geometrie&, const Ergebnis& e) { return e.R; }, "####0", ""},
    {"Text_deda", [](const Geometrie&, const Ergebnis& e) { return e.deda; }, "####0.0", ""},
    {"Text_RSP_1", [](const Geometrie&, const Ergebnis& e) { return e.RSP1; }, "####0", ""},
    {"Text_RSP_2", [](const Geometrie&, const Ergebnis& e) { return e.RSP2; }, "####0", ""},
    {"Text_Stab_1", [](const Geometrie&, const Ergebnis& e) { return e.Stab1; }, "####0", ""},
    {"Text_Stab_2", [](const Geometrie&, const Ergebnis& e) { return e.Stab2; }, "####0", ""},
    {"Text_GzuF", [](const Geometrie&, const Ergebnis& e) { return double{e.GzuF}; }, "##0", ""},
};

}  // namespace

std::vector<ErgebnisFeld> ErgebnisTexte(const Geometrie& g, const Ergebnis& e, char dezimal) {
    std::vector<ErgebnisFeld> texte;
    texte.reserve(std::size(boxen));
    for (const Box& box : boxen)
        texte.emplace_back(box.name, box.vorsatz + Muster(box.wert(g, e), box.muster, dezimal));
    return texte;
}

std::vector<std::string> ErgebnisFeldNamen() {
    std::vector<std::string> namen;
    for (const Box& box : boxen) namen.emplace_back(box.name);
    return namen;
}

std::string SchwerpunktZeile(double StabRSP, double RSP, char dezimal) {
    const double ganz = GeradeRunden(RSP);
    // Every digit of a whole number up to the double limit (309 digits).
    char zahl[320];
    std::snprintf(zahl, sizeof zahl, "%.0f", std::fabs(ganz));
    return "  Schwerpunktlage (Stabilitätsmaß " + Muster(StabRSP, "#0.0", dezimal) + " % ) :     " +
           (ganz < 0 ? "-" : " ") + zahl + " mm";
}

Meldungen MeldungenFuer(const Rechenlauf& lauf, char dezimal) {
    Meldungen m;
    if (lauf.instabil) {
        m.Text1 = "  Wahrscheinlich ist der Flieger instabil ! ";
        ++m.pieptoene;
    }
    if (!lauf.ok()) {
        m.Text1 = FehlerText(lauf.fehler);
        ++m.pieptoene;
        return m;
    }
    if (lauf.ergebnis.RSP != 0) m.Text1 = SchwerpunktZeile(lauf.ergebnis.StabRSP, lauf.ergebnis.RSP, dezimal);
    if (lauf.streckungZuKlein) m.Text2 = "    Rechnung evtl. ungenau wegen zu kleiner Streckung";
    return m;
}

}  // namespace cgplan
