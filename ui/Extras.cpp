// What goes beyond the program's own commands: the "E&xtras" menu and files dropped on the
// window. Nothing here changes a control, text or number of the window; the comparison only
// adds a marker and its legend entry to the picture while its dialog is open.
#include "graphics/GrundrissZeichnen.h"
#include "ui/Bildflaeche.h"
#include "ui/Hauptfenster.h"
#include "ui/Steuertabelle.h"
#include "ui/Wirbelgitterdialog.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

namespace cgplan {

namespace {

// A ".GEO" dropped anywhere on the window loads; any other drop of files is refused there, so
// that no field takes a file's path as text. Text dragged between fields is left alone.
class Dateiablage : public QObject {
public:
    Dateiablage(QObject* eltern, std::function<void(const QString&)> laden)
        : QObject(eltern), laden_(std::move(laden)) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
                if (!ziehen->mimeData()->hasUrls()) return false;
                if (geoDatei(ziehen->mimeData()).isEmpty())
                    ziehen->ignore();
                else
                    ziehen->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* ablegen = static_cast<QDropEvent*>(ereignis);
                if (!ablegen->mimeData()->hasUrls()) return false;
                const QString pfad = geoDatei(ablegen->mimeData());
                if (pfad.isEmpty()) {
                    ablegen->ignore();
                } else {
                    ablegen->acceptProposedAction();
                    laden_(pfad);
                }
                return true;
            }
            default: return false;
        }
    }

private:
    // The one local file with the ending .GEO (any case), else nothing.
    static QString geoDatei(const QMimeData* daten) {
        const QList<QUrl> urls = daten->urls();
        if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
        const QString pfad = urls.front().toLocalFile();
        return QFileInfo(pfad).suffix().compare(QStringLiteral("geo"), Qt::CaseInsensitive) == 0 ? pfad : QString();
    }

    std::function<void(const QString&)> laden_;
};

}  // namespace

void Hauptfenster::extrasAnlegen() {
    setAcceptDrops(true);
    auto* ablage = new Dateiablage(this, [this](const QString& pfad) { GeometrieLaden(pfad); });
    installEventFilter(ablage);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(ablage);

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
