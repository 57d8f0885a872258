#pragma once
// The frame every dialog beside the window shares.

#include "calc/Auswertung.h"
#include "calc/Berechnung.h"
#include "ui/Fensterstand.h"
#include "ui/Sprachbindung.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <optional>

class QPushButton;

namespace cgplan {

/// The frame every dialog beside the window shares: not modal, its texts bound to the language,
/// a row of buttons that ends in "Schließen", and after a change of language its texts and its
/// result anew. A dialog keeps only its fields and its result.
class Nebendialog : public QDialog {
public:
    Nebendialog(QWidget* eltern, const QString& objektname);

protected:
    /// The row of buttons with "Schließen" in it, for the dialog's layout.
    QDialogButtonBox* knoepfe() const { return knoepfe_; }
    /// One more button of the row (its text is the dialog's to bind).
    QPushButton* knopf(const QString& objektname, QDialogButtonBox::ButtonRole rolle);
    /// Why the window's state gives the dialog nothing to calculate: no geometry on screen, or a
    /// field of the window that holds no number; nothing when it can calculate.
    static std::optional<QString> keineRechnung(const Fensterstand& stand);
    /// The window's state calculated as "Weiter mit Berechnung" calculates it, on `g` (set to a
    /// copy of its geometry); nothing when it cannot be, with the reason for the result line in
    /// `grund`.
    static std::optional<Ergebnis> standRechnen(const Fensterstand& stand, Geometrie& g, QString& grund);
    /// The window's state evaluated as every road evaluates it (the calculation, the lattice, the
    /// CG to fly); nothing where it cannot be, with the reason in `grund`.
    static std::optional<Auswertung> standAuswerten(const Fensterstand& stand, QString& grund);
    /// What the dialog shows anew after a change of language, besides its bound texts.
    virtual void nachSprachwechsel() {}
    void changeEvent(QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

    Sprachbindung texte_;

private:
    QDialogButtonBox* knoepfe_;
};

}  // namespace cgplan
