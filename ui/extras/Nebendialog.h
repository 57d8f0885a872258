#pragma once

#include "ui/Sprachbindung.h"

#include <QDialog>
#include <QDialogButtonBox>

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
    /// What the dialog shows anew after a change of language, besides its bound texts.
    virtual void nachSprachwechsel() {}
    void changeEvent(QEvent* ereignis) override;

    Sprachbindung texte_;

private:
    QDialogButtonBox* knoepfe_;
};

}  // namespace cgplan
