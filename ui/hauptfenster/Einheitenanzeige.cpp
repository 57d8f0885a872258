// The units the window shows: the choice in the menu, kept for the next start, and applied at
// once to the fields, the grid, the captions, the lines and the dialogs.
#include "adapter/Einheitenwahl.h"
#include "adapter/Einstellungen.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QApplication>
#include <QMenu>

namespace cgplan {

void Hauptfenster::einheitenAnlegen(QMenu* extras) {
    QMenu* einheiten = extras->addMenu(Tr("Hauptfenster", "&Einheiten"));
    einheiten->setObjectName(QStringLiteral("EinheitenTeil"));
    menues_.emplace_back(einheiten, QT_TRANSLATE_NOOP("Hauptfenster", "&Einheiten"));
    for (const auto& [name, text, e] :
         {std::tuple{"MMillimeter", QT_TRANSLATE_NOOP("Hauptfenster", "&Millimeter / Gramm"), Einheit::Millimeter},
          std::tuple{"MZoll", QT_TRANSLATE_NOOP("Hauptfenster", "&Zoll / Unzen"), Einheit::Zoll}}) {
        QAction* aktion = einheiten->addAction(Tr("Hauptfenster", text));
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setCheckable(true);
        aktion->setChecked(AktuelleEinheit() == e);
        aktionen_.emplace_back(aktion, text);
        einheiten_.emplace_back(aktion, e);
        connect(aktion, &QAction::triggered, this, [this, e = e] { einheitWaehlen(e); });
    }
}

void Hauptfenster::einheitWaehlen(Einheit einheit) {
    // A field being typed in is read in the units it was typed in.
    eingabeUebernehmen();
    if (const std::unique_ptr<QSettings> s = Einstellungen())
        s->setValue(QStringLiteral("Einheiten"), QString::fromLatin1(EinheitKuerzel(einheit)));
    for (const auto& [aktion, e] : einheiten_) aktion->setChecked(e == einheit);
    if (einheit == AktuelleEinheit()) return;
    EinheitSetzen(einheit);
    // The fields show the record anew; it stays as it is, to the last digit.
    if (GeoAktiv_) {
        Umbau umbau(*this);
        GeoInFelder();
    }
    // Every window's words name the units: each takes them anew as after a change of language.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QEvent neu(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &neu);
    }
    dialogeAuffrischen();
}

}  // namespace cgplan
