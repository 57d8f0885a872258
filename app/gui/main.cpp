#include "adapter/Dateiname.h"
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Einstellungen.h"
#include "adapter/Sprache.h"
#include "adapter/System.h"
#include "ui/Plattform.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStyleFactory>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The language: --lang, else the one chosen in the menu last time, else the environment's.
// `auskunft`: only --help or --version is asked, answered before the settings are read.
std::optional<cgplan::Sprache> sprache(const std::optional<QString>& wahl, bool auskunft) {
    if (wahl) return cgplan::SpracheAusKuerzel(*wahl);
    if (auskunft) return cgplan::SpracheDerUmgebung();
    if (const std::unique_ptr<QSettings> s = cgplan::Einstellungen())
        if (const auto gemerkt = cgplan::SpracheAusKuerzel(s->value(QStringLiteral("Sprache")).toString()))
            return gemerkt;
    return cgplan::SpracheDerUmgebung();
}

void namenSetzen() {
    // Where the settings are kept between runs (~/.config/cgplan/cgplan.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("cgplan"));
    QCoreApplication::setApplicationName(QStringLiteral("cgplan"));
}

// --help and --version answer on the terminal, with no display needed; otherwise the file to
// load, if one is named, and the language. Returns the exit status when the program is to end here.
std::optional<int> befehlszeile(int argc, char* argv[], QString& datei, cgplan::Sprache& gewaehlt) {
    QCoreApplication kern(argc, argv);
    namenSetzen();
    QTextStream out(stdout), err(stderr);
    // The language first, so that the help speaks it.
    // By their bytes: a file name from an older Windows machine is no UTF-8.
    QStringList argumente;
    for (int i = 0; i < argc; ++i) argumente << cgplan::NameAusBytes(argv[i]);
    const std::optional<QString> wahl = cgplan::SprachwahlIn(argumente);
    const bool auskunft = std::any_of(argumente.begin() + 1, argumente.end(), [](const QString& a) {
        return a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-v") ||
               a == QLatin1String("--version");
    });
    const std::optional<cgplan::Sprache> s = sprache(wahl, auskunft);
    cgplan::SpracheSetzen(s.value_or(cgplan::SpracheDerUmgebung()));
    if (!s) {
        // What was typed reaches the terminal as visible text, never as its control codes.
        err << QStringLiteral("cgplan: ")
            << cgplan::Tr("Start", "--lang kennt nur de und en, nicht »%1«")
                   .arg(cgplan::Sichtbar(wahl.value_or(QString())))
            << '\n';
        return 2;
    }
    gewaehlt = *s;
    QCommandLineParser parser;
    parser.setApplicationDescription(cgplan::Tr(
        "Start", "cgplan: Schwerpunktsermittlung von Flugmodellen. Ohne Datei öffnet sich der Startbildschirm."));
    const QCommandLineOption hilfe({"h", "help"}, cgplan::Tr("Start", "Diese Hilfe zeigen."));
    const QCommandLineOption version({"v", "version"}, cgplan::Tr("Start", "Die Version zeigen."));
    const QCommandLineOption lang(QStringLiteral("lang"), cgplan::Tr("Start", "Die Sprache: de oder en."),
                                  QStringLiteral("de|en"));
    const QCommandLineOption units(
        QStringLiteral("units"),
        cgplan::Tr("Start", "Die Einheiten: mm (Millimeter und Gramm) oder in (Zoll und Unzen)."),
        QStringLiteral("mm|in"));
    parser.addOptions({hilfe, version, lang, units});
    parser.addPositionalArgument(cgplan::Tr("Start", "datei"),
                                 cgplan::Tr("Start", "Eine .GEO-Datei, die gleich geladen wird."),
                                 cgplan::Tr("Start", "[DATEI.GEO]"));
    if (!parser.parse(argumente) || parser.positionalArguments().size() > 1) {
        err << QStringLiteral("cgplan: ")
            << (parser.errorText().isEmpty() ? cgplan::Tr("Start", "höchstens eine Datei")
                                             : cgplan::Sichtbar(parser.errorText()))
            << '\n';
        return 2;
    }
    if (parser.isSet(hilfe)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("cgplan " CGPLAN_VERSION) << '\n';
        return 0;
    }
    // The units: --units for this run, else the ones chosen in the menu last time.
    std::optional<cgplan::Einheit> einheit;
    if (parser.isSet(units)) {
        einheit = cgplan::EinheitAusText(parser.value(units));
        if (!einheit) {
            err << QStringLiteral("cgplan: ")
                << cgplan::Tr("Start", "--units kennt nur mm und in, nicht »%1«")
                       .arg(cgplan::Sichtbar(parser.value(units)))
                << '\n';
            return 2;
        }
    } else if (const std::unique_ptr<QSettings> e = cgplan::Einstellungen()) {
        einheit = cgplan::EinheitAusText(e->value(QStringLiteral("Einheiten")).toString());
    }
    cgplan::EinheitSetzen(einheit.value_or(cgplan::Einheit::Millimeter));
    if (!parser.positionalArguments().isEmpty()) datei = parser.positionalArguments().constFirst();
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    cgplan::betriebssystem::DateigrenzeAlsFehler();
    QString datei;
    cgplan::Sprache sprache = cgplan::Sprache::Deutsch;
    if (const std::optional<int> ende = befehlszeile(argc, argv, datei, sprache)) return *ende;

    QApplication app(argc, argv);
    namenSetzen();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cgplan.svg")));
    // The program's texts, and the toolkit's own dialogs (file, print, questions) with them.
    cgplan::SpracheSetzen(sprache);

    cgplan::QtPlattform plattform;
    cgplan::Hauptfenster fenster(plattform);
    fenster.show();
    // The keyboard belongs to the new window; on a desktop without a window manager nobody else
    // would give it.
    fenster.activateWindow();
    // A file named on the command line (as the desktop passes it) loads as "Geometrie laden" does.
    if (!datei.isEmpty()) fenster.GeometrieLaden(datei);
    return app.exec();
}
