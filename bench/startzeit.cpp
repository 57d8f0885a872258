// Start-up timer: starts the window program's set-up in a child process on the offscreen
// platform, again and again, and reports the median time from process start to the main
// window being exposed, and the resident memory at that moment.
//   cgplan_startzeit [RUNS]
#include "ui/Plattform.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Reads the resident set size in KiB from the VmRSS line: "VmRSS:    51234 kB" gives 51234.
// Returns -1 where the file or the line is missing.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The child builds the main window as the window program does and waits until it is exposed. It
// then prints one flushed line for the parent. Without exposure it prints nothing and returns 1.
int kind(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cgplan::QtPlattform plattform;
    cgplan::Hauptfenster fenster(plattform);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
    std::printf("exposed %ld\n", residentKiB());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The same executable serves as parent and child, told apart by the variable the parent sets.
    if (qEnvironmentVariableIsSet("CGPLAN_STARTZEIT_KIND")) return kind(argc, argv);
    // Defaults to 15 runs; a count that is not a number, or is below 1, becomes 1.
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> zeiten;
    long speicher = 0;
    for (int i = 0; i < laeufe; ++i) {
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("CGPLAN_STARTZEIT_KIND"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prozess.setProcessEnvironment(umgebung);
        QElapsedTimer uhr;
        uhr.start();
        prozess.start(QString::fromLocal8Bit(argv[0]), {});
        QByteArray ausgabe;
        while (!ausgabe.contains('\n') && prozess.waitForReadyRead(10000)) ausgabe += prozess.readAllStandardOutput();
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        prozess.waitForFinished(10000);
        if (!ausgabe.startsWith("exposed ")) {
            std::fprintf(stderr, "Lauf %d: kein Fenster\n", i + 1);
            return 1;
        }
        zeiten.push_back(ms);
        speicher = ausgabe.mid(8).trimmed().toLong();
    }
    std::sort(zeiten.begin(), zeiten.end());
    // With the times sorted, index size/2 is the middle one, 7 of 15. For an even count it is the
    // upper of the two middle values.
    std::printf("Start bis Fenster sichtbar: Median %.1f ms über %d Läufe (min %.1f, max %.1f)\n",
                zeiten[zeiten.size() / 2], laeufe, zeiten.front(), zeiten.back());
    std::printf("Resident nach dem Start: %.1f MiB\n", static_cast<double>(speicher) / 1024);
    return 0;
}
