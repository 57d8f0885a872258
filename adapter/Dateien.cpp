#include "adapter/Dateien.h"

#include "adapter/Dateiname.h"
#include "adapter/Druckbar.h"
#include "adapter/Sprache.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool scheitern(QString& fehler, int fehlernummer) {
    fehler = Fehlergrund(fehlernummer);
    return false;
}

// Only plain files are read or replaced: a FIFO would block, a device would be destroyed.
bool keineDatei(const struct stat& info, QString& fehler) {
    if (S_ISREG(info.st_mode)) return false;
    fehler = S_ISDIR(info.st_mode) ? Tr("Dateien", "ist ein Verzeichnis") : Tr("Dateien", "ist keine Datei");
    return true;
}

class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }
    /// Closes now; false with errno set when the system reports a late write error.
    bool schliessen() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool allesSchreiben(int fd, const QByteArray& inhalt) {
    const char* p = inhalt.constData();
    qint64 rest = inhalt.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(rest));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

// Writes `inhalt` to a new file beside `ziel` (a plain file's real path, or a name that does
// not exist yet) and renames it over `ziel` once all of it is on the disk. `alt` is the file
// being replaced, whose permissions, owner and group the new one takes.
bool neuSchreiben(const QByteArray& ziel, const struct stat* alt, const QByteArray& inhalt, QString& fehler) {
    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
    // A short name, so that a target whose name has the longest length allowed still gets one.
    QByteArray temp = ordner + "/.cgplan-XXXXXX";
    Deskriptor datei(::mkstemp(temp.data()));
    if (datei.fd() < 0) {
        if (errno == EACCES || errno == EPERM) {
            fehler = Tr("Dateien", "der Ordner %1 erlaubt keine neue Datei").arg(Sichtbar(NameAusBytes(ordner)));
            return false;
        }
        return scheitern(fehler, errno);
    }
    const auto aufgeben = [&](int fehlernummer) {
        ::unlink(temp.constData());
        return scheitern(fehler, fehlernummer);
    };
    // The new file gets the old one's permissions, or those a newly created file would get.
    mode_t rechte = 0;
    if (alt) {
        rechte = alt->st_mode & 07777;
        // Another user's file that root replaces stays that user's. Owner first: a change of
        // owner clears the set-id bits that the permissions then bring back.
        if ((alt->st_uid != ::geteuid() || alt->st_gid != ::getegid()) &&
            ::fchown(datei.fd(), alt->st_uid, alt->st_gid) != 0 && ::geteuid() == 0)
            return aufgeben(errno);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    // Every step is checked: a full disk shows itself in write, fsync or close, and the old
    // file is replaced only when the new one is completely on the disk.
    if (::fchmod(datei.fd(), rechte) != 0 || !allesSchreiben(datei.fd(), inhalt) || ::fsync(datei.fd()) != 0 ||
        !datei.schliessen())
        return aufgeben(errno);
    if (::rename(temp.constData(), ziel.constData()) != 0) return aufgeben(errno);
    return true;
}

}  // namespace

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler) {
    const QByteArray name = NameBytes(pfad);
    // Non-blocking, so that a FIFO cannot hold the open; the type is checked on what was opened.
    Deskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (datei.fd() < 0) {
        scheitern(fehler, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0) {
        scheitern(fehler, errno);
        return std::nullopt;
    }
    if (keineDatei(info, fehler)) return std::nullopt;
    QByteArray inhalt(static_cast<qsizetype>(std::max<qint64>(0, std::min<qint64>(grenze, info.st_size))), '\0');
    qint64 gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n =
            ::read(datei.fd(), inhalt.data() + gelesen, static_cast<std::size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            scheitern(fehler, errno);
            return std::nullopt;
        }
        if (n == 0) break;  // shorter than it was a moment ago
        gelesen += n;
    }
    inhalt.truncate(static_cast<qsizetype>(gelesen));
    return inhalt;
}

bool DieselbeDatei(const QString& a, const QString& b) {
    struct stat eins {
    }, zwei{};
    return ::stat(NameBytes(a).constData(), &eins) == 0 && ::stat(NameBytes(b).constData(), &zwei) == 0 &&
           eins.st_dev == zwei.st_dev && eins.st_ino == zwei.st_ino;
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler) {
    QByteArray ziel = NameBytes(pfad);
    struct stat alt {};
    if (::lstat(ziel.constData(), &alt) != 0) {
        if (errno != ENOENT) return scheitern(fehler, errno);
        return neuSchreiben(ziel, nullptr, inhalt, fehler);
    }
    if (S_ISLNK(alt.st_mode)) {
        // A link keeps pointing at the file it named; the file behind it is replaced. A link
        // with nothing behind it is refused: writing would put a file where the link was.
        if (::stat(ziel.constData(), &alt) != 0) {
            fehler = errno == ELOOP ? Tr("Dateien", "die Verknüpfung führt im Kreis")
                                    : Tr("Dateien", "die Verknüpfung zeigt auf keine Datei");
            return false;
        }
        char* echt = ::realpath(ziel.constData(), nullptr);
        if (!echt) return scheitern(fehler, errno);
        ziel = echt;
        std::free(echt);
    }
    if (keineDatei(alt, fehler)) return false;
    // As the shell's ">" does: a file the user may not write is not replaced, even though the
    // folder would let a new one take its place.
    if (::faccessat(AT_FDCWD, ziel.constData(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) {
            fehler = Tr("Dateien", "die Datei ist schreibgeschützt");
            return false;
        }
        return scheitern(fehler, errno);
    }
    return neuSchreiben(ziel, &alt, inhalt, fehler);
}

}  // namespace cgplan
