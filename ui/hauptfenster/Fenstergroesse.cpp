// A window larger than its layout: the room goes to the picture and the results frame. At the
// layout's own size every control stands where the table puts it.
#include "adapter/Twips.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>

namespace cgplan {

void Hauptfenster::grundlageMerken() {
    for (QWidget* w : std::initializer_list<QWidget*>{ui.picGrafik, ui.fra_Ergebnis, ui.Bez_Ergebnis, ui.ChkGrafik,
                                                      empfehlungRahmen_})
        grundlage_.emplace_back(w, w->geometry());
    for (QWidget* kind : ui.picGrafik->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        grundlage_.emplace_back(kind, kind->geometry());
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    groesseFolgen();
}

void Hauptfenster::groesseFolgen() {
    if (!flaeche_ || grundlage_.empty()) return;
    const QSize zuwachs(std::max(0, flaeche_->width() - flaeche_->minimumWidth()),
                        std::max(0, flaeche_->height() - flaeche_->minimumHeight()));
    if (zuwachs == zuwachs_) return;
    zuwachs_ = zuwachs;
    const int dx = zuwachs.width(), dy = zuwachs.height();
    for (const auto& [w, lage] : grundlage_) {
        if (w == ui.picGrafik || w == ui.fra_Ergebnis || w == empfehlungRahmen_)
            w->setGeometry(lage.adjusted(0, 0, dx, dy));
        else if (w == ui.Bez_Ergebnis)
            w->setGeometry(lage.adjusted(0, 0, dx, 0));
        else if (w == ui.ChkGrafik)
            w->move(lage.topLeft() + QPoint(dx, 0));
        else  // the picture's legends and switches, at its lower right corner
            w->move(lage.topLeft() + QPoint(dx, dy));
    }
    // The picture takes the new room at once, in the view it shows.
    bildAuffrischen();
}

}  // namespace cgplan
