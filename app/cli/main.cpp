#include "app/cli/Cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    // Text on pictures and sheets needs fonts, which come with a GUI application (offscreen:
    // no window, no display). Calculating and converting start faster without.
    bool zeichnet = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "draw") == 0 || std::strcmp(argv[i], "plan") == 0) zeichnet = true;
    std::unique_ptr<QCoreApplication> app;
    if (zeichnet) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cgplan::cliAusfuehren(QCoreApplication::arguments(), out, err);
}
