// The recommended CG after each calculation: a line of its own below the message lines, a mark
// with its legend entry in the picture.
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "adapter/Twips.h"
#include "ui/Feldtext.h"
#include "ui/Rollzeile.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

namespace cgplan {

void Hauptfenster::empfehlungAnlegen() {
    // Below the second message line, where the results frame leaves room: every line of it can
    // be read, the box scrolls where there are more than fit.
    empfehlung_ = Rollzeile(ui.fra_Ergebnis, QStringLiteral("Bez_Empfehlung"), QStringLiteral("Empfehlungsrahmen"),
                            QRect(Pixel(120), Pixel(6280), Pixel(4812), Pixel(780)), empfehlungRahmen_);
    QPalette farbe = empfehlung_->palette();
    // In the picture above the lattice's entry, the weighing's above both: the first flight's
    // triangle and the aft limit's bar a line each.
    empfehlungLegende_ = new QLabel(ui.picGrafik);
    empfehlungLegende_->setObjectName(QStringLiteral("Bez_EmpfehlungLegende"));
    empfehlungLegende_->setGeometry(Pixel(3000), Pixel(5376), Pixel(2460), Pixel(504));
    farbe.setColor(QPalette::WindowText, QColor(Rot.r, Rot.g, Rot.b));
    empfehlungLegende_->setPalette(farbe);
    empfehlungLegende_->hide();
}

void Hauptfenster::empfehlungSetzen(std::optional<Beurteilung> beurteilung) {
    beurteilung_ = std::move(beurteilung);
    empfehlungZeigen();
}

void Hauptfenster::empfehlungZeigen() {
    empfehlungLegende_->setText(Tr("Hauptfenster", "△ Erstflug-Schwerpunkt\n| hinterste Lage"));
    empfehlung_->setText(beurteilung_ ? QString::fromStdString(EmpfehlungsText(beurteilung_->empfehlung,
                                                                               Dezimaltrenner(), AktuelleEinheit()))
                                      : QString());
    empfehlung_->setAccessibleName(Tr("Hauptfenster", "Erstflug-Schwerpunkt"));
    const QString warum =
        Tr("Hauptfenster",
           "Beide Schwerpunkte stehen auf dem am weitesten vorn liegenden Neutralpunkt: Handbuch oder Wirbelgitter, "
           "jeweils mit der Rumpfschätzung, die ihn am weitesten nach vorn legt. Zum Erstflug am "
           "Erstflug-Schwerpunkt auswiegen; danach Flug für Flug in kleinen Schritten nach hinten, nie hinter die "
           "hinterste Lage.");
    empfehlung_->setToolTip(warum);
    empfehlung_->setAccessibleDescription(warum);
    empfehlungRahmen_->setVisible(beurteilung_.has_value());
}

}  // namespace cgplan
