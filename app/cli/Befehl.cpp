/*
 * Provides the pieces that every command shares. The constructor fills the table of options with
 * their help texts, value names and defaults. The message functions write to err and return the
 * exit status, so a command can end with `return nichtLesbar(...)`. The option readers turn typed
 * numbers or measures into values, check their range, and name the option on failure. jsonZeile
 * makes terminal-safe JSON lines, and rechnen runs the evaluation and fills the grid texts.
 */
#include "app/cli/Befehl.h"

#include "adapter/Dateien.h"
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "model/Zahl.h"

#include <QJsonDocument>

namespace cgplan::cli {

// An option given a value name takes a value; its last argument is what parser.value returns when
// the option is not given. For example, --margin falls back to StartStabilitaetsmass and --dpi to
// "150".
Optionen::Optionen()
    : hilfe({"h", "help"}, Tr("Cli", "Diese Hilfe zeigen.")),
      version({"v", "version"}, Tr("Cli", "Die Version zeigen.")),
      margin("margin", Tr("Cli", "Stabilitätsmaß in % (Vorgabe 8)."), "PCT", QString::fromUtf8(StartStabilitaetsmass)),
      json("json", Tr("Cli", "Ein JSON-Objekt je Datei und Zeile ausgeben.")),
      gesamt("overall", Tr("Cli", "Gesamtansicht statt Halbansicht.")),
      ersatz("equivalent", Tr("Cli", "Ersatzgeometrie einzeichnen.")),
      vlm("vlm", Tr("Cli", "Den Neutralpunkt zusätzlich mit dem Wirbelgitter rechnen.")),
      hoehe("tail-height",
            Tr("Cli",
               "Höhe des Leitwerks über der Flügelebene, in den gewählten Einheiten (Vorgabe: die des "
               "Modells)."),
            "Z"),
      //: The value of --mesh, shown as <NETZ> in the help.
      netz("mesh", Tr("Cli", "Wirbelgitter: coarse, default oder fine."), Tr("Cli", "NETZ"), "default"),
      alsFenster("as-window", Tr("Cli", "draw: genau das Bild des Fensters.")),
      dpi("dpi", Tr("Cli", "draw: Auflösung des PNG (150)."), "DPI", "150"),
      //: The value of --paper, shown as <PAPIER> in the help.
      papier("paper",
             Tr("Cli", "plan und draw: A4, A3 oder Letter (plan: A4; draw: das Papier des Orts, Letter in den USA)."),
             Tr("Cli", "PAPIER"), "A4"),
      ueberlappung("overlap", Tr("Cli", "plan: Überlappung der Blätter, in den gewählten Einheiten (10 mm)."), "L",
                   "10"),
      auflage("support",
              Tr("Cli",
                 "balance: Auflage bei Lage X mit Gewicht G, in den gewählten Einheiten (zwei- oder "
                 "dreimal)."),
              "X:G"),
      ziel("target",
           Tr("Cli", "balance: Ziel-Schwerpunkt, in den gewählten Einheiten (Vorgabe: der Erstflug-Schwerpunkt)."),
           "X"),
      bleiBei("ballast-at",
              Tr("Cli",
                 "balance: Trimmblei bei Lage X, in den gewählten Einheiten (Vorgabe: die "
                 "Rumpfspitze)."),
              "X"),
      schwerpunkt("cg", Tr("Cli", "size-tail: Schwerpunkt, in den gewählten Einheiten."), "X"),
      //: The value of --vary, shown as <WAS> in the help.
      variieren("vary", Tr("Cli", "size-tail: area (Leitwerksfläche) oder arm (Hebelarm)."), Tr("Cli", "WAS"), "area"),
      umsetzen("move-mass",
               Tr("Cli",
                  "balance: Gewicht G (einen Akku) verschieben statt Blei, in den gewählten "
                  "Einheiten."),
               "G"),
      //: The value of --cm0 and --alpha0, shown as <WURZEL:SPITZE> in the help.
      cm0("cm0", Tr("Cli", "twist: Nullmomentenbeiwert Cm0 an Wurzel und Spitze."), Tr("Cli", "WURZEL:SPITZE")),
      alpha0("alpha0", Tr("Cli", "twist: Nullauftriebswinkel an Wurzel und Spitze in Grad."),
             Tr("Cli", "WURZEL:SPITZE")),
      //: The value of --cl, the design lift coefficient, shown as <CA> in the help.
      ca("cl", Tr("Cli", "twist: Auftriebsbeiwert im Entwurfspunkt."), Tr("Cli", "CA")),
      // Read by main() before the parse, so that the help and every message speak it already.
      sprache("lang", Tr("Cli", "Die Sprache der Ausgabe: de oder en."), "de|en"),
      einheiten(
          "units",
          Tr("Cli", "Längen und Gewichte in mm und g oder in Zoll und Unzen (in); Vorgabe: CGPLAN_UNITS, sonst mm."),
          "mm|in") {}

// The path goes through Sichtbar before it appears in the message.
int nichtLesbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << Tr("Cli", "cgplan-cli: %1 kann nicht gelesen werden: %2").arg(Sichtbar(pfad), grund) << '\n';
    return fehlgeschlagen;
}

int nichtSchreibbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << Tr("Cli", "cgplan-cli: %1 kann nicht geschrieben werden: %2").arg(Sichtbar(pfad), grund) << '\n';
    return fehlgeschlagen;
}

// This is the one message here that returns fehlbedienung (2) rather than fehlgeschlagen (1).
int falscherAufruf(QTextStream& err, const QString& text) {
    err << QStringLiteral("cgplan-cli: ") << text << '\n';
    return fehlbedienung;
}

