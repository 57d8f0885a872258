#include "calc/Ergebnistexte.h"

#include "model/Anordnung.h"
#include "model/Einheiten.h"
#include "model/GeoDatei.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>

namespace cgplan {

namespace {

using G = const Geometrie&;
using E = const Ergebnis&;

const Ergebnisbox F1{"Text_F_1", [](G g, E) { return g.TF.F / 10000.0; }, "####0.00", "", Masseinheit::Flaeche};
const Ergebnisbox F2{"Text_F_2", [](G g, E) { return g.HLW.F / 10000.0; }, "####0.00", "", Masseinheit::Flaeche};
// Every lifting surface: a biplane's or tandem's second wing too.
const Ergebnisbox F3{"Text_F_3", [](G g, E e) { return (Tragflaeche(g, e) + g.HLW.F) / 10000.0; }, "####0.00", "",
                     Masseinheit::Flaeche};
const Ergebnisbox be1{"Text_be_1", [](G g, E) { return double{g.TF.be}; }, "####0", "   ", Masseinheit::Laenge};
const Ergebnisbox be2{"Text_be_2", [](G g, E) { return double{g.HLW.be}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox te1{"Text_te_1", [](G g, E) { return double{g.TF.te}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox te2{"Text_te_2", [](G g, E) { return double{g.HLW.te}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox xe1{"Text_xe_1", [](G g, E) { return double{g.TF.xe}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox xe2{"Text_xe_2", [](G g, E) { return double{g.HLW.xe}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox la1{"Text_la_1", [](G g, E) { return double{g.TF.la}; }, "####0.00", ""};
const Ergebnisbox la2{"Text_la_2", [](G g, E) { return double{g.HLW.la}; }, "####0.00", ""};
const Ergebnisbox ca1{"Text_ca_1", [](G g, E) { return double{g.TF.ca}; }, "####0.00", ""};
const Ergebnisbox ca2{"Text_ca_2", [](G g, E) { return double{g.HLW.ca}; }, "####0.00", ""};
const Ergebnisbox ca3{"Text_ca_3", [](G, E e) { return e.caGes; }, "####0.00", ""};
const Ergebnisbox RNP1{"Text_RNP_1", [](G g, E) { return double{g.TF.RNP}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox RNP2{"Text_RNP_2", [](G g, E) { return double{g.HLW.RNP}; }, "####0", "    ", Masseinheit::Laenge};
const Ergebnisbox RNP3{"Text_RNP_3", [](G, E e) { return e.RNPGes; }, "####0", "    ", Masseinheit::Laenge};
// Each surface's own neutral point lies at a quarter of its equivalent chord.
const Ergebnisbox RNPP1{"Text_RNPP_1", [](G, E) { return 25.0; }, "####0.0", " "};
const Ergebnisbox RNPP2{"Text_RNPP_2", [](G, E) { return 25.0; }, "####0.0", " "};
const Ergebnisbox RNPP3{"Text_RNPP_3", [](G, E e) { return e.RNPP; }, "####0.0", " "};
const Ergebnisbox R{"Text_R", [](G, E e) { return e.R; }, "####0", "", Masseinheit::Laenge};
const Ergebnisbox deda{"Text_deda", [](G, E e) { return e.deda; }, "####0.0", ""};
const Ergebnisbox RSP1{"Text_RSP_1", [](G, E e) { return e.RSP1; }, "####0", "", Masseinheit::Schwerpunkt};
const Ergebnisbox RSP2{"Text_RSP_2", [](G, E e) { return e.RSP2; }, "####0", "", Masseinheit::Schwerpunkt};
const Ergebnisbox Stab1{"Text_Stab_1", [](G, E e) { return e.Stab1; }, "####0", ""};
const Ergebnisbox Stab2{"Text_Stab_2", [](G, E e) { return e.Stab2; }, "####0", ""};
const Ergebnisbox GzuF{"Text_GzuF", [](G, E e) { return double{e.GzuF}; }, "##0", "", Masseinheit::Belastung};

const Gitterzeile gitter[] = {
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Fläche"), {&F1, &F2, &F3}, QT_TRANSLATE_NOOP("Ergebnisse", "dm²"), ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Ersatz-Spannweite"),
     {&be1, &be2, nullptr},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Ersatz-Profiltiefe"),
     {&te1, &te2, nullptr},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " x-Lage Ersatzflügel"),
     {&xe1, &xe2, nullptr},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Streckung"), {&la1, &la2, nullptr}, QT_TRANSLATE_NOOP("Ergebnisse", "--"), ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Auftriebsanstieg"),
     {&ca1, &ca2, &ca3},
     QT_TRANSLATE_NOOP("Ergebnisse", "--"),
     ""},
    // The two neutral-point rows share one caption.
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", "Neutralpunktlage"),
     {&RNP1, &RNP2, &RNP3},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     ""},
    {"", {&RNPP1, &RNPP2, &RNPP3}, QT_TRANSLATE_NOOP("Ergebnisse", "%"), ""},
    //: HLW: Höhenleitwerk, the horizontal tail.
    {QT_TRANSLATE_NOOP("Ergebnisse", "  Neutralpunktsabstand F - HLW"),
     {nullptr, nullptr, &R},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     ""},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Abwindfaktor"),
     {nullptr, nullptr, &deda},
     QT_TRANSLATE_NOOP("Ergebnisse", "--"),
     ""},
    // Forward limit on the left, aft limit on the right.
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Mögliche Schwerpunktlage"),
     {&RSP2, nullptr, &RSP1},
     QT_TRANSLATE_NOOP("Ergebnisse", "mm"),
     QT_TRANSLATE_NOOP("Ergebnisse", "bis")},
    //: A caption of the result grid, in a box of fixed width (about 30 characters); its
    //: leading blanks are layout and may go.
    {QT_TRANSLATE_NOOP("Ergebnisse", " Stabilitätsmaß  / Ersatzflügeltiefe"),
     {&Stab2, nullptr, &Stab1},
     QT_TRANSLATE_NOOP("Ergebnisse", "%"),
     ""},
    //: HLW: Höhenleitwerk, the horizontal tail.
    {QT_TRANSLATE_NOOP("Ergebnisse", "Flächenbelastung (ohne HLW)"),
     {&GzuF, nullptr, nullptr},
     //: p/dm²: pond (gram-force) per square decimetre, the models' unit of wing loading; g/dm² in English.
     QT_TRANSLATE_NOOP("Ergebnisse", "p/dm²"),
     ""},
};

const std::vector<const Ergebnisbox*> boxen = [] {
    std::vector<const Ergebnisbox*> alle;
    for (const Gitterzeile& zeile : gitter)
        for (const Ergebnisbox* box : zeile.spalten)
            if (box) alle.push_back(box);
    return alle;
}();

}  // namespace

std::span<const Gitterzeile> Ergebnisgitter() { return gitter; }

Flaechenwoerter FlaechenwoerterFuer(Leitwerksform form) {
    switch (form) {
        case Leitwerksform::V:
            return {QT_TRANSLATE_NOOP("Hauptfenster", "V-Leitwerk abgewickelt (mm)"),
                    //: V-LW: V-Leitwerk, the V-tail.
                    QT_TRANSLATE_NOOP("Hauptfenster", "V-LW-Tiefe"),
                    //: TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE). V-LW: V-Leitwerk, the V-tail.
                    QT_TRANSLATE_NOOP("Hauptfenster", " Abstand VK TF / VK V-LW"),
                    //: V-LW: V-Leitwerk, the V-tail.
                    //: V-LW: V-Leitwerk, the V-tail; a column of the result grid, at most 12 characters.
                    QT_TRANSLATE_NOOP("Ergebnisse", "V-LW"),
                    //: V-LW: V-Leitwerk, the V-tail.
                    QT_TRANSLATE_NOOP("Meldungen", "V-LW")};
        case Leitwerksform::Ente:
            return {QT_TRANSLATE_NOOP("Hauptfenster", "Entenflügel (Werte in mm)"),
                    QT_TRANSLATE_NOOP("Hauptfenster", "Enten-Tiefe"),
                    //: TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
                    QT_TRANSLATE_NOOP("Hauptfenster", " Abstand VK Ente / VK TF"),
                    //: HLW: Höhenleitwerk, the horizontal tail.
                    QT_TRANSLATE_NOOP("Ergebnisse", "Ente"), QT_TRANSLATE_NOOP("Meldungen", "Ente")};
        case Leitwerksform::Normal: break;
    }
    return {"Höhenleitwerk (Werte in mm)", "HLW-Tiefe", " Abstand VK TF / VK HLW", Gitterspalten[1], "HLW"};
}

const char* Zeilentitel(const Gitterzeile& zeile, Leitwerksform form) {
    if (form == Leitwerksform::Normal) return zeile.titel;
    const bool ente = form == Leitwerksform::Ente;
    if (zeile.spalten[2] == &R) {
        if (ente) return QT_TRANSLATE_NOOP("Ergebnisse", "  Neutralpunktsabstand F - Ente");
        //: V-LW: V-Leitwerk, the V-tail; a caption of the result grid.
        return QT_TRANSLATE_NOOP("Ergebnisse", "  Neutralpunktsabstand F - V-LW");
    }
    if (zeile.spalten[2] == &deda && ente) return QT_TRANSLATE_NOOP("Ergebnisse", " Aufwindfaktor");
    if (zeile.spalten[0] == &GzuF) {
        if (ente) return QT_TRANSLATE_NOOP("Ergebnisse", "Flächenbelastung (ohne Ente)");
        //: V-LW: V-Leitwerk, the V-tail; a caption of the result grid.
        return QT_TRANSLATE_NOOP("Ergebnisse", "Flächenbelastung (ohne V-LW)");
    }
    return zeile.titel;
}

std::span<const Ergebnisbox* const> Ergebnisboxen() { return boxen; }

namespace {

// A box's value in inches, square inches or oz/ft², with a decimal more than millimetres
// want: an inch is 25 of them.
std::string zollText(const Ergebnisbox& box, double wert, char dezimal) {
    switch (box.art) {
        case Masseinheit::Laenge:
            return Muster(InEinheit(wert, Groesse::Laenge, Einheit::Zoll), (std::string(box.muster) + ".0").c_str(),
                          dezimal);
        case Masseinheit::Schwerpunkt:
            return Muster(InEinheit(wert, Groesse::Laenge, Einheit::Zoll), (std::string(box.muster) + ".00").c_str(),
                          dezimal);
        case Masseinheit::Flaeche: return Flaechenzahl(wert * 10000, Einheit::Zoll, dezimal);
        case Masseinheit::Belastung:
            return Muster(InEinheit(wert, Groesse::Flaechenbelastung, Einheit::Zoll), "##0.0", dezimal);
        case Masseinheit::Zahl: break;
    }
    return Muster(wert, box.muster, dezimal);
}

const char* zollZeichen(Masseinheit art) {
    switch (art) {
        case Masseinheit::Laenge:
        case Masseinheit::Schwerpunkt: return "in";
        case Masseinheit::Flaeche: return "in²";
        case Masseinheit::Belastung: return "oz/ft²";
        case Masseinheit::Zahl: break;
    }
    return nullptr;
}

}  // namespace

const char* Einheitentext(const Gitterzeile& zeile, Einheit einheit) {
    const Ergebnisbox* erste = nullptr;
    for (const Ergebnisbox* box : zeile.spalten)
        if (box && !erste) erste = box;
    const char* zoll = erste && einheit == Einheit::Zoll ? zollZeichen(erste->art) : nullptr;
    return zoll ? zoll : zeile.einheit;
}

std::vector<ErgebnisFeld> ErgebnisTexte(const Geometrie& g, const Ergebnis& e, char dezimal, Einheit einheit) {
    std::vector<ErgebnisFeld> texte;
    texte.reserve(boxen.size());
    const bool ohneProzentlage = AusserhalbBeiderFluegel(g, e.xBezug);
    for (const Ergebnisbox* box : boxen) {
        if (box == &RNPP3 && ohneProzentlage) {
            texte.emplace_back(box->name, "");
            continue;
        }
        const double wert = box->wert(g, e);
        texte.emplace_back(box->name, box->vorsatz + (einheit == Einheit::Zoll ? zollText(*box, wert, dezimal)
                                                                               : Muster(wert, box->muster, dezimal)));
    }
    return texte;
}

std::string SchwerpunktZahl(double RSP) {
    const double ganz = GeradeRunden(RSP);
    return (ganz < 0 ? "-" : " ") + Festkomma(std::fabs(ganz), 0);
}

std::string SchwerpunktZeile(double StabRSP, double RSP, char dezimal, Einheit einheit) {
    if (einheit == Einheit::Zoll) {
        const double zoll = InEinheit(RSP, Groesse::Laenge, einheit);
        return Einsetzen(Ue("Meldungen", "  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 in"),
                         {Muster(StabRSP, "#0.0", dezimal), (zoll < 0 ? "" : " ") + Muster(zoll, "0.00", dezimal)});
    }
    return Einsetzen(Ue("Meldungen", "  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 mm"),
                     {Muster(StabRSP, "#0.0", dezimal), SchwerpunktZahl(RSP)});
}

std::string Konfigurationszeile(const Leitwerk& lw, const Rechenlauf& lauf, char dezimal, Einheit einheit) {
    // Values no calculation takes are still said, in few digits.
    const auto kurz = [dezimal](double wert, const char* muster) {
        if (std::fabs(wert) < 1e7) return Muster(wert, muster, dezimal);
        std::string text = GeoZiffern(wert, 3);
        for (char& c : text)
            if (c == '.') c = dezimal;
        return text;
    };
    const std::string hoehe =
        einheit == Einheit::Zoll ? kurz(InEinheit(lw.Hoehe, Groesse::Laenge, einheit), "0.00") : kurz(lw.Hoehe, "0");
    // The sentences name millimetres and dm²; in inches the words follow the numbers.
    const auto satz = [einheit](const std::string& text) { return MitEinheitenwoertern(text, einheit); };
    const Ergebnis& e = lauf.ergebnis;
    switch (lw.Form) {
        case Leitwerksform::V:
            if (!lauf.ok())
                return satz(Einsetzen(Ue("Meldungen", "V-Leitwerk %1°, Höhe %2 mm"), {kurz(lw.Winkel, "0.0"), hoehe}));
            return satz(Einsetzen(Ue("Meldungen", "V-Leitwerk %1°, Höhe %2 mm: wirksame Fläche F·cos²Γ = %3 dm²"),
                                  {kurz(lw.Winkel, "0.0"), hoehe, Flaechenzahl(e.FHwirk, einheit, dezimal)}));
        case Leitwerksform::Ente:
            if (!lauf.ok()) return satz(Einsetzen(Ue("Meldungen", "Ente, Höhe %1 mm"), {hoehe}));
            return satz(Einsetzen(Ue("Meldungen", "Ente, Höhe %1 mm: Aufwind an der Ente × %2, Abwind am Flügel × %3"),
                                  {hoehe, Muster(e.deda, "0.00", dezimal), Muster(e.dedaTF, "0.00", dezimal)}));
        case Leitwerksform::Normal: break;
    }
    return satz(Einsetzen(Ue("Meldungen", "Normalleitwerk, Höhe %1 mm"), {hoehe}));
}

Meldungen MeldungenFuer(const Rechenlauf& lauf, char dezimal, Einheit einheit) {
    Meldungen m;
    if (lauf.instabil) {
        m.Text1 = Ue("Meldungen", "  Wahrscheinlich ist der Flieger instabil ! ");
        ++m.pieptoene;
    }
    if (!lauf.ok()) {
        m.Text1 = FehlerText(lauf);
        ++m.pieptoene;
        return m;
    }
    if (lauf.ergebnis.RSP != 0) m.Text1 = SchwerpunktZeile(lauf.ergebnis.StabRSP, lauf.ergebnis.RSP, dezimal, einheit);
    if (lauf.streckungZuKlein) m.Text2 = Ue("Meldungen", "    Rechnung evtl. ungenau wegen zu kleiner Streckung");
    // A canard that stalls after the wing leaves the model without recovery: it weighs more.
    if (lauf.enteZuFlugel && !(*lauf.enteZuFlugel >= 1)) {
        m.Text2 = Ue("Meldungen", EnteReisstNichtZuerst);
        ++m.pieptoene;
    }
    return m;
}

}  // namespace cgplan
