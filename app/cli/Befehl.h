#pragma once
// What every command of cgplan-cli shares: the options, a command's call and its declaration,
// the exit statuses, the messages about files that cannot be read or written, and the
// calculation as the window runs it.

#include "app/cli/Laden.h"
#include "app/cli/Vergleich.h"
#include "calc/Auswertung.h"
#include "calc/Berechnung.h"
#include "calc/Ergebnistexte.h"
#include "model/Einheiten.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cgplan::cli {

inline constexpr int erfolg = 0;
inline constexpr int fehlgeschlagen = 1;  ///< a file could not be used or written, a calculation stopped
inline constexpr int fehlbedienung = 2;   ///< the call itself is wrong

/// Lengths beyond a kilometre are no model; margins beyond a chord's length are no margin.
inline constexpr double hoechsteLaenge = 1e6;
inline constexpr double hoechstesStabilitaetsmass = 100;

/// Every option cgplan-cli knows, with its help line; each command declares those it takes.
struct Optionen {
    Optionen();
    QCommandLineOption hilfe, version, margin, json, gesamt, ersatz, vlm, hoehe, netz, alsFenster, dpi, papier,
        ueberlappung, auflage, ziel, bleiBei, schwerpunkt, variieren, umsetzen, cm0, alpha0, ca, sprache, einheiten;
};

/// A command's call once the options are read: its files, the static margin, the vortex-lattice
/// choice, and where its output and messages go.
struct Aufruf {
    const QCommandLineParser& parser;
    const Optionen& o;
    QStringList dateien;      ///< the file arguments after the command
    QString textStabopt;      ///< --margin as typed
    double stabilitaetsmass;  ///< its number, per cent
    Vergleichswahl wahl;      ///< --vlm, --tail-height, --mesh
    QTextStream& out;
    QTextStream& err;
};

/// A command: its name, the options it takes besides --margin, --lang and the vortex-lattice
/// ones, how many files (-1: one or more), and what it does.
struct Befehl {
    const char* name;
    std::vector<QCommandLineOption Optionen::*> optionen;
    int dateien;
    int (*ausfuehren)(const Aufruf&);
};

// The messages of every command, the file or option named visibly, in the program's language.
int nichtLesbar(QTextStream& err, const QString& pfad, const QString& grund);
int nichtSchreibbar(QTextStream& err, const QString& pfad, const QString& grund);
int falscherAufruf(QTextStream& err, const QString& text);
int abbruchMelden(QTextStream& err, const QString& pfad, const Rechenlauf& lauf);
int vergleichFehlt(QTextStream& err, const QString& pfad, const QString& meldung);

/// Writing onto what is being read would leave neither: true, with the message said, when the
/// output (the second file) is the input, also through a link.
bool EingabeIstAusgabe(const Aufruf& a);

inline QString utf8(const std::string& s) { return QString::fromStdString(s); }

/// One JSON line, with every mark that changes the writing direction and every C1 control as
/// a JSON escape ("\u202e"): the same value, but nothing that reverses a terminal's text.
QString jsonZeile(const QJsonObject& o);

/// A number as typed on the command line: read whole with the point, whatever the locale;
/// "nan", "inf" and "12ab" are none.
std::optional<double> cliZahl(const QString& text);

/// A length or weight as typed on the command line, in mm or g: a number in the units chosen, or
/// a builder's form with its own unit ("90in", "3 1/2", "30lb").
std::optional<double> cliMass(const QString& text, Groesse groesse);

/// A length or weight option within its range (mm or g); the range is said in the units chosen.
std::optional<double> massOption(const QCommandLineParser& parser, const QCommandLineOption& option, Groesse groesse,
                                 double von, double bis, QTextStream& err);

/// A number option within its range; a wrong call is said on `err`.
std::optional<double> zahlOption(const QCommandLineParser& parser, const QCommandLineOption& option, double von,
                                 double bis, const QString& einheit, QTextStream& err);

/// The evaluation the window makes of a geometry, with the message lines and the grid's box texts
/// (empty after a stop).
struct Rechnung {
    Auswertung a;
    Meldungen meldungen;
    std::map<std::string, std::string> gitter;
    const Rechenlauf& lauf() const { return a.lauf; }
};
/// The recommendation as `calc --json`, `balance --json` and `size-tail --json` give it: the
/// first-flight CG and the aft limit with their margins, the neutral point they stand on, its
/// basis and the fuselage's shift in it.
QJsonObject EmpfehlungAlsJson(const Empfehlung& emp);

/// Evaluates the loaded file with the margin typed (`textStabopt`); `l.g` becomes the geometry as
/// the calculation left it.
Rechnung rechnen(Geladen& l, const QString& textStabopt);

}  // namespace cgplan::cli
