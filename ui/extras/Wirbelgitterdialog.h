#pragma once
// The vortex-lattice comparison dialog.

#include "calc/Wirbelgitter.h"
#include "model/Geometrie.h"
#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace cgplan {

class Ergebniszeile;

class Verteilungsbild;

/// "Wirbelgitter-Vergleich": the handbook's neutral point beside the vortex-lattice one for the
/// geometry on screen, with the tail height and the mesh to choose and the spanwise lift
/// distribution. Not modal; the window hands it the geometry whenever that changes.
class Wirbelgitterdialog : public Nebendialog {
public:
    using Stand = Fensterstand;

    explicit Wirbelgitterdialog(QWidget* eltern);

    /// Recomputes for `stand`.
    void neuRechnen(const Stand& stand);

    /// The last result, while there is one.
    const std::optional<Wirbelgitterergebnis>& ergebnis() const { return ergebnis_; }

    /// Called when the dialog's own settings gave a new result, and when it is closed.
    std::function<void()> geaendert;

    /// Called with a height the user typed: it belongs to the model, which the window keeps.
    std::function<void(double)> hoeheSetzen;

protected:
    void hideEvent(QHideEvent* ereignis) override;
    void nachSprachwechsel() override;

private:
    void rechnen();
    void zeigen();

    /// The words that name the second surface as the geometry on screen has it.
    void beschriften();

    Stand stand_;
    std::optional<Wirbelgitterergebnis> ergebnis_;
    QString meldung_;
    QLabel* hoeheName_ = nullptr;
    QLineEdit* hoehe_;
    QComboBox* netz_;
    QTableWidget* tabelle_;
    Ergebniszeile* satz_;
    Verteilungsbild* verteilung_;
};

}  // namespace cgplan
