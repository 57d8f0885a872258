#include "adapter/Standardausgabe.h"

#include <cerrno>
#include <unistd.h>

namespace cgplan {

Standardausgabe::Standardausgabe(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 Standardausgabe::writeData(const char* daten, qint64 laenge) {
    if (fehler_) return -1;
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        const ssize_t n = ::write(fd_, daten + geschrieben, static_cast<std::size_t>(laenge - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler_ = n == 0 ? EIO : errno;
            return -1;
        }
        geschrieben += n;
    }
    return geschrieben;
}

bool Standardausgabe::abschliessen() {
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && !fehler_ && errno != EINTR) fehler_ = errno;
        fd_ = -1;
    }
    close();
    return fehler_ == 0;
}

}  // namespace cgplan
