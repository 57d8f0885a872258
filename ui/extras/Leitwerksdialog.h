#pragma once
// The tail-sizing dialog.

#include "adapter/Einheitenwahl.h"
#include "calc/Leitwerksauslegung.h"
#include "model/Geometrie.h"
#include "ui/Fensterstand.h"
#include "ui/extras/Nebendialog.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cgplan {

class Ergebniszeile;

/// "Leitwerk auslegen": the tail volume, and the tail area or arm that gives a static margin at
/// a CG; "Übernehmen" hands the new tail to the window, which puts it into the fields through
/// their checks. Not modal; the window hands it the geometry whenever that changes.
class Leitwerksdialog : public Nebendialog {
public:
    using Stand = Fensterstand;

    explicit Leitwerksdialog(QWidget* eltern);

    void neuRechnen(const Stand& stand);

    /// Called with the sized geometry when the user takes it over.
    std::function<void(const Geometrie&)> uebernehmen;

protected:
    void nachSprachwechsel() override;

private:
    void rechnen();
    void einheitenFolgen();

    Stand stand_;
    std::optional<Geometrie> neu_;
    QLineEdit* schwerpunkt_;
    QLineEdit* stab_;
    QRadioButton* flaeche_;
    QRadioButton* arm_;
    Ergebniszeile* ergebnis_;
    QPushButton* uebernehmenKnopf_;
    Einheit einheit_ = AktuelleEinheit();  // the units the CG was typed in
};

}  // namespace cgplan
