#include "graphics/Dxf.h"

#include "graphics/Bildliste.h"
#include "model/Cp1252.h"
#include "model/Einheiten.h"
#include "model/Zahl.h"

#include <charconv>
#include <cmath>

namespace cgplan {

namespace {

// Group code and value lines of a DXF file; numbers with the point, whatever the locale.
class Dxf {
public:
    /// `zoll`: every length written in inches instead of millimetres.
    explicit Dxf(bool zoll) : teiler_(zoll ? MillimeterJeZoll : 1) {}
    void gruppe(int code, const std::string& wert) {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += wert;
        text_ += "\r\n";
    }
    void zahl(int code, double wert) {
        char puffer[64];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, Darstellbar(wert / teiler_) + 0.0,
                                                  std::chars_format::fixed, 4);
        gruppe(code, fehler == std::errc() ? std::string(puffer, ende) : std::string("0"));
    }
    void ganz(int code, int wert) { gruppe(code, std::to_string(wert)); }
    void punkt(Punkt2 p, int basis = 10) {
        zahl(basis, p.x);
        zahl(basis + 10, p.y);
        zahl(basis + 20, 0);
    }
    void linie(const char* schicht, Punkt2 a, Punkt2 b) {
        gruppe(0, "LINE");
        gruppe(8, schicht);
        punkt(a, 10);
        punkt(b, 11);
    }
    void umriss(const char* schicht, const std::vector<Punkt2>& punkte) {
        gruppe(0, "POLYLINE");
        gruppe(8, schicht);
        ganz(66, 1);
        punkt({0, 0});
        ganz(70, 1);  // closed
        for (Punkt2 p : punkte) {
            gruppe(0, "VERTEX");
            gruppe(8, schicht);
            punkt(p);
        }
        gruppe(0, "SEQEND");
        gruppe(8, schicht);
    }
    void kreis(const char* schicht, Punkt2 m, double r) {
        gruppe(0, "CIRCLE");
        gruppe(8, schicht);
        punkt(m);
        zahl(40, r);
    }
    // A circle with a cross along the axes, or with `schraeg` a diagonal one inside it.
    void marke(const char* schicht, Punkt2 m, double r, bool schraeg = false) {
        kreis(schicht, m, r);
        const double a = schraeg ? r * std::numbers::sqrt2 / 2 : 1.5 * r;
        linie(schicht, {m.x - a, m.y - (schraeg ? a : 0)}, {m.x + a, m.y + (schraeg ? a : 0)});
        linie(schicht, {m.x - (schraeg ? a : 0), m.y + a}, {m.x + (schraeg ? a : 0), m.y - a});
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double teiler_;
};

// Windows-1252 as the header says. A character it cannot hold, a control character that
// would break the group structure, DEL and the bytes the code page leaves undefined become
// "?"; every "%" is written as "%%%", the code for a plain percent sign, so that no "%%d",
// "%%p", "%%c" or "%%u" in a name acts as a control code; a name longer than `hoechstens` is cut.
std::string ansiText(const std::string& utf8, std::size_t hoechstens = DxfTitelHoechstens) {
    std::string ansi;
    if (const std::optional<std::string> ganz = Utf8NachCp1252(utf8)) {
        ansi = *ganz;
    } else {
        for (unsigned char c : utf8) {
            if (c < 0x80)
                ansi.push_back(static_cast<char>(c));
            else if (c >= 0xC0)
                ansi.push_back('?');  // the first byte of a character outside the code page
        }
    }
    if (ansi.size() > hoechstens) ansi = ansi.substr(0, hoechstens - 3) + "...";
    std::string text;
    for (char c : ansi) {
        if (Cp1252Steuerzeichen(c))
            text.push_back('?');
        else if (c == '%')
            text += "%%%";
        else
            text.push_back(c);
    }
    return text;
}

struct Schicht {
    const char* name;
    int farbe;  // AutoCAD colour index
};
constexpr Schicht schichten[] = {{"KONTUR", 7},      {"KNICKE", 8},       {"ERSATZ", 1},      {"RUMPF", 3},
                                 {"SCHWERPUNKT", 6}, {"NEUTRALPUNKT", 5}, {"BESCHRIFTUNG", 2}};
// Only in a drawing with a front view (a V-tail): the others keep their layers as they were.
constexpr Schicht vornSchicht{"VORNANSICHT", 4};

}  // namespace

std::string DxfText(const Werkstattzeichnung& z, const std::string& titel, Einheit einheit) {
    const bool zoll = einheit == Einheit::Zoll;
    Dxf d(zoll);
    d.gruppe(0, "SECTION");
    d.gruppe(2, "HEADER");
    d.gruppe(9, "$ACADVER");
    d.gruppe(1, "AC1009");
    d.gruppe(9, "$DWGCODEPAGE");
    d.gruppe(3, "ANSI_1252");
    d.gruppe(9, "$INSUNITS");
    d.ganz(70, zoll ? 1 : 4);  // inches or millimetres
    d.gruppe(9, "$EXTMIN");
    d.punkt(z.min);
    d.gruppe(9, "$EXTMAX");
    d.punkt(z.max);
    d.gruppe(0, "ENDSEC");

    d.gruppe(0, "SECTION");
    d.gruppe(2, "TABLES");
    d.gruppe(0, "TABLE");
    d.gruppe(2, "LTYPE");
    d.ganz(70, 1);
    d.gruppe(0, "LTYPE");
    d.gruppe(2, "CONTINUOUS");
    d.ganz(70, 0);
    d.gruppe(3, "Solid line");
    d.ganz(72, 65);
    d.ganz(73, 0);
    d.zahl(40, 0);
    d.gruppe(0, "ENDTAB");
    d.gruppe(0, "TABLE");
    d.gruppe(2, "LAYER");
    std::vector<Schicht> alle(std::begin(schichten), std::end(schichten));
    if (z.vorn) alle.push_back(vornSchicht);
    d.ganz(70, static_cast<int>(alle.size()));
    for (const Schicht& s : alle) {
        d.gruppe(0, "LAYER");
        d.gruppe(2, s.name);
        d.ganz(70, 0);
        d.ganz(62, s.farbe);
        d.gruppe(6, "CONTINUOUS");
    }
    d.gruppe(0, "ENDTAB");
    d.gruppe(0, "ENDSEC");

    d.gruppe(0, "SECTION");
    d.gruppe(2, "ENTITIES");
    for (const auto& k : z.kontur) d.umriss("KONTUR", k);
    for (const Strecke2& s : z.knicke) d.linie("KNICKE", s[0], s[1]);
    for (const auto& r : z.ersatz) d.umriss("ERSATZ", {r.begin(), r.end()});
    if (!z.rumpf.empty()) d.umriss("RUMPF", z.rumpf);
    if (z.schwerpunkt) d.marke("SCHWERPUNKT", *z.schwerpunkt, 6);
    if (z.neutralpunkt) d.marke("NEUTRALPUNKT", *z.neutralpunkt, 8, true);
    if (z.neutralpunktWirbelgitter) d.marke("NEUTRALPUNKT", *z.neutralpunktWirbelgitter, 5);
    // The first-flight CG beside the calculated one: an open triangle pointing up at it from below;
    // the aft limit a bar of the triangle's height behind it.
    if (z.empfohlen)
        d.umriss("SCHWERPUNKT", {{z.empfohlen->x, z.empfohlen->y - 8},
                                 {z.empfohlen->x + 7, z.empfohlen->y - 20},
                                 {z.empfohlen->x - 7, z.empfohlen->y - 20}});
    if (z.hinten) d.linie("SCHWERPUNKT", {z.hinten->x, z.hinten->y - 8}, {z.hinten->x, z.hinten->y - 20});
    // Up is +y in a DXF.
    if (z.vorn)
        for (const Strecke2& s : z.vorn->linien)
            d.linie(vornSchicht.name, {z.vorn->mitte.x + s[0].x, z.vorn->mitte.y + s[0].y},
                    {z.vorn->mitte.x + s[1].x, z.vorn->mitte.y + s[1].y});
    for (const Beschriftung& b : z.texte) {
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({b.ort.x, b.ort.y + 8});
        d.zahl(40, 5);
        d.gruppe(1, ansiText(ImMassstab(b.text, b.teil, 1)));
    }
    if (z.vorn) {
        // Below its wing line: the tail rises above it.
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({z.vorn->mitte.x - std::fabs(z.vorn->linien.front()[0].x), z.vorn->mitte.y - 12});
        d.zahl(40, 5);
        d.gruppe(1, ansiText(ImMassstab(z.vorn->text, z.vorn->teil, 1)));
    }
    if (!titel.empty()) {
        // Lettering on a layer of its own: a laser that cuts KONTUR does not cut the name.
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({z.min.x, z.min.y - 20});
        d.zahl(40, 10);
        d.gruppe(1, ansiText(titel));
    }
    // The CG to fly below the name, a line a sentence.
    double unten = z.min.y - 40;
    for (const std::string& zeile : z.empfehlung) {
        d.gruppe(0, "TEXT");
        d.gruppe(8, "BESCHRIFTUNG");
        d.punkt({z.min.x, unten});
        d.zahl(40, 5);
        // Our own sentences, whole: a CAD program takes a TEXT of up to 255 characters.
        d.gruppe(1, ansiText(zeile, 250));
        unten -= 9;
    }
    d.gruppe(0, "ENDSEC");
    d.gruppe(0, "EOF");
    return d.text();
}

}  // namespace cgplan