// FehlerText is trimmed so that the message stays on one line.
int abbruchMelden(QTextStream& err, const QString& pfad, const Rechenlauf& lauf) {
    err << Tr("Cli", "cgplan-cli: %1: Rechnung abgebrochen: %2")
               .arg(Sichtbar(pfad), QString::fromStdString(FehlerText(lauf)).trimmed())
        << '\n';
    return fehlgeschlagen;
}

int vergleichFehlt(QTextStream& err, const QString& pfad, const QString& meldung) {
    err << Tr("Cli", "cgplan-cli: %1: Wirbelgitter: %2").arg(Sichtbar(pfad), meldung) << '\n';
    return fehlgeschlagen;
}

// This compares the first and second file arguments, so the call needs at least two of them.
bool EingabeIstAusgabe(const Aufruf& a) {
    if (!DieselbeDatei(a.dateien[0], a.dateien[1])) return false;
    falscherAufruf(a.err,
                   Tr("Cli", "%1 ist dieselbe Datei wie %2").arg(Sichtbar(a.dateien[1]), Sichtbar(a.dateien[0])));
    return true;
}

QString jsonZeile(const QJsonObject& o) {
    // Compact output puts the whole object on one line.
    const QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    QString zeile;
    zeile.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (IstRichtungszeichen(u) || (u >= 0x7F && u < 0xA0))
            zeile += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            zeile += c;
    }
    return zeile;
}

std::optional<double> cliZahl(const QString& text) { return GetippteZahl(text.toStdString(), false); }

std::optional<double> cliMass(const QString& text, Groesse groesse) {
    return BauerEingabe(text.toStdString(), groesse, AktuelleEinheit(), false);
}

// The value is read in the chosen units and converted to mm or g. Both ends of the range are
// inclusive. A failed read or an out-of-range value is reported with the bounds converted back, so
// in inches 1e6 mm shows as 39370.07874, with ten significant digits.
std::optional<double> massOption(const QCommandLineParser& parser, const QCommandLineOption& option, Groesse groesse,
                                 double von, double bis, QTextStream& err) {
    const std::optional<double> wert = cliMass(parser.value(option), groesse);
    if (wert && *wert >= von && *wert <= bis) return wert;
    const Einheit e = AktuelleEinheit();
    falscherAufruf(err,
                   Tr("Cli", "--%1 braucht eine Zahl mit Punkt von %2 bis %3%4, nicht \"%5\"")
                       .arg(option.names().constFirst())
                       .arg(InEinheit(von, groesse, e), 0, 'g', 10)
                       .arg(InEinheit(bis, groesse, e), 0, 'g', 10)
                       .arg(' ' + QString::fromUtf8(Einheitenzeichen(groesse, e)), Sichtbar(parser.value(option))));
    return std::nullopt;
}

// This works like massOption, but with no conversion: the einheit text is appended as it is. For
// example, --margin 150 reports "von -100 bis 100 %".
std::optional<double> zahlOption(const QCommandLineParser& parser, const QCommandLineOption& option, double von,
                                 double bis, const QString& einheit, QTextStream& err) {
    const std::optional<double> wert = cliZahl(parser.value(option));
    if (wert && *wert >= von && *wert <= bis) return wert;
    falscherAufruf(err, Tr("Cli", "--%1 braucht eine Zahl mit Punkt von %2 bis %3%4, nicht \"%5\"")
                            .arg(option.names().constFirst())
                            .arg(von, 0, 'g', 10)
                            .arg(bis, 0, 'g', 10)
                            .arg(einheit, Sichtbar(parser.value(option))));
    return std::nullopt;
}

QJsonObject EmpfehlungAlsJson(const Empfehlung& emp) {
    // The optional fields Spanne, AnteilHinten and FVwirk appear only when the recommendation has
    // them.
    QJsonObject o{{"Erstflug", emp.erstflug},
                  {"StabErstflug", emp.stabErstflug},
                  {"RSP", emp.RSP},
                  {"StabRSP", emp.stabilitaetsmass},
                  {"NP", emp.NP},
                  {"Grundlage", emp.grundlage == Grundlage::Wirbelgitter ? "Wirbelgitter" : "Handbuch"},
                  {"Rumpfverschiebung", emp.rumpfverschiebung},
                  {"Rumpfmethode", RumpfmethodeName(emp.rumpfmethode)}};
    if (emp.spanne) o.insert("Spanne", *emp.spanne);
    if (emp.anteilHinten) o.insert("AnteilHinten", *emp.anteilHinten);
    if (emp.seitenflaeche) o.insert("FVwirk", *emp.seitenflaeche / 10000);
    return o;
}

// The margin text is read by ZahlAusText. l.g is replaced by the geometry as evaluated, so later
// steps of the command see that geometry.
Rechnung rechnen(Geladen& l, const QString& textStabopt) {
    Rechnung r;
    r.a = Auswerten(l.g, ZahlAusText(textStabopt.toStdString()), l.kennung.LadeTypTF, l.kennung.LadeTypHLW);
    l.g = r.a.g;
    r.meldungen = MeldungenFuer(r.a.lauf, '.', AktuelleEinheit());
    // Every box name is entered with empty text first. After a stop the grid still holds every
    // key, and on success ErgebnisTexte overwrites them with '.'-decimal texts.
    for (const Ergebnisbox* box : Ergebnisboxen()) r.gitter[box->name] = "";
    if (r.a.ok())
        for (const auto& [name, text] : ErgebnisTexte(l.g, r.a.lauf.ergebnis, '.', AktuelleEinheit()))
            r.gitter[name] = text;
    return r;
}

}  // namespace cgplan::cli
