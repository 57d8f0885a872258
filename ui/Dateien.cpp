#include "Dateien.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cgplan {

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler) {
    if (QFileInfo(pfad).isDir()) {
        fehler = QStringLiteral("ist ein Verzeichnis");
        return std::nullopt;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = datei.errorString();
        return std::nullopt;
    }
    QByteArray inhalt = datei.read(grenze);
    if (datei.error() != QFileDevice::NoError) {
        fehler = datei.errorString();
        return std::nullopt;
    }
    return inhalt;
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    if (datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace cgplan
