#pragma once
// The picture as a display list of lines, rectangles, circles and text in mm.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cgplan {

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Farbe&) const = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Gelb{255, 255, 0};
inline constexpr Farbe Grautext{128, 128, 128};
inline constexpr Farbe Blau{0, 0, 255};
inline constexpr Farbe Dunkelgruen{0, 128, 0};
/// The pale yellow of the window's option buttons and of the picture's ground.
inline constexpr Farbe Blassgelb{255, 255, 224};
/// The ground the picture is drawn on, in the window and in every export.
inline constexpr Farbe Bildgrund = Blassgelb;

enum class Linienart { Durchgezogen, StrichPunktPunkt, Gestrichelt };
enum class Fuellart { Durchsichtig, Voll };

/// How a line is drawn; the width is in device pixels, whatever the scale.
struct Stift {
    Farbe farbe = Schwarz;
    int breite = 1;
    Linienart art = Linienart::Durchgezogen;
    bool operator==(const Stift&) const = default;
};

// Primitives in model units (mm); y grows downwards.
struct Punkt {
    double x, y;
    Farbe farbe;
    bool operator==(const Punkt&) const = default;
};
struct Linie {
    double x1, y1, x2, y2;
    Stift stift;
    bool operator==(const Linie&) const = default;
};
struct Rechteck {
    double x1, y1, x2, y2;
    Stift stift;
    bool gefuellt;
    Farbe fuellung;
    bool operator==(const Rechteck&) const = default;
};
struct Kreis {
    double x, y, radius;
    Stift stift;
    bool gefuellt;
    Farbe fuellung;
    bool operator==(const Kreis&) const = default;
};
/// Elliptic arc, counter-clockwise as seen on screen from `start` to `ende` (radians,
/// 0 to the right, π/2 up); never filled.
struct Bogen {
    double x, y, halbachseX, halbachseY, start, ende;
    Stift stift;
    bool operator==(const Bogen&) const = default;
};

using Befehl = std::variant<Punkt, Linie, Rechteck, Kreis, Bogen>;

/// Model coordinates beyond this many millimetres (a million kilometres) are drawn at it.
/// Absurd input values then still give a picture of finite numbers that every replay and
/// export can take; no model comes near it.
inline constexpr double Zeichengrenze = 1e12;

/// `wert` limited to ±Zeichengrenze; NaN, which no drawing step should produce, becomes 0.
double Darstellbar(double wert);

/// User scale: the model coordinates of the picture's top-left and bottom-right corners.
struct Massstab {
    double links = 0, oben = 0, rechts = 1, unten = 1;
    bool operator==(const Massstab&) const = default;
};

/// A picture surface that records what is drawn on it. Like the window's picture area it keeps its
/// content until cleared, and its scale, pen and fill settings between drawings.
class Bildliste {
public:
    void setzeMassstab(double links, double oben, double rechts, double unten);
    void loeschen();  ///< drops the content, keeps scale and settings

    void setzeFuellart(Fuellart art) { fuellart_ = art; }
    void setzeFuellfarbe(Farbe f) { fuellfarbe_ = f; }
    void setzeLinienbreite(int pixel) { stift_.breite = pixel; }
    void setzeLinienart(Linienart art) { stift_.art = art; }
    void setzeVordergrund(Farbe f) { vordergrund_ = f; }

    /// A point in the foreground colour; it becomes the current point.
    void punkt(double x, double y);
    /// A line in `farbe`; its end becomes the current point.
    void linie(double x1, double y1, double x2, double y2, Farbe farbe);
    /// A line from the current point in the foreground colour.
    void linieNach(double x, double y);
    /// A line from (x, y) by (dx, dy) in the foreground colour.
    void linieUm(double x, double y, double dx, double dy);
    void rechteck(double x1, double y1, double x2, double y2, Farbe farbe);
    /// Outline in the foreground colour, filled with the fill colour when the fill is solid.
    void kreis(double x, double y, double radius);
    /// An elliptic arc of `radius` with the ratio of vertical to horizontal extent: at
    /// most 1, the radius is the horizontal semi-axis; above 1, the vertical one.
    void bogen(double x, double y, double radius, double start, double ende, double verhaeltnis);

    const std::vector<Befehl>& befehle() const { return befehle_; }
    const Massstab& massstab() const { return massstab_; }

    /// One line per command, for golden files and test messages.
    std::string alsText() const;

private:
    Stift stiftIn(Farbe farbe) const { return {farbe, stift_.breite, stift_.art}; }

    std::vector<Befehl> befehle_;
    Massstab massstab_;
    Stift stift_;
    Fuellart fuellart_ = Fuellart::Durchsichtig;
    Farbe fuellfarbe_ = Schwarz;
    Farbe vordergrund_ = Schwarz;
    double aktuellX_ = 0, aktuellY_ = 0;
};

}  // namespace cgplan
