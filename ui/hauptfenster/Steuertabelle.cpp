/*
 * Builds, as plain data, the list from which the main window's controls are created and placed.
 * Each entry holds a control's kind, objectName, storage slot, container, text, twips geometry,
 * colours, start visibility and spoken name. Its Ablage points to an ablegen instantiation for one
 * Steuerelemente member, which casts the new widget to that member's type and stores it. The
 * container functions read those members back, so a container's entry must come before its
 * children's, and the result boxes reach Steuerelemente::Ergebnis in table order. Ergebnisname
 * gives each result box its spoken name from the rows of Ergebnisgitter().
 */
#include "ui/hauptfenster/Steuertabelle.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "calc/Ergebnistexte.h"
#include "graphics/GrundrissZeichnen.h"
#include "ui/Massfeld.h"
#include "ui/hauptfenster/Bildflaeche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace cgplan {

QString ElementName(const char* feld, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(feld)).arg(index); }

QString Ergebnisname(std::size_t z, std::size_t s, Leitwerksform form) {
    const std::span<const Gitterzeile> gitter = Ergebnisgitter();
    const Gitterzeile& zeile = gitter[z];
    // A row counts as split when it has no caption of its own or the next row borrows its caption;
    // both rows of such a pair then always get the unit appended, even where it is the
    // plain-number mark "--".
    const bool geteilt = !*zeile.titel || (z + 1 < gitter.size() && !*gitter[z + 1].titel);
    // A captionless row takes the caption of the row above, so row 0 must have a caption of its
    // own.
    const Gitterzeile& benannt = *zeile.titel ? zeile : gitter[z - 1];
    QString name = Tr("Ergebnisse", Zeilentitel(benannt, form)).simplified();
    // Counts the row's boxes: a single box is named by the caption alone, two boxes with column 1
    // empty form a range, and any other count above one is told apart by the column heading.
    const int boxen = static_cast<int>(
        std::count_if(zeile.spalten.begin(), zeile.spalten.end(), [](const Ergebnisbox* b) { return b != nullptr; }));
    //: A result box's spoken name: the row's caption and what tells the box apart ("Fläche
    //: Tragflügel", "Mögliche Schwerpunktlage von").
    const auto dazu = [](const QString& vorn, const QString& wort) {
        // The pattern goes through translation, so a language may put the added word before the
        // caption.
        return Tr("Hauptfenster", "%1 %2").arg(vorn, wort);
    };
    // Example: a row with boxes in columns 0 and 2 only gets "von" for s = 0 and "bis" for s = 2;
    // a row filled in all three columns gets Gitterspalten[s] instead.
    if (boxen == 2 && !zeile.spalten[1])
        name = dazu(name, s == 0 ? Tr("Hauptfenster", "von") : Tr("Hauptfenster", "bis"));
    else if (boxen > 1)
        name = dazu(name, Tr("Ergebnisse", Gitterspalten[s]));
    // The unit the grid shows beside the row, as the eye reads it; "--" marks a plain number.
    if (geteilt || (*zeile.einheit && std::string_view(zeile.einheit) != "--"))
        name = dazu(name, Tr("Ergebnisse", Einheitentext(zeile, AktuelleEinheit())));
    return name;
}

