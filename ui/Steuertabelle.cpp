#include "ui/Steuertabelle.h"

#include "graphics/GrundrissZeichnen.h"

namespace cgplan {

namespace {

const QColor gelb(255, 255, 0);
const QColor hellgruen(128, 255, 128);
const QColor blassgelb(255, 255, 224);
const QColor hellcyan(192, 255, 255);
const QColor cyan(0, 255, 255);
const QColor grau(192, 192, 192);
const QColor weiss(255, 255, 255);
const QColor rot(255, 0, 0);
const QColor blau(0, 0, 255);
const QColor dunkelrot(192, 0, 0);

QString k(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

void fenster(std::vector<Steuerelement>& t) {
    t.push_back({Art::Bezeichnung, "lblAbout", "", "", 2580, 1920, 8835, 3375, {}, {}, false});
    t.push_back({Art::Knopf, "cmdAbout", "", "OK", 5640, 5160, 972, 432, {}, {}, false});
    t.push_back({Art::Form, "SHP_Modell", "", "", 240, 120, 2112, 432, dunkelrot, {}, false});
    t.push_back({Art::Feld, "Text_Modell", "", QStringLiteral("MÜ 28"), 360, 180, 1512, 312, weiss, blau, false});
    t.push_back({Art::Bezeichnung, "Bez_Gewicht", "", " Gewicht (p)", 2520, 180, 1272, 312, blau, gelb, false});
    t.push_back({Art::Feld, "Text_Gew", "", "0", 3780, 180, 792, 312, weiss, {}, false});
    t.push_back({Art::Kaestchen, "ChkGrafik", "", "Grafikdarstellung", 8520, 180, 1812, 312, gelb, {}, false});
    t.push_back({Art::Bezeichnung, "Bez_Ergebnis", "", "   Ergebnisse", 4920, 120, 5532, 432, rot, weiss, false});
    t.push_back({Art::Rahmen, "fra_TF", "", QStringLiteral("Tragflügel (Werte in mm)"), 240, 660, 4452, 2352, hellgruen, {}, false});
    t.push_back({Art::Rahmen, "fra_HLW", "", QStringLiteral("Höhenleitwerk (Werte in mm)"), 240, 3060, 4452, 2112, hellgruen, {}, false});
    t.push_back({Art::Rahmen, "fra_Rumpf", "", "Rumpf (Werte in mm)", 240, 5220, 4452, 2052, hellgruen, {}, false});
    t.push_back({Art::Knopf, "Bef_Berechnung", "", "Weiter mit Berechnung", 240, 7320, 2232, 312, {}, {}, false});
    // The results frame first, so that the picture lies above it.
    t.push_back({Art::Rahmen, "fra_Ergebnis", "", "Ergebnisse", 4920, 540, BildBreiteTwips, BildHoeheTwips, hellcyan,
                 {}, false});
    t.push_back({Art::Bild, "picGrafik", "", "", 4920, 540, BildBreiteTwips, BildHoeheTwips, blassgelb, {}, false});
}

void tragfluegel(std::vector<Steuerelement>& t) {
    const char* typen[] = {"Rechteck", "Einfachtrapez", "Doppeltrapez", "Dreifachtrapez"};
    for (int i = 0; i < 4; ++i)
        t.push_back({Art::Option, k("Trap", i), "fra_TF", typen[i], 2820, 60 + 240 * i, 1600, 252, blassgelb});
    t.push_back({Art::Bezeichnung, "Bez_B", "fra_TF", "Spannweite", 120, 420, 1332, 312, gelb});
    t.push_back({Art::Feld, "Text_B", "fra_TF", "0", 1440, 420, 732, 312, weiss});
    for (int i = 0; i < 4; ++i)
        t.push_back({Art::Bezeichnung, k("Bez_s", i), "fra_TF", i == 0 ? QStringLiteral("Innen") : QStringLiteral("Außen"),
                     1440 + 720 * i, 1080, 732, 252, gelb});
    t.push_back({Art::Bezeichnung, "Bez_s_4", "fra_TF", "s-Koordinate", 120, 1320, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, "Bez_x", "fra_TF", "Pfeilung", 120, 1620, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, "Bez_t", "fra_TF", QStringLiteral("Flügeltiefe"), 120, 1920, 1332, 312, gelb});
    for (int i = 0; i < 4; ++i) {
        t.push_back({Art::Feld, k("Text_s", i), "fra_TF", "0", 1440 + 720 * i, 1320, 732, 312, grau});
        t.push_back({Art::Feld, k("Text_x", i), "fra_TF", "0", 1440 + 720 * i, 1620, 732, 312, i == 0 ? grau : weiss});
        t.push_back({Art::Feld, k("Text_t", i), "fra_TF", "0", 1440 + 720 * i, 1920, 732, 312, weiss});
    }
}

void leitwerk(std::vector<Steuerelement>& t) {
    const char* typen[] = {"Rechteck", "Einfachtrapez", "Doppeltrapez"};
    for (int i = 0; i < 3; ++i)
        t.push_back({Art::Option, k("HTrap", i), "fra_HLW", typen[i], 2820, 60 + 240 * i, 1512, 252, blassgelb});
    t.push_back({Art::Bezeichnung, "Bez_BH", "fra_HLW", "Spannweite", 120, 360, 1332, 312, gelb});
    t.push_back({Art::Feld, "Text_BH", "fra_HLW", "0", 1440, 360, 732, 312, weiss});
    for (int i = 0; i < 3; ++i)
        t.push_back({Art::Bezeichnung, k("Bez_sH", i), "fra_HLW", i == 0 ? QStringLiteral("Innen") : QStringLiteral("Außen"),
                     1440 + 720 * i, 840, 732, 252, gelb});
    t.push_back({Art::Bezeichnung, "Bez_sH_3", "fra_HLW", "s-Koordinate", 120, 1080, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, "Bez_xH", "fra_HLW", "Pfeilung", 120, 1380, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, "Bez_tH", "fra_HLW", "HLW-Tiefe", 120, 1680, 1332, 312, gelb});
    for (int i = 0; i < 3; ++i) {
        t.push_back({Art::Feld, k("Text_sH", i), "fra_HLW", "0", 1440 + 720 * i, 1080, 732, 312, grau});
        t.push_back({Art::Feld, k("Text_xH", i), "fra_HLW", "0", 1440 + 720 * i, 1380, 732, 312, i == 0 ? grau : weiss});
        t.push_back({Art::Feld, k("Text_tH", i), "fra_HLW", "0", 1440 + 720 * i, 1680, 732, 312, weiss});
    }
}

void rumpf(std::vector<Steuerelement>& t) {
    struct Zeile {
        const char* bez;
        const char* text;
        const char* feld;
        const char* start;
        int oben;
    };
    const Zeile zeilen[] = {
        {"Bez_lR", " Rumpflänge", "Text_lR", "0", 300},
        {"Bez_Dmax", " Max. Rumpfbreite", "Text_Dmax", "0", 600},
        {"Bez_NA", " Rumpflänge vor VK TF", "Text_NA", "0", 900},
        {"Bez_RH_0", " Abstand VK TF / VK HLW", "Text_RH", "0", 1200},
        {"Bez_Stab", " Stabilitätsmaß (% tE)", "Text_Stabopt", "8", 1620},
    };
    for (const Zeile& z : zeilen) {
        t.push_back({Art::Bezeichnung, z.bez, "fra_Rumpf", QString::fromUtf8(z.text), 120, z.oben, 2772, 312, gelb});
        t.push_back({Art::Feld, z.feld, "fra_Rumpf", z.start, 2880, z.oben, 732, 312, weiss});
    }
}

void ergebnisse(std::vector<Steuerelement>& t) {
    const QString f = QStringLiteral("fra_Ergebnis");
    const int spalteLinks[] = {2040, 2940, 4080};
    const int spalteBreite[] = {912, 852, 852};
    const char* koepfe[] = {"Tragflügel", "HLW", "Gesamt"};
    for (int s = 0; s < 3; ++s)
        t.push_back({Art::Bezeichnung, k("Bez_Spalte", s + 1), f, QString::fromUtf8(koepfe[s]), spalteLinks[s], 240,
                     spalteBreite[s], 252, gelb});

    struct Zeile {
        const char* bez;
        const char* titel;
        const char* box;    // array name; its elements 1..spalten
        int spalten;        // 2 or 3
        const char* einheit;
        int oben;
    };
    const Zeile zeilen[] = {
        {"Bez_F", " Fläche", "Text_F", 3, "dm²", 480},
        {"Bez_be", " Ersatz-Spannweite", "Text_be", 2, "mm", 780},
        {"Bez_te", " Ersatz-Profiltiefe", "Text_te", 2, "mm", 1080},
        {"Bez_xe", " x-Lage Ersatzflügel", "Text_xe", 2, "mm", 1380},
        {"Bez_la", " Streckung", "Text_la", 2, "--", 1680},
        {"Bez_ca", " Auftriebsanstieg", "Text_ca", 3, "--", 1980},
        {nullptr, nullptr, "Text_RNP", 3, "mm", 2280},
        {nullptr, nullptr, "Text_RNPP", 3, "%", 2580},
    };
    // The two neutral-point rows share one caption on a yellow box.
    t.push_back({Art::Bezeichnung, "Bez_RNP_Feld", f, "", 120, 2280, 1932, 624, gelb});
    t.push_back({Art::Bezeichnung, "Bez_RNP", f, "Neutralpunktlage", 240, 2460, 1692, 252, gelb});
    for (const Zeile& z : zeilen) {
        if (z.bez) t.push_back({Art::Bezeichnung, z.bez, f, QString::fromUtf8(z.titel), 120, z.oben, 1932, 312, gelb});
        for (int s = 0; s < z.spalten; ++s)
            t.push_back({Art::Ausgabe, k(z.box, s + 1), f, "0", spalteLinks[s], z.oben, spalteBreite[s], 312, weiss});
        t.push_back({Art::Bezeichnung, QStringLiteral("Einheit_%1").arg(QLatin1String(z.box)), f,
                     QString::fromUtf8(z.einheit), 5040, z.oben + 60, 372, 192});
    }
    t.push_back({Art::Bezeichnung, "Bez_R", f, "  Neutralpunktsabstand F - HLW", 120, 2880, 3672, 312, gelb});
    t.push_back({Art::Ausgabe, "Text_R", f, "0", 4080, 2880, 852, 312, weiss});
    t.push_back({Art::Bezeichnung, "Einheit_R", f, "mm", 5040, 2940, 372, 192});
    t.push_back({Art::Bezeichnung, "Bez_deda", f, " Abwindfaktor", 120, 3840, 1452, 312, gelb});
    t.push_back({Art::Ausgabe, "Text_deda", f, "0", 4320, 3900, 612, 312, weiss});
    t.push_back({Art::Bezeichnung, "Einheit_deda", f, "--", 5040, 3900, 300, 252});
    t.push_back({Art::Bezeichnung, "Bez_RSP", f, QStringLiteral(" Mögliche Schwerpunktlage"), 120, 4200, 2952, 312, gelb});
    t.push_back({Art::Ausgabe, "Text_RSP_2", f, "0", 3180, 4200, 612, 312, weiss});
    t.push_back({Art::Bezeichnung, "Bez_bis", f, "bis", 3840, 4320, 372, 192});
    t.push_back({Art::Ausgabe, "Text_RSP_1", f, "0", 4320, 4200, 612, 312, weiss});
    t.push_back({Art::Bezeichnung, "Einheit_RSP", f, "mm", 5040, 4260, 372, 192});
    t.push_back({Art::Bezeichnung, "Bez_Stab_Ergebnis", f, QStringLiteral(" Stabilitätsmaß  / Ersatzflügeltiefe"), 120,
                 4500, 2952, 312, gelb});
    t.push_back({Art::Ausgabe, "Text_Stab_2", f, "0", 3180, 4500, 612, 312, weiss});
    t.push_back({Art::Ausgabe, "Text_Stab_1", f, "0", 4320, 4500, 612, 312, weiss});
    t.push_back({Art::Bezeichnung, "Einheit_Stab", f, "%", 5040, 4560, 372, 252});
    t.push_back({Art::Bezeichnung, "Bez_GzuF", f, QStringLiteral("Flächenbelastung (ohne HLW)"), 180, 4860, 2832, 252, gelb});
    t.push_back({Art::Ausgabe, "Text_GzuF", f, "0", 3180, 4800, 612, 312, weiss});
    t.push_back({Art::Bezeichnung, "Einheit_GzuF", f, QStringLiteral("p/dm²"), 3900, 4860, 492, 252});
    t.push_back({Art::Form, "Figur1", f, "", 120, 5520, 4812, 732});
    t.push_back({Art::Ausgabe, "Text1", f, "", 120, 5520, 4812, 372, cyan, QColor(0, 0, 0)});
    t.push_back({Art::Ausgabe, "Text2", f, "", 120, 5880, 4812, 372, cyan, QColor(0, 0, 0)});
}

void bild(std::vector<Steuerelement>& t) {
    const QString p = QStringLiteral("picGrafik");
    t.push_back({Art::Bezeichnung, "Bez_OrigKontur", p, "Originalkontur", 3180, 6180, 1332, 252});
    t.push_back({Art::Linie, "Linie_Layout_0", p, "", 4740, 6300, 360, 0, {}, QColor(0, 0, 0)});
    t.push_back({Art::Kaestchen, "chkErsatz", p, "Ersatzgeometrie", 2940, 6360, 1692, 312});
    t.push_back({Art::Linie, "Linie_Layout_1", p, "", 4740, 6540, 420, 0, {}, rot, false});
    t.push_back({Art::Kaestchen, "ChkGesAns", p, "Gesamtansicht", 2940, 6720, 1692, 252});
}

}  // namespace

const std::vector<Steuerelement>& Steuertabelle() {
    static const std::vector<Steuerelement> tabelle = [] {
        std::vector<Steuerelement> t;
        fenster(t);
        tragfluegel(t);
        leitwerk(t);
        rumpf(t);
        ergebnisse(t);
        bild(t);
        return t;
    }();
    return tabelle;
}

}  // namespace cgplan
