/*
 * Draws the root chords of a biplane's or tandem's two wings from the side and describes them in
 * words for a screen reader. setzen stores the first wing's root chord and the optional second
 * wing, rebuilds the description, then asks for a repaint. paintEvent fits both chords and the
 * space between them into the widget: wing 1 is a black bar at the origin, wing 2 a blue bar at
 * (dx, dz), and dashed lines give the stagger and the height. A language change rebuilds only the
 * description. With no second wing, both the picture and the description read as a monoplane.
 */
#include "ui/extras/Seitenskizze.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cgplan {

Seitenskizze::Seitenskizze(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(300, 130);
    // Black on white whatever the desktop's theme: it is a drawing.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // Runs once here, so a monoplane description is in place before the first setzen.
    beschreiben();
}

void Seitenskizze::setzen(double tiefe1, const std::optional<Zweitfluegel>& z) {
    tiefe1_ = tiefe1;
    z_ = z;
    beschreiben();
    update();
}

void Seitenskizze::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) beschreiben();
    QWidget::changeEvent(ereignis);
}

void Seitenskizze::beschreiben() {
    setAccessibleName(Tr("Anordnungsdialog", "Seitenansicht der Flügel"));
    if (!z_) {
        setAccessibleDescription(Tr("Anordnungsdialog", "Eindecker: ein Flügel"));
        return;
    }
    // Both distances are shown without sign, because the sentence says the direction in words.
    const QString dx = Masstext(std::fabs(z_->dx), Groesse::Laenge, "0.0"),
                  dz = Masstext(std::fabs(z_->dz), Groesse::Laenge, "0.0");
    // For a biplane, the sign of dx chooses "vor" or "hinter" and a zero height reads "unter". The
    // tandem sentence always says "hinter" and reads a zero height as "über".
    if (z_->Art == Anordnung::Doppeldecker)
        setAccessibleDescription(
            MitEinheitenwoertern(
                z_->dx >= 0 ? Tr("Anordnungsdialog", "Doppeldecker: Flügel 2 liegt %1 mm hinter und %2 mm %3 Flügel 1")
                            : Tr("Anordnungsdialog", "Doppeldecker: Flügel 2 liegt %1 mm vor und %2 mm %3 Flügel 1"))
                .arg(dx, dz, z_->dz <= 0 ? Tr("Anordnungsdialog", "unter") : Tr("Anordnungsdialog", "über")));
    else
        setAccessibleDescription(
            MitEinheitenwoertern(Tr("Anordnungsdialog", "Tandem: Flügel 2 liegt %1 mm hinter und %2 mm %3 Flügel 1"))
                .arg(dx, dz, z_->dz < 0 ? Tr("Anordnungsdialog", "unter") : Tr("Anordnungsdialog", "über")));
}

void Seitenskizze::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    const double w = width(), h = height();
    if (!z_) {
        p.drawText(rect(), Qt::AlignCenter, Tr("Anordnungsdialog", "Eindecker"));
        return;
    }
    const double t2 = z_->G.t[Innen];
    // Both root chords and the space between them, to scale, with a margin for the captions.
    const double links = std::min(0.0, z_->dx), rechts = std::max(tiefe1_, z_->dx + t2);
    const double oben = std::max(0.0, z_->dz), unten = std::min(0.0, z_->dz);
    // The floor of 1 mm keeps the division finite when dz is 0 or both chords are 0 long.
    const double breite = std::max(rechts - links, 1.0), hoehe = std::max(oben - unten, 1.0);
    // 120 px of width and 50 px of height are left as margin: 60 px left for the captions and 25
    // px top. In the example, a 420×180 widget gives min(300/250, 130/100), so the scale is 1.2 px
    // per mm.
    const double mass = std::min((w - 120) / breite, (h - 50) / hoehe);
    // Screen y runs downward, so the height is measured down from the highest point, oben.
    const auto punkt = [&](double x, double z) { return QPointF(60 + (x - links) * mass, 25 + (oben - z) * mass); };
    const QColor blau(0, 0, 160);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(punkt(0, 0), punkt(tiefe1_, 0));
    p.setPen(QPen(blau, 4));
    p.drawLine(punkt(z_->dx, z_->dz), punkt(z_->dx + t2, z_->dz));
    p.setPen(Qt::black);
    p.drawText(punkt(0, 0) + QPointF(-55, 4), Tr("Anordnungsdialog", "Flügel 1"));
    p.setPen(blau);
    p.drawText(punkt(z_->dx, z_->dz) + QPointF(-55, 4), Tr("Anordnungsdialog", "Flügel 2"));
    // Dimension lines: the leading edges' distance along, the height across.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The corner stands under or over wing 2's leading edge at wing 1's height. It joins a
    // horizontal leg for the stagger and a vertical leg for the height.
    const QPointF vorn1 = punkt(0, 0), vorn2 = punkt(z_->dx, z_->dz), ecke = punkt(z_->dx, 0);
    p.drawLine(vorn1, ecke);
    p.drawLine(ecke, vorn2);
    p.setPen(Qt::black);
    // The stagger keeps its sign here, unlike in the description; the height does not.
    const QString dx = Masstext(z_->dx, Groesse::Laenge, "0"), dz = Masstext(std::fabs(z_->dz), Groesse::Laenge, "0");
    p.drawText(QRectF(std::min(vorn1.x(), ecke.x()), ecke.y() - 18, std::fabs(ecke.x() - vorn1.x()) + 60, 16),
               Qt::AlignLeft, MitEinheitenwoertern(Tr("Anordnungsdialog", "%1 mm")).arg(dx));
    p.drawText(QRectF(ecke.x() + 4, std::min(ecke.y(), vorn2.y()), 80, std::fabs(vorn2.y() - ecke.y()) + 16),
               Qt::AlignLeft | Qt::AlignVCenter, MitEinheitenwoertern(Tr("Anordnungsdialog", "%1 mm")).arg(dz));
}

}  // namespace cgplan
