// "E&xtras": what goes beyond the program's own commands. Nothing here changes a control,
// text or number of the window; the comparison only adds a marker and its legend entry to the
// picture while its dialog is open.
#include "graphics/GrundrissZeichnen.h"
#include "ui/Bildflaeche.h"
#include "ui/Hauptfenster.h"
#include "ui/Steuertabelle.h"
#include "ui/Wirbelgitterdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cgplan {

void Hauptfenster::extrasAnlegen() {
    // Bottom left in the picture, where the legend has room.
    npLegende_ = new QLabel(QStringLiteral("⊕ Neutralpunkt (Wirbelgitter)"), ui.picGrafik);
    npLegende_->setObjectName(QStringLiteral("Bez_NPWirbelgitter"));
    npLegende_->setGeometry(Pixel(120), Pixel(6720), Pixel(2760), Pixel(252));
    QPalette farbe = npLegende_->palette();
    farbe.setColor(QPalette::WindowText, QColor(Blau.r, Blau.g, Blau.b));
    npLegende_->setPalette(farbe);
    npLegende_->hide();
}

void Hauptfenster::MWirbelgitter_Click() {
    if (!vergleich_) {
        vergleich_ = new Wirbelgitterdialog(this);
        // A new height or mesh moves the marker; closing the dialog removes it.
        vergleich_->geaendert = [this] {
            if (ui.picGrafik->isVisible()) ChkGrafik_Click();
        };
    }
    vergleich_->show();
    vergleich_->raise();
    vergleichAuffrischen();
    if (ui.picGrafik->isVisible()) ChkGrafik_Click();
}

void Hauptfenster::vergleichAuffrischen() {
    if (!vergleich_ || !vergleich_->isVisible()) return;
    vergleich_->neuRechnen({GeoAktiv_, geo_, gewaehlt(ui.Trap), gewaehlt(ui.HTrap), ui.Text_Stabopt->text()});
}

std::int16_t Hauptfenster::gewaehlt(std::span<QRadioButton* const> optionen) {
    for (std::size_t i = 0; i < optionen.size(); ++i)
        if (optionen[i]->isChecked()) return static_cast<std::int16_t>(i);
    return 0;
}

bool Hauptfenster::vergleichZeigen() const { return vergleich_ && vergleich_->isVisible() && vergleich_->ergebnis(); }

}  // namespace cgplan
