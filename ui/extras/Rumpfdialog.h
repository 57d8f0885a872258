#pragma once
// The fuselage dialog: its height and its share of the neutral point.

#include "adapter/Einheitenwahl.h"
#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cgplan {

class Ergebniszeile;

/// "Rumpf": the fuselage height (empty: the width stands for it), the fuselage's share of the
/// neutral point by both estimates, and what they mean. Not modal; "Übernehmen" hands the height
/// to the window.
class Rumpfdialog : public Nebendialog {
public:
    explicit Rumpfdialog(QWidget* eltern);

    /// The geometry on screen; the height field shows its height the first time.
    void neuRechnen(const Fensterstand& stand);

    /// Called with the height the user takes over (nothing: the width stands for it).
    std::function<void(std::optional<double>)> uebernehmen;

protected:
    void nachSprachwechsel() override;

private:
    /// The height the field gives; false, with the reason shown, while it holds no number or one
    /// outside 0 … 1,000,000 mm.
    bool hoeheLesen(std::optional<double>& hoehe);
    void rechnen();
    void einheitenFolgen();

    Fensterstand stand_;
    bool gezeigt_ = false;
    QLineEdit* hoehe_;
    Ergebniszeile* ergebnis_;
    QPushButton* ok_;
    Einheit einheit_ = AktuelleEinheit();  // the units the height was typed in
};

}  // namespace cgplan