namespace {

// Colours used by the table; blassgelb and bildgrund take their r, g and b from the shared
// constants Blassgelb and Bildgrund.
const QColor gelb(255, 255, 0);
const QColor hellgruen(128, 255, 128);
const QColor blassgelb(Blassgelb.r, Blassgelb.g, Blassgelb.b);
const QColor hellcyan(192, 255, 255);
const QColor cyan(0, 255, 255);
const QColor weiss(255, 255, 255);
const QColor rot(255, 0, 0);
const QColor blau(0, 0, 255);
const QColor dunkelrot(192, 0, 0);
const QColor schwarz(0, 0, 0);
const QColor bildgrund(Bildgrund.r, Bildgrund.g, Bildgrund.b);

template <class Zeiger>
Zeiger als(QWidget* w) {
    // dynamic_cast yields nullptr for a widget of another class; the throw names the control, so
    // an entry whose Art creates a different widget class stops here instead of leaving the member
    // null.
    auto* z = dynamic_cast<Zeiger>(w);
    if (!z) throw std::logic_error("control " + w->objectName().toStdString() + " is of another kind");
    return z;
}

// Puts a created control into its member of Steuerelemente; the member's type says what
// kind of control it must be, so a name that is no member does not compile.
template <auto Glied>
void ablegen(Steuerelemente& s, QWidget* w, int index) {
    // Glied is a pointer to a member, and ziel refers to that member of s: either a single widget
    // pointer or a std::array of them.
    auto& ziel = s.*Glied;
    using Ziel = std::remove_reference_t<decltype(ziel)>;
    // A single member ignores index (-1 for it); an array member takes the element index, and at()
    // throws std::out_of_range for an index beyond the array, such as Trap with 4.
    if constexpr (std::is_pointer_v<Ziel>)
        ziel = als<Ziel>(w);
    else
        ziel.at(static_cast<std::size_t>(index)) = als<typename Ziel::value_type>(w);
}

template <auto Glied>
QWidget* behaelter(const Steuerelemente& s) {
    // Serves as an entry's eltern: it reads the container back from Steuerelemente, so it returns
    // it only once the container's own entry has been stored.
    return s.*Glied;
}

// The member's own name is the objectName, so the two cannot differ.
#define GLIED(n) \
    QStringLiteral(#n), Ablage { &ablegen<&Steuerelemente::n> }
// Expands to two initializers, the objectName and the Ablage: ELEMENT(Trap, 2) names the control
// "Trap_2" and stores it in Trap[2].
#define ELEMENT(n, k) \
    ElementName(#n, k), Ablage { &ablegen<&Steuerelemente::n>, k }

const auto TF = &behaelter<&Steuerelemente::fra_TF>;
const auto HLW = &behaelter<&Steuerelemente::fra_HLW>;
const auto Rumpf = &behaelter<&Steuerelemente::fra_Rumpf>;
const auto Erg = &behaelter<&Steuerelemente::fra_Ergebnis>;
const auto Bild = &behaelter<&Steuerelemente::picGrafik>;

// The table is laid out a control a line, as a table is read; the formatter leaves it so.
// clang-format off
void fenster(std::vector<Steuerelement>& t) {
    // Every entry of this group lies on the window itself, with no container, and starts hidden.
    t.push_back({Art::Bezeichnung, GLIED(lblAbout), nullptr, "", 2580, 1920, 8835, 3375, {}, {}, false});
    t.push_back({Art::Knopf, GLIED(cmdAbout), nullptr, Tr("Hauptfenster", "OK"), 5640, 5160, 972, 432, {}, {}, false});
    // The dark red shape frames the model name: the field sits 120 twips in from the shape's left
    // and 60 down from its top.
    t.push_back({Art::Form, GLIED(SHP_Modell), nullptr, "", 240, 120, 2112, 432, dunkelrot, {}, false});
    t.push_back({Art::Feld, GLIED(Text_Modell), nullptr, QString::fromUtf8(StartModell), 360, 180, 1512, 312, weiss, blau, false, Tr("Hauptfenster", "Modellname")});
    t.push_back({Art::Bezeichnung, GLIED(Bez_Gewicht), nullptr, MitEinheit(Tr("Hauptfenster", " Gewicht (p)")), 2520, 180, 1272, 312, blau, gelb, false});
    t.push_back({Art::Feld, GLIED(Text_Gew), nullptr, "0", 3780, 180, 792, 312, weiss, {}, false, MitEinheit(Tr("Hauptfenster", "Gewicht (p)"))});
    t.push_back({Art::Kaestchen, GLIED(ChkGrafik), nullptr, Tr("Hauptfenster", "Grafikdarstellung"), 8520, 180, 1812, 312, gelb, {}, false});
    t.push_back({Art::Bezeichnung, GLIED(Bez_Ergebnis), nullptr, Tr("Hauptfenster", "   Ergebnisse"), 4920, 120, 5532, 432, rot, weiss, false});
    t.push_back({Art::Rahmen, GLIED(fra_TF), nullptr, MitEinheit(Tr("Hauptfenster", "Tragflügel (Werte in mm)")), 240, 660, 4452, 2352, hellgruen, {}, false});
    t.push_back({Art::Rahmen, GLIED(fra_HLW), nullptr, MitEinheit(Tr("Hauptfenster", "Höhenleitwerk (Werte in mm)")), 240, 3060, 4452, 2112, hellgruen, {}, false});
    t.push_back({Art::Rahmen, GLIED(fra_Rumpf), nullptr, MitEinheit(Tr("Hauptfenster", "Rumpf (Werte in mm)")), 240, 5220, 4452, 2052, hellgruen, {}, false});
    t.push_back({Art::Knopf, GLIED(Bef_Berechnung), nullptr, Tr("Hauptfenster", "Weiter mit Berechnung"), 240, 7320, 2232, 312, {}, {}, false});
    // The results frame first, so that the picture lies above it.
    t.push_back({Art::Rahmen, GLIED(fra_Ergebnis), nullptr, Tr("Hauptfenster", "Ergebnisse"), 4920, 540, BildBreiteTwips, BildHoeheTwips, hellcyan, {}, false});
    t.push_back({Art::Bild, GLIED(picGrafik), nullptr, "", 4920, 540, BildBreiteTwips, BildHoeheTwips, bildgrund, {}, false});
}

void tragfluegel(std::vector<Steuerelement>& t) {
    const QString typen[] = {Tr("Hauptfenster", "Rechteck"), Tr("Hauptfenster", "Einfachtrapez"),
                             Tr("Hauptfenster", "Doppeltrapez"), Tr("Hauptfenster", "Dreifachtrapez")};
    // Option buttons stand 240 twips apart, so the fourth starts at 60 + 720 = 780.
    for (int i = 0; i < 4; ++i)
        t.push_back({Art::Option, ELEMENT(Trap, i), TF, typen[i], 2820, 60 + 240 * i, 1600, 252, blassgelb, {}, true, Tr("Hauptfenster", "Tragflügel %1").arg(typen[i])});
    t.push_back({Art::Bezeichnung, GLIED(Bez_B), TF, Tr("Hauptfenster", "Spannweite"), 120, 420, 1332, 312, gelb});
    t.push_back({Art::Feld, GLIED(Text_B), TF, "0", 1440, 420, 732, 312, weiss, {}, true, Tr("Hauptfenster", "Tragflügel Spannweite")});
    // Columns start 720 twips apart and boxes are 732 wide, so neighbours overlap by 12; the
    // fourth box spans 3600 to 4332, inside the frame's width of 4452.
    for (int i = 0; i < 4; ++i)
        t.push_back({Art::Bezeichnung, ELEMENT(Bez_s, i), TF, i == 0 ? Tr("Hauptfenster", "Innen") : Tr("Hauptfenster", "Außen"), 1440 + 720 * i, 1080, 732, 252, gelb});
    // The row caption is the fifth element, after the four column heads.
    t.push_back({Art::Bezeichnung, ELEMENT(Bez_s, 4), TF, Tr("Hauptfenster", "s-Koordinate"), 120, 1320, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, GLIED(Bez_x), TF, Tr("Hauptfenster", "Pfeilung"), 120, 1620, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, GLIED(Bez_t), TF, Tr("Hauptfenster", "Flügeltiefe"), 120, 1920, 1332, 312, gelb});
    for (int i = 0; i < 4; ++i) {
        // The s boxes and the first column's sweep box get Grau, the colour for fields that are
        // computed rather than typed.
        t.push_back({Art::Feld, ELEMENT(Text_s, i), TF, "0", 1440 + 720 * i, 1320, 732, 312, Grau, {}, true, Tr("Hauptfenster", "Tragflügel s-Koordinate")});
        t.push_back({Art::Feld, ELEMENT(Text_x, i), TF, "0", 1440 + 720 * i, 1620, 732, 312, i == 0 ? Grau : weiss, {}, true, Tr("Hauptfenster", "Tragflügel Pfeilung")});
        t.push_back({Art::Feld, ELEMENT(Text_t, i), TF, "0", 1440 + 720 * i, 1920, 732, 312, weiss, {}, true, Tr("Hauptfenster", "Tragflügel Flügeltiefe")});
    }
}

void leitwerk(std::vector<Steuerelement>& t) {
    const QString typen[] = {Tr("Hauptfenster", "Rechteck"), Tr("Hauptfenster", "Einfachtrapez"),
                             Tr("Hauptfenster", "Doppeltrapez")};
    // The tail panel repeats the wing's layout with three columns instead of four.
    for (int i = 0; i < 3; ++i)
        t.push_back({Art::Option, ELEMENT(HTrap, i), HLW, typen[i], 2820, 60 + 240 * i, 1512, 252, blassgelb, {}, true, Tr("Hauptfenster", "Höhenleitwerk %1").arg(typen[i])});
    t.push_back({Art::Bezeichnung, GLIED(Bez_BH), HLW, Tr("Hauptfenster", "Spannweite"), 120, 360, 1332, 312, gelb});
    t.push_back({Art::Feld, GLIED(Text_BH), HLW, "0", 1440, 360, 732, 312, weiss, {}, true, Tr("Hauptfenster", "Höhenleitwerk Spannweite")});
    for (int i = 0; i < 3; ++i)
        t.push_back({Art::Bezeichnung, ELEMENT(Bez_sH, i), HLW, i == 0 ? Tr("Hauptfenster", "Innen") : Tr("Hauptfenster", "Außen"), 1440 + 720 * i, 840, 732, 252, gelb});
    t.push_back({Art::Bezeichnung, ELEMENT(Bez_sH, 3), HLW, Tr("Hauptfenster", "s-Koordinate"), 120, 1080, 1332, 312, gelb});
    t.push_back({Art::Bezeichnung, GLIED(Bez_xH), HLW, Tr("Hauptfenster", "Pfeilung"), 120, 1380, 1332, 312, gelb});
    //: HLW: Höhenleitwerk, the horizontal tail.
    t.push_back({Art::Bezeichnung, GLIED(Bez_tH), HLW, Tr("Hauptfenster", "HLW-Tiefe"), 120, 1680, 1332, 312, gelb});
    for (int i = 0; i < 3; ++i) {
        t.push_back({Art::Feld, ELEMENT(Text_sH, i), HLW, "0", 1440 + 720 * i, 1080, 732, 312, Grau, {}, true, Tr("Hauptfenster", "Höhenleitwerk s-Koordinate")});
        t.push_back({Art::Feld, ELEMENT(Text_xH, i), HLW, "0", 1440 + 720 * i, 1380, 732, 312, i == 0 ? Grau : weiss, {}, true, Tr("Hauptfenster", "Höhenleitwerk Pfeilung")});
        //: HLW: Höhenleitwerk, the horizontal tail.
        const QString tiefe = Tr("Hauptfenster", "Höhenleitwerk HLW-Tiefe");
        t.push_back({Art::Feld, ELEMENT(Text_tH, i), HLW, "0", 1440 + 720 * i, 1680, 732, 312, weiss, {}, true, tiefe});
    }
}

void rumpf(std::vector<Steuerelement>& t) {
    struct Zeile {
        QString bez;
        Ablage bezAblage;
        QString text;
        QString feld;
        Ablage feldAblage;
        QString start;
        int oben;
    };
    // Each GLIED or ELEMENT fills two members of Zeile, the name and its Ablage; Bez_RH is a
    // one-element array, so its label is named "Bez_RH_0". Rows stand 300 twips apart, and the
    // stability row is set a further 120 down.
    const Zeile zeilen[] = {
        {GLIED(Bez_lR), Tr("Hauptfenster", " Rumpflänge"), GLIED(Text_lR), "0", 300},
        {GLIED(Bez_Dmax), Tr("Hauptfenster", " Max. Rumpfbreite"), GLIED(Text_Dmax), "0", 600},
        //: TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
        {GLIED(Bez_NA), Tr("Hauptfenster", " Rumpflänge vor VK TF"), GLIED(Text_NA), "0", 900},
        //: HLW: Höhenleitwerk, the horizontal tail. TF: Tragflügel, the wing. VK: Vorderkante, the leading edge (LE).
        {ELEMENT(Bez_RH, 0), Tr("Hauptfenster", " Abstand VK TF / VK HLW"), GLIED(Text_RH), "0", 1200},
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        {GLIED(Bez_Stab), Tr("Hauptfenster", " Stabilitätsmaß (% tE)"), GLIED(Text_Stabopt),
         QString::fromUtf8(StartStabilitaetsmass), 1620},
    };
    for (const Zeile& z : zeilen) {
        t.push_back({Art::Bezeichnung, z.bez, z.bezAblage, Rumpf, z.text, 120, z.oben, 2772, 312, gelb});
        // The spoken name is the caption without its leading space.
        t.push_back({Art::Feld, z.feld, z.feldAblage, Rumpf, z.start, 2880, z.oben, 732, 312, weiss, {}, true, z.text.trimmed()});
    }
}
// clang-format on

// The grid's boxes go into Steuerelemente::Ergebnis in the order the calculation writes them.
// A result box, `index` = row · 3 + column of the grid.
void ergebnisAblegen(Steuerelemente& s, QWidget* w, int index) {
    // Calls arrive in table order, so Ergebnis lists the boxes row by row and, within a row,
    // column by column.
    s.Ergebnis.push_back(als<QLineEdit*>(w));
    // Example: index 29 gives row 9, column 2.
    const auto [zeile, spalte] = std::div(index, 3);
    // Gitter grows to the highest row seen so far, since either a row's caption or one of its
    // boxes may be stored first.
    s.Gitter.resize(std::max(s.Gitter.size(), static_cast<std::size_t>(zeile) + 1));
    s.Gitter[static_cast<std::size_t>(zeile)].boxen.at(static_cast<std::size_t>(spalte)) = s.Ergebnis.back();
    // Text_R is recognised by its objectName and stays in Ergebnis as well.
    if (w->objectName() == QLatin1String("Text_R")) s.Text_R = s.Ergebnis.back();
}

// A grid row's caption, `index` = the row.
void zeilentitelAblegen(Steuerelemente& s, QWidget* w, int index) {
    s.Gitter.resize(std::max(s.Gitter.size(), static_cast<std::size_t>(index) + 1));
    // A row that has no caption entry keeps titel as nullptr.
    s.Gitter[static_cast<std::size_t>(index)].titel = als<QLabel*>(w);
}

// Where each row of the result grid sits, in the order of Ergebnisgitter(): its caption
// label, the top of its boxes, its boxes' columns and its unit label.
struct Lage {
    // For box columns only links and breite are used; the row's oben gives the boxes' top, and 312
    // twips their height.
    int links, oben, breite, hoehe;
};
struct Gitterlage {
    const char* bezeichnung;  // objectName of the caption label, nullptr for none
    Lage titel;
    int oben;
    std::array<Lage, 3> spalten;  // left and width of the boxes
    Lage einheit;
};

// randSpalten leaves column 1 empty and places two narrower boxes at the row's edges.
constexpr std::array<Lage, 3> standardSpalten = {Lage{2040, 0, 912, 0}, Lage{2940, 0, 852, 0}, Lage{4080, 0, 852, 0}};
constexpr std::array<Lage, 3> randSpalten = {Lage{3180, 0, 612, 0}, Lage{}, Lage{4320, 0, 612, 0}};

constexpr Gitterlage standardZeile(const char* bezeichnung, int oben) {
    // The caption stands at the left, the boxes at the same top, and the unit label 60 twips lower
    // at 5040.
    return {bezeichnung, {120, oben, 1932, 312}, oben, standardSpalten, {5040, oben + 60, 372, 192}};
}

// One entry for each row of Ergebnisgitter(), in the same order; ergebnisse indexes this array by
// the grid's row number.
const Gitterlage gitterlagen[] = {
    standardZeile("Bez_F", 480),
    standardZeile("Bez_be", 780),
    standardZeile("Bez_te", 1080),
    standardZeile("Bez_xe", 1380),
    standardZeile("Bez_la", 1680),
    standardZeile("Bez_ca", 1980),
    // The caption of both neutral-point rows stands on a yellow box of its own.
    {"Bez_RNP", {240, 2460, 1692, 252}, 2280, standardSpalten, {5040, 2340, 372, 192}},
    {nullptr, {}, 2580, standardSpalten, {5040, 2640, 372, 192}},
    {"Bez_R", {120, 2880, 3672, 312}, 2880, standardSpalten, {5040, 2940, 372, 192}},
    {"Bez_deda", {120, 3840, 1452, 312}, 3900, {Lage{}, Lage{}, Lage{4320, 0, 612, 0}}, {5040, 3900, 300, 252}},
    {"Bez_RSP", {120, 4200, 2952, 312}, 4200, randSpalten, {5040, 4260, 372, 192}},
    {"Bez_Stab_Ergebnis", {120, 4500, 2952, 312}, 4500, randSpalten, {5040, 4560, 372, 252}},
    {"Bez_GzuF", {180, 4860, 2832, 252}, 4800, randSpalten, {3900, 4860, 492, 252}},
};

// clang-format off
void ergebnisse(std::vector<Steuerelement>& t) {
    // The headings are named Bez_Spalte_1 to Bez_Spalte_3 but are stored in Bez_Spalte[0] to
    // Bez_Spalte[2].
    for (int s = 0; s < 3; ++s)
        t.push_back({Art::Bezeichnung, ElementName("Bez_Spalte", s + 1), {&ablegen<&Steuerelemente::Bez_Spalte>, s}, Erg, Tr("Ergebnisse", Gitterspalten[s]), standardSpalten[s].links, 240, standardSpalten[s].breite, 252, gelb});
    // This yellow box covers 2280 to 2904, under both neutral-point rows whose tops are 2280 and
    // 2580. It is pushed before their caption so that the caption lies over it, and it is not
    // stored anywhere.
    t.push_back({Art::Bezeichnung, "Bez_RNP_Feld", {}, Erg, "", 120, 2280, 1932, 624, gelb});
    const auto gitter = Ergebnisgitter();
    // The check counts this array only, not the grid's rows.
    static_assert(std::size(gitterlagen) == 13);
    for (std::size_t z = 0; z < gitter.size(); ++z) {
        const Gitterzeile& zeile = gitter[z];
        const Gitterlage& lage = gitterlagen[z];
        if (lage.bezeichnung)
            t.push_back({Art::Bezeichnung, lage.bezeichnung, {&zeilentitelAblegen, static_cast<int>(z)}, Erg, Tr("Ergebnisse", zeile.titel), lage.titel.links, lage.titel.oben, lage.titel.breite, lage.titel.hoehe, gelb});
        QString einheitName;
        for (std::size_t s = 0; s < 3; ++s) {
            const Ergebnisbox* box = zeile.spalten[s];
            if (!box) continue;
            const QString name = QString::fromUtf8(box->name);
            // The unit label is named after the row's first box: "Text_R" gives "Einheit_R".
            if (einheitName.isEmpty()) einheitName = QStringLiteral("Einheit_") + name.section('_', 1, 1);
            // ergebnisAblegen splits 3 · z + s back into row and column; the spoken name is built
            // for Leitwerksform::Normal.
            t.push_back({Art::Ausgabe, name, {&ergebnisAblegen, static_cast<int>(3 * z + s)}, Erg, "0", lage.spalten[s].links, lage.oben, lage.spalten[s].breite, 312, weiss, {}, true, Ergebnisname(z, s, Leitwerksform::Normal)});
            // The in-between label sits at 3840, between column 1's right edge at 3792 and column
            // 2 at 4080. It is added only together with column 0's box, so a row without that box
            // gets no such label.
            if (*zeile.zwischen && s == 0)
                t.push_back({Art::Bezeichnung, QStringLiteral("Bez_") + QString::fromUtf8(zeile.zwischen), {}, Erg, Tr("Ergebnisse", zeile.zwischen), 3840, lage.oben + 120, 372, 192});
        }
        t.push_back({Art::Bezeichnung, einheitName, {}, Erg, Tr("Ergebnisse", Einheitentext(zeile, AktuelleEinheit())), lage.einheit.links, lage.einheit.oben, lage.einheit.breite, lage.einheit.hoehe});
    }
    // The shape behind both message lines spans 5520 to 6252; the lines cover 5520 to 5892 and
    // 5880 to 6252, and both are pushed after the shape.
    t.push_back({Art::Form, GLIED(Figur1), Erg, "", 120, 5520, 4812, 732});
    t.push_back({Art::Meldung, GLIED(Text1), Erg, "", 120, 5520, 4812, 372, cyan, schwarz, true, Tr("Hauptfenster", "Meldungszeile 1")});
    t.push_back({Art::Meldung, GLIED(Text2), Erg, "", 120, 5880, 4812, 372, cyan, schwarz, true, Tr("Hauptfenster", "Meldungszeile 2")});
}
// clang-format on

void bild(std::vector<Steuerelement>& t) {
    // The picture's legend and switches are placed inside the picture; of these, only the second
    // sample line starts hidden.
    t.push_back(
        {Art::Bezeichnung, GLIED(Bez_OrigKontur), Bild, Tr("Hauptfenster", "Originalkontur"), 3180, 6180, 1332, 252});
    t.push_back({Art::Linie, ELEMENT(Linie_Layout, 0), Bild, "", 4740, 6300, 360, 0, {}, schwarz});
    //: A check box of fixed width (about 16 characters).
    t.push_back({Art::Kaestchen, GLIED(chkErsatz), Bild, Tr("Hauptfenster", "Ersatzgeometrie"), 2940, 6360, 1692, 312});
    t.push_back({Art::Linie, ELEMENT(Linie_Layout, 1), Bild, "", 4740, 6540, 420, 0, {}, rot, false});
    t.push_back({Art::Kaestchen, GLIED(ChkGesAns), Bild, Tr("Hauptfenster", "Gesamtansicht"), 2940, 6720, 1692, 252});
}

#undef GLIED
#undef ELEMENT

}  // namespace

std::vector<Steuerelement> Steuertabelle() {
    std::vector<Steuerelement> t;
    // Containers come first: fenster stores fra_TF, fra_HLW, fra_Rumpf, fra_Ergebnis and
    // picGrafik, which the later groups read back as their eltern.
    fenster(t);
    tragfluegel(t);
    leitwerk(t);
    rumpf(t);
    ergebnisse(t);
    bild(t);
    return t;
}

}  // namespace cgplan
