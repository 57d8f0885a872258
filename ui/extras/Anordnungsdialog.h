#pragma once
// The wing-arrangement dialog: monoplane, biplane or tandem.

#include "adapter/Einheitenwahl.h"
#include "model/Geometrie.h"
#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cgplan {

class Ergebniszeile;

class Seitenskizze;

/// "Flügelanordnung": monoplane, biplane or tandem, the second wing's planform (of the same kinds
/// as the first's) and where it lies, with a side view; below, what the arrangement gives: the
/// combined chord, the neutral point against the builders' rule of thumb and each wing's share of
/// the lift. Not modal; "Übernehmen" hands the second wing to the window.
class Anordnungsdialog : public Nebendialog {
public:
    explicit Anordnungsdialog(QWidget* eltern);

    /// Shows the second wing of the geometry on screen; a monoplane's fields start from the first
    /// wing's planform.
    void zeigen(const std::optional<Zweitfluegel>& z, const Grundriss& ersterFluegel);

    /// The geometry on screen, for the result.
    void neuRechnen(const Fensterstand& stand);

    /// Called with the second wing the user takes over (nothing: a monoplane).
    std::function<void(const std::optional<Zweitfluegel>&)> uebernehmen;

protected:
    void nachSprachwechsel() override;

private:
    struct Eingabe {
        bool gut = false;
        std::optional<Zweitfluegel> z;
    };
    /// The second wing the fields give; not `gut`, with the reason in `fehler`, while a field it
    /// needs holds no number or the planform is impossible.
    Eingabe eingabe(QString& fehler) const;
    Anordnung art() const;
    Trapeztyp typ() const;
    void beschriften();
    void aktualisieren();
    void rechnen();

    Fensterstand stand_;
    QRadioButton* anordnung_[3];
    QRadioButton* typ_[4];
    QLineEdit* spannweite_;
    std::array<QLineEdit*, 4> s_, x_, t_;
    std::array<QLabel*, 4> spalten_;
    QLabel* zeilen_[3];
    QLineEdit* dx_;
    QLineEdit* dz_;
    QLabel* spannweiteBez_;
    QLabel* dxBez_;
    QLabel* dzBez_;
    QLabel* erklaerung_;
    Ergebniszeile* ergebnis_;
    Seitenskizze* skizze_;
    QPushButton* ok_;
    Einheit einheit_ = AktuelleEinheit();  // the units the fields were typed in
};

}  // namespace cgplan
