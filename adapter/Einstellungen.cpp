#include "adapter/Einstellungen.h"

#include "adapter/Druckbar.h"
#include "adapter/Sprache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace cgplan {

std::unique_ptr<QSettings> Einstellungen() {
    const QString organisation = QCoreApplication::organizationName().isEmpty() ? QStringLiteral("Unknown Organization")
                                                                                : QCoreApplication::organizationName();
    const QString pfad = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + organisation +
                         '/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile()) return nullptr;
    // A few lines are all the program keeps there; a file of hundreds of megabytes (damaged, or
    // planted) would hold up every start and every load. It is left alone, not rewritten.
    if (info.size() > EinstellungenHoechstens) {
        static bool gewarnt = false;
        if (!gewarnt)
            std::fprintf(
                stderr, "%s\n",
                qPrintable(
                    Tr("Einstellungen", "cgplan: %1 ist größer als 1 MiB und wird nicht gelesen").arg(Sichtbar(pfad))));
        gewarnt = true;
        return nullptr;
    }
    return std::make_unique<QSettings>(pfad, QSettings::IniFormat);
}

}  // namespace cgplan
