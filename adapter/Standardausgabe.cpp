#include "adapter/Standardausgabe.h"

#include "adapter/System.h"

namespace cgplan {

Standardausgabe::Standardausgabe(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 Standardausgabe::writeData(const char* daten, qint64 laenge) {
    if (fehler_) return -1;
    fehler_ = betriebssystem::AllesSchreiben(fd_, daten, laenge);
    return fehler_ ? -1 : laenge;
}

bool Standardausgabe::abschliessen() {
    if (fd_ >= 0) {
        if (const int fehler = betriebssystem::Schliessen(fd_); fehler && !fehler_) fehler_ = fehler;
        fd_ = -1;
    }
    close();
    return fehler_ == 0;
}

}  // namespace cgplan
