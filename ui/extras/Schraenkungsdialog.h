#pragma once
// The twist dialog for a tailless wing.

#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace cgplan {

class Ergebniszeile;

/// "Schränkung (Nurflügel)": the washout a swept tailless wing needs, by Panknin's formula,
/// from the airfoils at root and tip, the design lift coefficient and the static margin, for
/// the wing on screen. Not modal; the window hands it the geometry whenever that changes.
class Schraenkungsdialog : public Nebendialog {
public:
    explicit Schraenkungsdialog(QWidget* eltern);

    void neuRechnen(const Fensterstand& stand);

protected:
    void nachSprachwechsel() override;

private:
    void rechnen();

    Fensterstand stand_;
    QLineEdit* cm0Wurzel_;
    QLineEdit* cm0Spitze_;
    QLineEdit* alpha0Wurzel_;
    QLineEdit* alpha0Spitze_;
    QLineEdit* ca_;
    QLineEdit* stab_;
    Ergebniszeile* ergebnis_;
};

}  // namespace cgplan
