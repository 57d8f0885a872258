/*
 * Runs one call of the program: it parses the arguments and returns the exit status. Every option
 * is known to the parser. The checks then run in order: parse errors, --lang, units (--units, else
 * CGPLAN_UNITS, else millimetres), --help and --version, the command's name, options that belong
 * elsewhere or need a companion, the number of files, and margin, tail height and mesh. Every
 * failure here returns fehlbedienung. On success, the command's function receives an Aufruf and
 * gives the status itself.
 */
#include "app/cli/Cli.h"

#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/befehle/Befehle.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

namespace cgplan {

using namespace cli;

namespace {

// befehleMit lists command names in this order.
const Befehl* const befehle[] = {&Calc, &Convert, &Draw, &Plan, &Balance, &SizeTail, &Twist};

// What went wrong while reading the options, in the program's words: the option as typed.
QString parserFehler(const QCommandLineParser& parser, const QStringList& argumente) {
    // Unknown options are named as the user typed them. The guess starts from the name's length,
    // "-x" for one letter and "--name" otherwise. The arguments then replace it with the text
    // before any '=' whose leading dashes strip down to the name; the last such argument wins. For
    // example, "-x.pdf" is shown as "-x.pdf", not "--x.pdf".
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        QString wieGetippt = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        for (const QString& a : argumente)
            if (a.startsWith('-') && a.section('=', 0, 0).remove(QRegularExpression("^-+")) == name)
                wieGetippt = a.section('=', 0, 0);
        return Tr("Cli", "unbekannte Option %1").arg(Sichtbar(wieGetippt));
    }
    // The parser names the option between quotes: "Missing value after '--margin'."
    const QString text = parser.errorText();
    // This takes the text between the first pair of single quotes, such as --margin in "Missing
    // value after '--margin'.".
    const QString option = Sichtbar(text.section('\'', 1, 1));
    if (text.startsWith(QStringLiteral("Missing value"))) return Tr("Cli", "%1 braucht einen Wert").arg(option);
    if (text.startsWith(QStringLiteral("Unexpected value"))) return Tr("Cli", "%1 nimmt keinen Wert").arg(option);
    // Any other parser text gets this general message.
    return Tr("Cli", "ungültiger Aufruf (--help zeigt mehr)");
}

// The help with the parser's own headings, which the toolkit writes in English, in the
// program's language.
QString hilfeText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const std::pair<const char*, const char*> koepfe[] = {
        {"Usage: ", QT_TRANSLATE_NOOP("Cli", "Aufruf: ")},
        {" [options]", QT_TRANSLATE_NOOP("Cli", " [Optionen]")},
        {"\nOptions:\n", QT_TRANSLATE_NOOP("Cli", "\nOptionen:\n")},
        {"\nArguments:\n", QT_TRANSLATE_NOOP("Cli", "\nArgumente:\n")},
    };
    // QT_TRANSLATE_NOOP only marks the German heading for translation; Tr translates it at run
    // time. A heading the toolkit writes differently is left as it is.
    for (const auto& [toolkit, deutsch] : koepfe) text.replace(QLatin1String(toolkit), Tr("Cli", deutsch));
    return text;
}

// The commands that take `option`, as "calc, draw und plan".
QString befehleMit(QCommandLineOption Optionen::*option) {
    QStringList namen;
    for (const Befehl* b : befehle)
        if (std::find(b->optionen.begin(), b->optionen.end(), option) != b->optionen.end())
            namen << QString::fromLatin1(b->name);
    // With no command the result is empty, and with one it is just that name. With three it reads
    // "calc, draw und plan".
    if (namen.size() < 2) return namen.join(QString());
    const QString letzter = namen.takeLast();
    //: A list of commands: "calc, draw" and "plan".
    return Tr("Cli", "%1 und %2").arg(namen.join(QStringLiteral(", ")), letzter);
}

}  // namespace

