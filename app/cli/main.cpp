#include "adapter/Dateien.h"
#include "adapter/Dateiname.h"
#include "adapter/Sprache.h"
#include "adapter/Standardausgabe.h"
#include "adapter/System.h"
#include "app/cli/Cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Standard output is checked as the GNU tools check it: a full disk or a closed pipe must not
// pass for a complete result. True when every byte reached its destination.
bool ausgabeAbschliessen(QTextStream& out, cgplan::Standardausgabe& ausgabe, QTextStream& err) {
    out.flush();
    if (ausgabe.abschliessen()) return true;
    err << cgplan::Tr("Cli", "cgplan-cli: Schreibfehler: %1").arg(cgplan::Fehlergrund(ausgabe.fehlernummer())) << '\n';
    err.flush();
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Standard error is the program's own: the toolkit's notes (a runtime folder missing for root,
    // a font it substituted) are no message of a calculation. What ends the program still shows.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
        if (typ == QtFatalMsg) {
            std::fprintf(stderr, "cgplan-cli: %s\n", qPrintable(text));
            std::abort();
        }
    });
    cgplan::betriebssystem::DateigrenzeAlsFehler();
    // The same model gives the same bytes in every run: the PDF writer orders the fonts it
    // embeds by a hash, which is otherwise seeded anew at each start.
    QHashSeed::setDeterministicGlobalSeed();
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
    // The language of the help and the messages: --lang, else the environment's.
    // By their bytes: a file name from an older Windows machine is no UTF-8, and the toolkit's
    // own list would have lost it.
    QStringList argumente;
    for (int i = 0; i < argc; ++i) argumente << cgplan::NameAusBytes(argv[i]);
    // A value it does not know is refused by the full parse, in the environment's language.
    const std::optional<QString> wahl = cgplan::SprachwahlIn(argumente);
    const std::optional<cgplan::Sprache> sprache = wahl ? cgplan::SpracheAusKuerzel(*wahl) : std::nullopt;
    cgplan::SpracheSetzen(sprache.value_or(cgplan::SpracheDerUmgebung()), false);
    cgplan::Standardausgabe ausgabe;
    QTextStream out(&ausgabe);
    QTextStream err(stderr);
    const int status = cgplan::cliAusfuehren(argumente, out, err);
    return ausgabeAbschliessen(out, ausgabe, err) ? status : 1;
}
