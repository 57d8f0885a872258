#include "adapter/Dateien.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cgplan {

namespace {

// Why a file operation failed, in the words the program's messages use.
QString grund(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT: return QStringLiteral("Datei oder Ordner nicht gefunden");
        case EACCES:
        case EPERM: return QStringLiteral("keine Berechtigung");
        case ENOSPC:
        case EDQUOT: return QStringLiteral("kein Platz mehr auf dem Datenträger");
        case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
        case EISDIR: return QStringLiteral("ist ein Verzeichnis");
        case ENOTDIR: return QStringLiteral("ein Teil des Pfads ist kein Verzeichnis");
        case EFBIG: return QStringLiteral("die Datei wird zu groß");
        case ENAMETOOLONG: return QStringLiteral("der Name ist zu lang");
        case EIO: return QStringLiteral("Ein-/Ausgabefehler");
        default: return QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}

bool scheitern(QString& fehler, int fehlernummer) {
    fehler = grund(fehlernummer);
    return false;
}

// Only plain files are read or replaced: a FIFO would block, a device would be destroyed.
bool keineDatei(const struct stat& info, QString& fehler) {
    if (S_ISREG(info.st_mode)) return false;
    fehler = S_ISDIR(info.st_mode) ? QStringLiteral("ist ein Verzeichnis") : QStringLiteral("ist keine Datei");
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

}  // namespace

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 grenze, QString& fehler) {
    const QByteArray name = QFile::encodeName(pfad);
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

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler) {
    QString ziel = pfad;
    struct stat alt {};
    const bool vorhanden = ::stat(QFile::encodeName(pfad).constData(), &alt) == 0;
    if (vorhanden) {
        if (keineDatei(alt, fehler)) return false;
        // A link keeps pointing at the file it named; the file behind it is replaced.
        ziel = QFileInfo(pfad).canonicalFilePath();
    }
    const QFileInfo info(ziel);
    const QByteArray muster =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    QByteArray temp = muster;
    Deskriptor datei(::mkstemp(temp.data()));
    if (datei.fd() < 0) return scheitern(fehler, errno);
    const auto aufgeben = [&](int fehlernummer) {
        ::unlink(temp.constData());
        return scheitern(fehler, fehlernummer);
    };
    // The new file gets the old one's permissions, or those a newly created file would get.
    mode_t rechte = alt.st_mode & 07777;
    if (!vorhanden) {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    // Every step is checked: a full disk shows itself in write, fsync or close, and the old
    // file is replaced only when the new one is completely on the disk.
    if (::fchmod(datei.fd(), rechte) != 0 || !allesSchreiben(datei.fd(), inhalt) || ::fsync(datei.fd()) != 0 ||
        !datei.schliessen())
        return aufgeben(errno);
    if (::rename(temp.constData(), QFile::encodeName(ziel).constData()) != 0) return aufgeben(errno);
    return true;
}

}  // namespace cgplan
