#pragma once
// The table that creates the main window's controls and places them.

#include "adapter/Twips.h"
#include "model/Geometrie.h"
#include "ui/hauptfenster/Steuerelemente.h"

#include <QColor>
#include <QString>

#include <vector>

class QWidget;

namespace cgplan {

enum class Art { Rahmen, Bezeichnung, Feld, Ausgabe, Meldung, Knopf, Kaestchen, Option, Form, Bild, Linie };

/// Fields, buttons, check boxes and option buttons: what a person clicks, types into or tabs to.
inline bool NimmtEingabe(Art art) {
    return art == Art::Feld || art == Art::Ausgabe || art == Art::Meldung || art == Art::Knopf ||
           art == Art::Kaestchen || art == Art::Option;
}

/// Where a created control is kept in Steuerelemente; labels nobody refers to are not kept.
struct Ablage {
    void (*ablegen)(Steuerelemente& s, QWidget* w, int index) = nullptr;
    int index = -1;  ///< element of a control array, -1 for a single control
};

/// One control of the main window: position and size in twips relative to its container.
struct Steuerelement {
    Art art;
    QString name;  ///< objectName; array elements carry "_k"
    Ablage ablage;
    QWidget* (*eltern)(const Steuerelemente& s);  ///< the container; nullptr for the window itself
    QString text;                                 ///< caption or start text
    int links, oben, breite, hoehe;
    QColor hinten = {};    ///< background, invalid = the style's own
    QColor vorne = {};     ///< text colour, invalid = the style's own
    bool sichtbar = true;  ///< within its container, at start
    /// What a screen reader says for a field, option button or check box, where its own text
    /// or the caption beside it does not tell it apart ("Tragflügel Spannweite"); a cell of an
    /// input column gets its column's caption added ("Tragflügel Flügeltiefe außen").
    QString sprechname = {};
};

/// A result box's spoken name: the row's caption for the configuration `form` (a row without one
/// shares the one above), what tells the box apart (its column, or "von" and "bis" for a range)
/// and the unit the grid shows beside it ("Fläche Tragflügel dm²").
QString Ergebnisname(std::size_t zeile, std::size_t spalte, Leitwerksform form);

/// Every control of the main window, containers before their children, with its texts in the
/// language the program speaks now.
std::vector<Steuerelement> Steuertabelle();

/// Background of the fields that are computed, not typed (the root's and the tip's s).
inline const QColor Grau(192, 192, 192);

}  // namespace cgplan
