// Print, exit, clear screen, instructions and info.
#include "adapter/Dateiname.h"
#include "adapter/Sprache.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Texte.h"

#include <QCloseEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace cgplan {

void Hauptfenster::MDruck_Click() {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(QPageLayout::Landscape);
    // The job says in the queue what it is (a print to PDF takes it as its title): the program and
    // the model, the name as the window shows it, so that no control character reaches the queue.
    drucker.setDocName(ui.Text_Modell->text().isEmpty()
                           ? QStringLiteral("cgplan")
                           : Tr("Hauptfenster", "cgplan – %1").arg(Anzeigename(ui.Text_Modell->text())));
    drucker.setCreator(QStringLiteral("cgplan"));
    // A cancelled dialog prints nothing.
    if (!plattform_.druckerWaehlen(this, drucker)) return;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        plattform_.fehler(this, Tr("Hauptfenster", "Drucken"),
                          Tr("Hauptfenster", "Der Drucker lässt sich nicht ansprechen."));
        return;
    }
    const QRect seite = maler.viewport();
    // The window drawn anew at the paper's resolution, not a screen's 96 dpi enlarged: at least
    // 300 dots to the inch of the printed width, letters and lines as sharp as on a fine screen.
    const double zoll = static_cast<double>(seite.width()) / drucker.resolution();
    const int faktor = std::max(1, static_cast<int>(std::ceil(300 * zoll / flaeche_->width())));
    QImage abbild(flaeche_->size() * faktor, QImage::Format_RGB32);
    abbild.setDevicePixelRatio(faktor);
    abbild.fill(Qt::white);
    {
        QPainter bildMaler(&abbild);
        flaeche_->render(&bildMaler);
    }
    QSize groesse = abbild.size();
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(QRect(seite.topLeft(), groesse), abbild);
    maler.end();
}

void Hauptfenster::MEnde_Click() {
    if (aenderungenSichern()) plattform_.beenden();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (aenderungenSichern())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Hauptfenster::MCls_Click() {
    Umbau umbau(*this);
    BildschirmReset();
    geoAktivSetzen(false);
    dialogeAuffrischen();
    fokusRetten();
}

void Hauptfenster::MAnleitung_Click() {
    plattform_.meldung(this, Tr("Hauptfenster", "Programm-Bedienung"), Anleitungstext());
}

void Hauptfenster::MInfo_Click() {
    Umbau umbau(*this);
    if (GeoAktiv_) BildschirmReset();
    mitteltext_ = &Infotext;
    textMittigZeigen(Infotext());
}

}  // namespace cgplan
