// "E&xtras → Zuletzt geöffnet": the last eight files loaded or saved, newest first, kept in the
// settings (through their guard) by their bytes, so that a name that is no UTF-8 survives. A file
// that is gone stands in italics with a tooltip; choosing it says so and takes it off the list.
// The "Datei" menu keeps its own items.
#include "adapter/Dateiname.h"
#include "adapter/Einstellungen.h"
#include "adapter/Sprache.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace cgplan {

namespace {

const QString zuletztSchluessel = QStringLiteral("Zuletzt/Dateien");
constexpr int zuletztHoechstens = 8;

QStringList zuletztLesen() {
    QStringList liste;
    if (const std::unique_ptr<QSettings> s = Einstellungen())
        for (const QVariant& eintrag : s->value(zuletztSchluessel).toList())
            if (eintrag.typeId() == QMetaType::QByteArray && liste.size() < zuletztHoechstens)
                liste << NameAusBytes(eintrag.toByteArray());
    return liste;
}

// Why an entry cannot be loaded any more: gone, or something else than a file by its name now.
QString nichtMehr(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists()) return Tr("Hauptfenster", "Die Datei gibt es nicht mehr: %1").arg(Anzeigename(pfad));
    if (info.isDir()) return Tr("Hauptfenster", "Unter diesem Namen steht jetzt ein Ordner: %1").arg(Anzeigename(pfad));
    return Tr("Hauptfenster", "Das ist keine gewöhnliche Datei mehr (eine benannte Pipe, ein Gerät): %1")
        .arg(Anzeigename(pfad));
}

void zuletztSchreiben(const QStringList& liste) {
    QVariantList bytes;
    for (const QString& pfad : liste) bytes << NameBytes(pfad);
    if (const std::unique_ptr<QSettings> s = Einstellungen()) s->setValue(zuletztSchluessel, bytes);
}

}  // namespace

void Hauptfenster::zuletztAnlegen(QMenu* extras) {
    zuletzt_ = extras->addMenu(Tr("Hauptfenster", "Zuletzt ge&öffnet"));
    zuletzt_->setObjectName(QStringLiteral("MZuletzt"));
    zuletzt_->setToolTipsVisible(true);
    menues_.emplace_back(zuletzt_, QT_TRANSLATE_NOOP("Hauptfenster", "Zuletzt ge&öffnet"));
    // Built when it opens, so that a file deleted meanwhile shows as gone.
    connect(zuletzt_, &QMenu::aboutToShow, this, [this] { zuletztFuellen(); });
    zuletztFuellen();
}

void Hauptfenster::zuletztMerken(const QString& pfad) {
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    QStringList liste = zuletztLesen();
    liste.removeAll(voll);
    liste.prepend(voll);
    zuletztSchreiben(liste.mid(0, zuletztHoechstens));
    // The menu follows at once: a menu that started empty is disabled and would not open to
    // fill itself.
    zuletztFuellen();
}

void Hauptfenster::zuletztFuellen() {
    zuletzt_->clear();
    const QStringList liste = zuletztLesen();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString& pfad = liste[i];
        // "&" in a name is text, not an access key; the number is the key.
        const QString name = Anzeigename(QFileInfo(pfad).fileName()).replace('&', QStringLiteral("&&"));
        QAction* aktion = zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        aktion->setObjectName(QStringLiteral("MZuletzt_%1").arg(i));
        const bool da = QFileInfo(pfad).isFile();
        aktion->setToolTip(da ? Anzeigename(pfad) : nichtMehr(pfad));
        if (!da) {
            QFont schrift = aktion->font();
            schrift.setItalic(true);
            aktion->setFont(schrift);
        }
        connect(aktion, &QAction::triggered, this, [this, pfad] { zuletztOeffnen(pfad); });
    }
    zuletzt_->setEnabled(!liste.isEmpty());
}

void Hauptfenster::zuletztOeffnen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        QStringList liste = zuletztLesen();
        liste.removeAll(pfad);
        zuletztSchreiben(liste);
        zuletztFuellen();
        //: %1: why the file cannot be loaded ("Die Datei gibt es nicht mehr: /home/…/MUE28.GEO").
        plattform_.fehler(this, Tr("Hauptfenster", "Zuletzt geöffnet"),
                          Tr("Hauptfenster", "%1\nDer Eintrag ist aus der Liste genommen.").arg(nichtMehr(pfad)));
        return;
    }
    if (aenderungenSichern()) GeometrieLaden(pfad);
}

}  // namespace cgplan
