#include "adapter/Dateien.h"

#include "adapter/Dateiname.h"
#include "adapter/Druckbar.h"
#include "adapter/Sprache.h"
#include "adapter/System.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace cgplan {

QString Fehlergrund(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT: return Tr("Dateien", "Datei oder Ordner nicht gefunden");
        case EACCES:
        case EPERM: return Tr("Dateien", "keine Berechtigung");
        case ENOSPC:
        case EDQUOT: return Tr("Dateien", "kein Platz mehr auf dem Datenträger");
        case EROFS: return Tr("Dateien", "der Datenträger ist schreibgeschützt");
        case EISDIR: return Tr("Dateien", "ist ein Verzeichnis");
        case ENOTDIR: return Tr("Dateien", "ein Teil des Pfads ist kein Verzeichnis");
        case EFBIG: return Tr("Dateien", "die Datei wird zu groß");
        case ENAMETOOLONG: return Tr("Dateien", "der Name ist zu lang");
        case EIO: return Tr("Dateien", "Ein-/Ausgabefehler");
        default: return QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}

namespace {

namespace os = betriebssystem;

bool scheitern(QString& fehler, int fehlernummer) {
    fehler = Fehlergrund(fehlernummer);
    return false;
}

// Only plain files are read or replaced: a FIFO would block, a device would be destroyed.
bool keineDatei(os::Art art, QString& fehler) {
    if (art == os::Art::Datei) return false;
    fehler = art == os::Art::Verzeichnis ? Tr("Dateien", "ist ein Verzeichnis") : Tr("Dateien", "ist keine Datei");
    return true;
}

// Writes `inhalt` through a new file beside `ziel` (a plain file's real path, or a name that
// does not exist yet); `wieAlt`: it replaces a file whose permissions, owner and group it takes.
bool neuSchreiben(const QByteArray& ziel, bool wieAlt, const QByteArray& inhalt, QString& fehler) {
    bool ordnerGesperrt = false;
    const int fehlernummer = os::Ersetzen(ziel, wieAlt, inhalt, ordnerGesperrt);
    if (fehlernummer == 0) return true;
    if (ordnerGesperrt) {
        const qsizetype schnitt = ziel.lastIndexOf('/');
        const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
        fehler = Tr("Dateien", "der Ordner %1 erlaubt keine neue Datei").arg(Sichtbar(NameAusBytes(ordner)));
        return false;
    }
    return scheitern(fehler, fehlernummer);
}

}  // namespace

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler) {
    QByteArray inhalt;
    os::Art art = os::Art::Anderes;
    const int fehlernummer = os::DateiLesen(NameBytes(pfad), grenze, inhalt, art);
    if (fehlernummer < 0) {
        keineDatei(art, fehler);
        return std::nullopt;
    }
    if (fehlernummer > 0) {
        scheitern(fehler, fehlernummer);
        return std::nullopt;
    }
    return inhalt;
}

bool DieselbeDatei(const QString& a, const QString& b) { return os::DieselbeDatei(NameBytes(a), NameBytes(b)); }

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler) {
    QByteArray ziel = NameBytes(pfad);
    os::Eintrag eintrag;
    if (const int fehlernummer = os::Nachsehen(ziel, false, eintrag)) {
        if (fehlernummer != ENOENT) return scheitern(fehler, fehlernummer);
        return neuSchreiben(ziel, false, inhalt, fehler);
    }
    if (eintrag.verknuepfung) {
        // A link keeps pointing at the file it named; the file behind it is replaced. A link
        // with nothing behind it is refused: writing would put a file where the link was.
        if (const int fehlernummer = os::Nachsehen(ziel, true, eintrag)) {
            fehler = fehlernummer == ELOOP ? Tr("Dateien", "die Verknüpfung führt im Kreis")
                                           : Tr("Dateien", "die Verknüpfung zeigt auf keine Datei");
            return false;
        }
        QByteArray echt;
        if (const int fehlernummer = os::EchterName(ziel, echt)) return scheitern(fehler, fehlernummer);
        ziel = echt;
    }
    if (keineDatei(eintrag.art, fehler)) return false;
    // As the shell's ">" does: a file the user may not write is not replaced, even though the
    // folder would let a new one take its place.
    if (const int fehlernummer = os::DarfSchreiben(ziel)) {
        if (fehlernummer == EACCES || fehlernummer == EPERM) {
            fehler = Tr("Dateien", "die Datei ist schreibgeschützt");
            return false;
        }
        return scheitern(fehler, fehlernummer);
    }
    return neuSchreiben(ziel, true, inhalt, fehler);
}

}  // namespace cgplan