int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    // "-x.pdf" is one unknown option, not five short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Tr("Cli",
           "cgplan-cli: Neutralpunkt und Schwerpunkt von Flugmodellen aus .GEO-Dateien\n\n"
           "  calc [--margin PCT] [--json] [--vlm [--tail-height Z] [--mesh coarse|default|fine]]\n"
           "       DATEI...                              rechnen wie \"Weiter mit Berechnung\",\n"
           "                                             mit --vlm zusätzlich mit dem Wirbelgitter\n"
           "  convert EIN AUS                            .GEO und .json ineinander umwandeln\n"
           "  draw [--margin PCT] [--vlm ...] [--dpi DPI] [--paper A4|Letter] DATEI AUS.pdf|.svg|.png|.dxf\n"
           "                                             Werkstattzeichnung mit Schriftfeld, Legende und\n"
           "                                             Maßstab; .dxf 1:1 in Layern\n"
           "  draw --as-window [--overall] [--equivalent] [--vlm ...] DATEI AUS.svg|.png|.pdf\n"
           "                                             genau das Bild des Fensters\n"
           "  plan [--paper A4|A3|Letter] [--overlap L] [--vlm ...] DATEI AUS.pdf\n"
           "                                             Bauplan 1:1 auf Blättern mit Prüfmaß\n"
           "  balance [--margin PCT] --support X:G --support X:G [--support X:G] [--target X]\n"
           "       [--ballast-at X | --move-mass G] [--json] DATEI\n"
           "                                             gewogener Schwerpunkt und Trimmblei\n"
           "  size-tail [--margin PCT] --cg X [--vary area|arm] [--json] DATEI\n"
           "                                             Leitwerksfläche oder Hebelarm für das\n"
           "                                             Stabilitätsmaß beim Schwerpunkt X\n"
           "  twist [--margin PCT] --cm0 WURZEL:SPITZE --alpha0 WURZEL:SPITZE --cl CA [--json] DATEI\n"
           "                                             Schränkung eines Nurflügels nach Panknin\n\n"
           "DATEI ist eine .GEO-Datei oder die .json-Form, die convert schreibt.\n"
           "Ende: 0 alles gerechnet und geschrieben, 1 eine Datei ließ sich nicht lesen oder\n"
           "schreiben oder eine Rechnung brach ab, 2 falscher Aufruf."));
    // Every option is added whatever the command, so any known option parses. The checks below can
    // then say which command or form it belongs to.
    const Optionen o;
    parser.addOptions({o.hilfe,        o.version, o.margin, o.json,       o.gesamt,   o.ersatz,
                       o.vlm,          o.hoehe,   o.netz,   o.alsFenster, o.dpi,      o.papier,
                       o.ueberlappung, o.auflage, o.ziel,   o.bleiBei,    o.umsetzen, o.schwerpunkt,
                       o.variieren,    o.cm0,     o.alpha0, o.ca,         o.sprache,  o.einheiten});
    //: The placeholder of the command in the help's usage line.
    parser.addPositionalArgument(Tr("Cli", "befehl"), QStringLiteral("calc|convert|draw|plan|balance|size-tail|twist"));

    // Parsing fails on unknown options, a missing value or a value given to a flag.
    if (!parser.parse(argumente)) return falscherAufruf(err, parserFehler(parser, argumente));
    if (parser.isSet(o.sprache) && !SpracheAusKuerzel(parser.value(o.sprache)))
        return falscherAufruf(err,
                              Tr("Cli", "--lang kennt de und en, nicht \"%1\"").arg(Sichtbar(parser.value(o.sprache))));
    // The units: --units, else CGPLAN_UNITS, else millimetres and grams.
    const bool einheitGesetzt = parser.isSet(o.einheiten);
    // Both an empty --units= and an unset variable lead to millimetres and grams.
    const QString einheit = einheitGesetzt ? parser.value(o.einheiten) : qEnvironmentVariable("CGPLAN_UNITS");
    const std::optional<Einheit> gewaehlt = einheit.isEmpty() ? Einheit::Millimeter : EinheitAusText(einheit);
    if (!gewaehlt)
        return falscherAufruf(err, Tr("Cli", "%1 kennt mm und in, nicht \"%2\"")
                                       .arg(einheitGesetzt ? QStringLiteral("--units") : QStringLiteral("CGPLAN_UNITS"),
                                            Sichtbar(einheit)));
    // The units are set before help, version and the command, so every later measure is read and
    // reported in them. Because this comes first, a bad CGPLAN_UNITS also refuses --help.
    EinheitSetzen(*gewaehlt);
    if (parser.isSet(o.hilfe)) {
        out << hilfeText(parser);
        return erfolg;
    }
    if (parser.isSet(o.version)) {
        out << QStringLiteral("cgplan-cli " CGPLAN_VERSION) << '\n';
        return erfolg;
    }
    QStringList rest = parser.positionalArguments();
    // Without positional arguments the name is empty, which gives the usage message.
    const QString name = rest.isEmpty() ? QString() : rest.takeFirst();
    const auto gefunden =
        std::find_if(std::begin(befehle), std::end(befehle), [&](const Befehl* b) { return name == b->name; });
    if (gefunden == std::end(befehle))
        return falscherAufruf(err, name.isEmpty()
                                       ? Tr("Cli",
                                            "Aufruf: cgplan-cli calc|convert|draw|plan|balance|size-tail|twist ... "
                                            "(--help zeigt mehr)")
                                       : Tr("Cli", "unbekannter Befehl \"%1\"").arg(Sichtbar(name)));
    const Befehl& befehl = **gefunden;

    // Each option belongs to the commands that declare it; one given elsewhere is refused by name.
    // A few belong to a form of a command only.
    const bool fenster = parser.isSet(o.alsFenster);
    // This table lists options that need another option, or a form of their command. passt is true
    // when that condition is met; wohin names the option or form that is needed.
    const struct {
        QCommandLineOption Optionen::*option;
        bool passt;
        const char* wohin;
    } nurMit[] = {
        {&Optionen::hoehe, parser.isSet(o.vlm), "--vlm"},
        {&Optionen::netz, parser.isSet(o.vlm), "--vlm"},
        {&Optionen::gesamt, fenster, "draw --as-window"},
        {&Optionen::ersatz, fenster, "draw --as-window"},
        {&Optionen::dpi, !fenster, QT_TRANSLATE_NOOP("Cli", "draw ohne --as-window")},
        {&Optionen::bleiBei, !parser.isSet(o.umsetzen), QT_TRANSLATE_NOOP("Cli", "balance ohne --move-mass")},
    };
    // This covers options the command declares. For example, "draw --as-window --dpi 300" is
    // refused with "draw ohne --as-window".
    for (QCommandLineOption Optionen::*option : befehl.optionen)
        for (const auto& n : nurMit)
            if (n.option == option && parser.isSet(o.*option) && !n.passt)
                return falscherAufruf(
                    err, Tr("Cli", "--%1 gehört zu %2").arg((o.*option).names().constFirst(), Tr("Cli", n.wohin)));
    // --help, --version and --lang are not in this list, so every command accepts them.
    for (QCommandLineOption Optionen::*option :
         {&Optionen::margin,   &Optionen::json,    &Optionen::gesamt,       &Optionen::ersatz,
          &Optionen::vlm,      &Optionen::hoehe,   &Optionen::netz,         &Optionen::alsFenster,
          &Optionen::dpi,      &Optionen::papier,  &Optionen::ueberlappung, &Optionen::auflage,
          &Optionen::ziel,     &Optionen::bleiBei, &Optionen::schwerpunkt,  &Optionen::variieren,
          &Optionen::umsetzen, &Optionen::cm0,     &Optionen::alpha0,       &Optionen::ca,
          &Optionen::einheiten}) {
        const bool erlaubt = std::find(befehl.optionen.begin(), befehl.optionen.end(), option) != befehl.optionen.end();
        // For an option the command does not declare, a companion that is missing is named first.
        // For example, --tail-height without --vlm names --vlm; with --vlm given, the message
        // lists the commands that take the option.
        if (parser.isSet(o.*option) && !erlaubt) {
            // An option that needs another names that one, as --tail-height names --vlm.
            for (const auto& n : nurMit)
                if (n.option == option && !n.passt)
                    return falscherAufruf(
                        err, Tr("Cli", "--%1 gehört zu %2").arg((o.*option).names().constFirst(), Tr("Cli", n.wohin)));
            return falscherAufruf(
                err, Tr("Cli", "--%1 gehört zu %2").arg((o.*option).names().constFirst(), befehleMit(option)));
        }
    }

    // A command taking one or more files needs at least one, and a command taking one or two files
    // needs exactly that many.
    if (befehl.dateien < 0 && rest.isEmpty()) return falscherAufruf(err, Tr("Cli", "%1 braucht eine Datei").arg(name));
    if (befehl.dateien == 1 && rest.size() != 1)
        return falscherAufruf(err, Tr("Cli", "%1 braucht genau eine Datei").arg(name));
    if (befehl.dateien == 2 && rest.size() != 2)
        return falscherAufruf(err, Tr("Cli", "%1 braucht genau zwei Dateien: EIN AUS").arg(name));

    // The margin is checked for every command, and its default applies when it is not given.
    // Values from -100 to 100 pass.
    const std::optional<double> stabilitaetsmass =
        zahlOption(parser, o.margin, -hoechstesStabilitaetsmass, hoechstesStabilitaetsmass, QStringLiteral(" %"), err);
    if (!stabilitaetsmass) return fehlbedienung;
    Vergleichswahl wahl;
    wahl.an = parser.isSet(o.vlm);
    if (parser.isSet(o.hoehe)) {
        // The tail height is read only when given; otherwise wahl.z keeps its default.
        wahl.z = massOption(parser, o.hoehe, Groesse::Laenge, -hoechsteLaenge, hoechsteLaenge, err);
        if (!wahl.z) return fehlbedienung;
    }
    const QString netzName = parser.value(o.netz);
    // With "default" the mesh stays at the default of Vergleichswahl.
    if (netzName == "coarse")
        wahl.netz = Netz::Grob;
    else if (netzName == "fine")
        wahl.netz = Netz::Fein;
    else if (netzName != "default")
        return falscherAufruf(err,
                              Tr("Cli", "--mesh kennt coarse, default und fine, nicht \"%1\"").arg(Sichtbar(netzName)));

    return befehl.ausfuehren(
        Aufruf{parser, o, rest, parser.value(o.margin).trimmed(), *stabilitaetsmass, wahl, out, err});
}

}  // namespace cgplan
