// The operating system's part on POSIX systems.
#include "adapter/System.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cgplan::betriebssystem {

namespace {

Art artVon(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return Art::Datei;
    return S_ISDIR(info.st_mode) ? Art::Verzeichnis : Art::Anderes;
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

}  // namespace

int DateiLesen(const QByteArray& name, qint64 grenze, QByteArray& inhalt, Art& art) {
    // Non-blocking, so that a FIFO cannot hold the open; the type is checked on what was opened.
    Deskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (datei.fd() < 0) return errno;
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0) return errno;
    art = artVon(info);
    if (art != Art::Datei) return -1;
    inhalt = QByteArray(static_cast<qsizetype>(std::max<qint64>(0, std::min<qint64>(grenze, info.st_size))), '\0');
    qint64 gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n =
            ::read(datei.fd(), inhalt.data() + gelesen, static_cast<std::size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;  // shorter than it was a moment ago
        gelesen += n;
    }
    inhalt.truncate(static_cast<qsizetype>(gelesen));
    return 0;
}

int Nachsehen(const QByteArray& name, bool folgen, Eintrag& eintrag) {
    struct stat info {};
    if ((folgen ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) return errno;
    eintrag.verknuepfung = S_ISLNK(info.st_mode);
    eintrag.art = artVon(info);
    return 0;
}

int EchterName(const QByteArray& name, QByteArray& echt) {
    char* voll = ::realpath(name.constData(), nullptr);
    if (!voll) return errno;
    echt = voll;
    std::free(voll);
    return 0;
}

int DarfSchreiben(const QByteArray& name) {
    return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int AllesSchreiben(int kanal, const char* daten, qint64 laenge) {
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        const ssize_t n = ::write(kanal, daten + geschrieben, static_cast<std::size_t>(laenge - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? EIO : errno;
        geschrieben += n;
    }
    return 0;
}

int Ersetzen(const QByteArray& ziel, bool wieAlt, const QByteArray& inhalt, bool& ordnerGesperrt) {
    ordnerGesperrt = false;
    struct stat alt {};
    if (wieAlt && ::stat(ziel.constData(), &alt) != 0) return errno;
    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
    // A short name, so that a target whose name has the longest length allowed still gets one.
    QByteArray temp = ordner + "/.cgplan-XXXXXX";
    Deskriptor datei(::mkstemp(temp.data()));
    if (datei.fd() < 0) {
        ordnerGesperrt = errno == EACCES || errno == EPERM;
        return errno;
    }
    const auto aufgeben = [&](int fehlernummer) {
        ::unlink(temp.constData());
        return fehlernummer;
    };
    // The new file gets the old one's permissions, or those a newly created file would get.
    mode_t rechte = 0;
    if (wieAlt) {
        rechte = alt.st_mode & 07777;
        // Another user's file that root replaces stays that user's. Owner first: a change of
        // owner clears the set-id bits that the permissions then bring back.
        if ((alt.st_uid != ::geteuid() || alt.st_gid != ::getegid()) &&
            ::fchown(datei.fd(), alt.st_uid, alt.st_gid) != 0 && ::geteuid() == 0)
            return aufgeben(errno);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    // Every step is checked: a full disk shows itself in write, fsync or close, and the old
    // file is replaced only when the new one is completely on the disk.
    if (::fchmod(datei.fd(), rechte) != 0) return aufgeben(errno);
    if (const int fehler = AllesSchreiben(datei.fd(), inhalt.constData(), inhalt.size())) return aufgeben(fehler);
    if (::fsync(datei.fd()) != 0 || !datei.schliessen()) return aufgeben(errno);
    if (::rename(temp.constData(), ziel.constData()) != 0) return aufgeben(errno);
    return 0;
}

bool DieselbeDatei(const QByteArray& a, const QByteArray& b) {
    struct stat eins {
    }, zwei{};
    return ::stat(a.constData(), &eins) == 0 && ::stat(b.constData(), &zwei) == 0 && eins.st_dev == zwei.st_dev &&
           eins.st_ino == zwei.st_ino;
}

int Schliessen(int kanal) { return ::close(kanal) == 0 || errno == EINTR ? 0 : errno; }

void DateigrenzeAlsFehler() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace cgplan::betriebssystem
