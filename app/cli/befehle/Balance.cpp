// cgplan-cli balance: the CG the scales find and the ballast, or the move of a mass, that puts
// it on the target; worded as the weighing dialog words it.
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/JsonEinheiten.h"
#include "app/cli/befehle/Befehle.h"
#include "calc/Auswiegebericht.h"
#include "calc/Empfehlung.h"

#include <tuple>

namespace cgplan::cli {

namespace {

// What `balance` is asked: the supports, the target and either a ballast station or a mass to move.
struct Auswiegewahl {
    // Each support as a station and the weight it reads, in the order the --support options were
    // given.
    std::vector<Auflage> auflagen;
    std::optional<double> ziel;      // mm; the first-flight CG when none
    std::optional<double> station;   // mm; the nose (-NA) when none
    std::optional<double> umsetzen;  // g of a mass to move instead of ballast
};

// Loads the file as the window would and calculates it. From the result and its recommendation it
// builds the weighing report. It prints the report as one JSON line or as text, and returns
// fehlgeschlagen whenever the report is not ok.
int balance(const QString& pfad, const QString& textStabopt, const Auswiegewahl& wahl, bool json, QTextStream& out,
            QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    // An unreadable file ends the command with nichtLesbar's status, before anything is
    // calculated.
    if (!l) return nichtLesbar(err, pfad, fehler);
    const Rechnung r = rechnen(*l, textStabopt);
    // A stopped calculation is reported and nothing is weighed.
    if (!r.lauf().ok()) return abbruchMelden(err, pfad, r.lauf());
    const Ergebnis& e = r.lauf().ergebnis;
    const Empfehlung& emp = *r.a.empfehlung();
    // Balanced for the first flight unless another target is given.
    const double ziel = wahl.ziel.value_or(emp.erstflug);
    // Supports, target, station and the optional mass to move go to the report together; the
    // station is -NA when none is given.
    const Auswiegeauftrag auftrag{wahl.auflagen, ziel, wahl.station.value_or(-l->g.NA), wahl.umsetzen};
    const Auswiegebericht b = AuswiegenBerichten(l->g, e, emp, auftrag, '.', AktuelleEinheit());
    // With no weighing at all the report's reason is treated as a wrong call rather than a failed
    // calculation.
    if (!b.waegung) return falscherAufruf(err, utf8(b.grund));
    if (json) {
        QJsonObject o{{"file", Sichtbar(pfad)}, {"model", l->modell},
                      {"ok", b.ok()},           {"CG", b.waegung->xCG},
                      {"Stab", b.stab},         {"Empfehlung", EmpfehlungAlsJson(emp)},
                      {"RSP", auftrag.ziel},    {"Gew", b.gew},
                      {"GzuF", b.GzuF},         {"Empfindlichkeit", b.waegung->empfindlichkeit}};
        // CGP is written only when the report has it.
        if (b.CGP) o.insert("CGP", *b.CGP);
        // Exactly one of Verschiebung or Ballast is written, chosen by whether a mass to move was
        // asked; when the report found none, the key holds null.
        if (wahl.umsetzen)
            o.insert("Verschiebung", b.verschiebung ? QJsonValue(*b.verschiebung) : QJsonValue());
        else
            o.insert("Ballast", b.ballast ? QJsonValue(*b.ballast) : QJsonValue());
        if (!b.ok()) o.insert("message", utf8(b.grund));
        // InEinheiten puts the object into the current unit before it goes out as one line.
        out << jsonZeile(InEinheiten(o, AktuelleEinheit())) << '\n';
    } else {
        out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n' << Tr("Cli", "Modell: ") << Sichtbar(l->modell) << '\n';
        for (const std::string& zeile : b.zeilen) out << utf8(zeile) << '\n';
    }
    // A report that is not ok still prints its full output first; then the reason goes to err and
    // the status is fehlgeschlagen.
    if (!b.ok()) {
        err << Tr("Cli", "cgplan-cli: %1: %2").arg(Sichtbar(pfad), utf8(b.grund)) << '\n';
        return fehlgeschlagen;
    }
    return erfolg;
}

int ausfuehren(const Aufruf& a) {
    Auswiegewahl auswiegen;
    // Each value is "X:G". The station is the text before the first colon and the weight
    // everything after it. For example, "350:1200" gives the station 350 and the weight 1200 in
    // the units chosen.
    for (const QString& stelle : a.parser.values(a.o.auflage)) {
        const std::optional<double> x = cliMass(stelle.section(':', 0, 0), Groesse::Laenge),
                                    g = cliMass(stelle.section(':', 1), Groesse::Gewicht);
        // A value with a second colon, such as "1:2:3", is refused even if both parts would parse,
        // as is any part that is not a number.
        if (!x || !g || stelle.count(':') != 1)
            return falscherAufruf(
                a.err,
                Tr("Cli", "--support braucht X:G in %1 und %2, nicht \"%3\"")
                    .arg(QString::fromUtf8(Einheitenzeichen(Groesse::Laenge, AktuelleEinheit())),
                         QString::fromUtf8(Einheitenzeichen(Groesse::Gewicht, AktuelleEinheit())), Sichtbar(stelle)));
        auswiegen.auflagen.push_back({*x, *g});
    }
    // Each optional number with the field it fills, its kind and the range allowed; a mass to move
    // may be 0 to 1e6.
    const std::tuple<const QCommandLineOption*, std::optional<double>*, Groesse, double, double> zahlen[] = {
        {&a.o.ziel, &auswiegen.ziel, Groesse::Laenge, -hoechsteLaenge, hoechsteLaenge},
        {&a.o.bleiBei, &auswiegen.station, Groesse::Laenge, -hoechsteLaenge, hoechsteLaenge},
        {&a.o.umsetzen, &auswiegen.umsetzen, Groesse::Gewicht, 0.0, 1e6}};
    // Only options that were given are read; the first invalid one ends the call with
    // fehlbedienung.
    for (const auto& [option, wert, groesse, von, bis] : zahlen)
        if (a.parser.isSet(*option)) {
            *wert = massOption(a.parser, *option, groesse, von, bis, a.err);
            if (!*wert) return fehlbedienung;
        }
    // Only the first file is used; the entry below declares one file.
    return balance(a.dateien[0], a.textStabopt, auswiegen, a.parser.isSet(a.o.json), a.out, a.err);
}

}  // namespace

// Name, accepted options, number of files and entry point of the command.
const Befehl Balance{"balance",
                     {&Optionen::margin, &Optionen::json, &Optionen::auflage, &Optionen::ziel, &Optionen::bleiBei,
                      &Optionen::umsetzen, &Optionen::einheiten},
                     1,
                     ausfuehren};

}  // namespace cgplan::cli
