#pragma once
// Every control of the main window under its own name.

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cgplan {

class Bildflaeche;
class Musterlinie;

/// The objectName of element `index` of a control array: "Text_s" and 2 give "Text_s_2".
QString ElementName(const char* feld, int index);

/// Every control of the main window under its own name; arrays are the control arrays,
/// indexed as their objectNames ("Text_s_2" is Text_s[2]). Filled once from the control table.
struct Steuerelemente {
    // Start screen and info
    QLabel* lblAbout = nullptr;
    QPushButton* cmdAbout = nullptr;

    // Model name, weight, graphics switch, results caption
    QFrame* SHP_Modell = nullptr;
    QLineEdit* Text_Modell = nullptr;
    QLabel* Bez_Gewicht = nullptr;
    QLineEdit* Text_Gew = nullptr;
    QCheckBox* ChkGrafik = nullptr;
    QLabel* Bez_Ergebnis = nullptr;

    // Frames, calculation button, picture
    QGroupBox* fra_TF = nullptr;
    QGroupBox* fra_HLW = nullptr;
    QGroupBox* fra_Rumpf = nullptr;
    QPushButton* Bef_Berechnung = nullptr;
    QGroupBox* fra_Ergebnis = nullptr;
    Bildflaeche* picGrafik = nullptr;

    // Wing panel
    std::array<QRadioButton*, 4> Trap{};
    QLabel* Bez_B = nullptr;
    QLineEdit* Text_B = nullptr;
    std::array<QLabel*, 5> Bez_s{};  ///< column heads 0..3, row caption "s-Koordinate" 4
    QLabel* Bez_x = nullptr;
    QLabel* Bez_t = nullptr;
    std::array<QLineEdit*, 4> Text_s{}, Text_x{}, Text_t{};

    // Tail panel
    std::array<QRadioButton*, 3> HTrap{};
    QLabel* Bez_BH = nullptr;
    QLineEdit* Text_BH = nullptr;
    std::array<QLabel*, 4> Bez_sH{};  ///< column heads 0..2, row caption "s-Koordinate" 3
    QLabel* Bez_xH = nullptr;
    QLabel* Bez_tH = nullptr;
    std::array<QLineEdit*, 3> Text_sH{}, Text_xH{}, Text_tH{};

    // Fuselage panel
    QLabel* Bez_lR = nullptr;
    QLabel* Bez_Dmax = nullptr;
    QLabel* Bez_NA = nullptr;
    std::array<QLabel*, 1> Bez_RH{};
    QLabel* Bez_Stab = nullptr;
    QLineEdit* Text_lR = nullptr;
    QLineEdit* Text_Dmax = nullptr;
    QLineEdit* Text_NA = nullptr;
    QLineEdit* Text_RH = nullptr;
    QLineEdit* Text_Stabopt = nullptr;

    // Results frame
    std::array<QLabel*, 3> Bez_Spalte{};  ///< the grid's column headings
    std::vector<QLineEdit*> Ergebnis;     ///< the grid's boxes in the order of Ergebnisboxen()
    QLineEdit* Text_R = nullptr;          ///< also in Ergebnis; it has a check of its own
    /// The grid by rows of Ergebnisgitter(): each row's caption (nullptr where the row shares the
    /// one above) and its boxes by column (nullptr where the column has none).
    struct Gitterreihe {
        QLabel* titel = nullptr;
        std::array<QLineEdit*, 3> boxen{};
    };
    std::vector<Gitterreihe> Gitter;
    QFrame* Figur1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;

    // Legend and switches inside the picture
    QLabel* Bez_OrigKontur = nullptr;
    std::array<Musterlinie*, 2> Linie_Layout{};
    QCheckBox* chkErsatz = nullptr;
    QCheckBox* ChkGesAns = nullptr;
};

}  // namespace cgplan
