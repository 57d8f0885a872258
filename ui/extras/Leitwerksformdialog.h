#pragma once
// The tail-form dialog: plain tail, V-tail or canard, and the tail height.

#include "adapter/Einheitenwahl.h"
#include "model/Geometrie.h"
#include "ui/extras/Nebendialog.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cgplan {

class Frontskizze;

/// "Leitwerksform": what the second surface is — the plain tail, a V-tail (with its angle) or a
/// canard — and how high its root sits above the wing, with a sketch in front view. Not modal;
/// "Übernehmen" hands the configuration to the window.
class Leitwerksformdialog : public Nebendialog {
public:
    explicit Leitwerksformdialog(QWidget* eltern);

    /// Shows the configuration of the geometry on screen.
    void zeigen(const Leitwerk& lw);

    /// Called with the configuration the user takes over.
    std::function<void(const Leitwerk&)> uebernehmen;

protected:
    void nachSprachwechsel() override;

private:
    /// The configuration the fields give; nothing while a field it needs holds no number or
    /// a value outside its range, which `fehler` then names.
    std::optional<Leitwerk> eingabe(QString& fehler) const;
    void skizzieren();

    QRadioButton* formen_[3];
    QLineEdit* winkel_;
    QLineEdit* hoehe_;
    Einheit einheit_ = AktuelleEinheit();  // the units the height was typed in
    QLabel* winkelBez_;
    QLabel* hinweis_;
    QPushButton* ok_;
    Frontskizze* skizze_;
};

}  // namespace cgplan
