#pragma once
// The weighing dialog: the CG from the scales and the lead to the target.

#include "adapter/Einheitenwahl.h"
#include "calc/Auswiegen.h"
#include "model/Geometrie.h"
#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cgplan {

class Ergebniszeile;

/// "Auswiegen und Trimmblei": the CG the scales find, the static margin it leaves and the
/// ballast (or the move of a mass already in the model) that brings it to the target. Not
/// modal; the window hands it the geometry whenever that changes.
class Auswiegedialog : public Nebendialog {
public:
    using Stand = Fensterstand;

    /// What the drawing shows while the dialog is open: the weighed CG and the ballast station.
    struct Marken {
        double xCG = 0;
        std::optional<double> xBallast;
    };

    explicit Auswiegedialog(QWidget* eltern);

    /// Recomputes for `stand`.
    void neuRechnen(const Stand& stand);

    /// The marks for the drawing, while there is a weighing.
    const std::optional<Marken>& marken() const { return marken_; }

    /// Called when the dialog's own inputs gave a new result, and when it is closed.
    std::function<void()> geaendert;

protected:
    void hideEvent(QHideEvent* ereignis) override;
    void nachSprachwechsel() override;

private:
    /// What the weighing aims at: the CG for the chosen margin, the range's forward and aft
    /// ends, a position typed in, the first-flight CG, the aft limit after the first flights.
    enum class Waegeziel { Stabilitaetsmass, VordersteLage, HintersteLageBereich, Eingegeben, Erstflug, HintersteLage };

    void rechnen();
    void einheitenFolgen();

    Stand stand_;
    std::optional<Auswertung> auswertung_;  // stand_ evaluated, once for every new stand
    QString keineAuswertung_;               // why there is none
    std::optional<Marken> marken_;
    std::array<QLineEdit*, 3> lage_{}, anzeige_{};
    QComboBox* ziel_;
    QLineEdit* zielWert_;
    QRadioButton* blei_;
    QRadioButton* umsetzen_;
    QLineEdit* station_;
    QLineEdit* masse_;
    Ergebniszeile* ergebnis_;
    Einheit einheit_ = AktuelleEinheit();  // the units the fields were typed in
};

}  // namespace cgplan
