// cgplan-cli twist: Panknin's washout for a swept tailless wing, within the ranges the formula
// holds for.
#include "adapter/Druckbar.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/befehle/Befehle.h"
#include "calc/Schraenkung.h"

#include <cmath>
#include <tuple>

namespace cgplan::cli {

namespace {

// Loads the file at the margin given as text, computes the washout and writes one result to out,
// either as a JSON line or as plain text. A refused calculation always reaches err, and with json
// it also reaches out as a line with ok false; either way it returns fehlgeschlagen.
int twist(const QString& pfad, const Schraenkungsvorgabe& v, bool json, QTextStream& out, QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, QString::number(v.stab), true, fehler);
    if (!l) return nichtLesbar(err, pfad, fehler);
    // The wing takes the trapezoid type recorded in the file before SchraenkungRechnen reads it.
    l->g.TF.Typ = l->kennung.LadeTypTF;
    std::string grund;
    const std::optional<Schraenkung> s = SchraenkungRechnen(l->g.TF, l->g, v, grund);
    if (!s) {
        if (json)
            out << jsonZeile(QJsonObject{{"file", Sichtbar(pfad)}, {"ok", false}, {"message", utf8(grund)}}) << '\n';
        err << Tr("Cli", "cgplan-cli: %1: %2").arg(Sichtbar(pfad), utf8(grund)) << '\n';
        return fehlgeschlagen;
    }
    if (json) {
        out << jsonZeile(QJsonObject{{"file", Sichtbar(pfad)},
                                     {"model", l->modell},
                                     {"ok", true},
                                     {"Gesamtschraenkung", s->gesamt},
                                     {"GeometrischeSchraenkung", s->geometrisch},
                                     {"Cm0Wurzel", v.cm0Wurzel},
                                     {"Cm0Spitze", v.cm0Spitze},
                                     {"Alpha0Wurzel", v.alpha0Wurzel},
                                     {"Alpha0Spitze", v.alpha0Spitze},
                                     {"CA", v.CA},
                                     {"Stab", v.stab},
                                     {"Streckung", s->streckung},
                                     {"Zuspitzung", s->zuspitzung},
                                     {"Pfeilung", s->pfeilung}})
            << '\n';
        return erfolg;
    }
    out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n'
        << Tr("Cli", "Modell: ") << Sichtbar(l->modell) << '\n'
        << utf8(SchraenkungsText(*s, '.')) << '\n';
    return erfolg;
}

// Checks every option before any file is read. The first bad one ends the run through
// falscherAufruf with its own message.
int ausfuehren(const Aufruf& a) {
    Schraenkungsvorgabe v;
    v.stab = a.stabilitaetsmass;
    // The range test is negated so that NaN, which fails every comparison, is refused as well.
    if (!(v.stab >= 0 && v.stab <= StabGrenze))
        return falscherAufruf(a.err, Tr("Cli", "twist braucht --margin von 0 bis %1 %, nicht \"%2\"")
                                         .arg(StabGrenze)
                                         .arg(Sichtbar(a.parser.value(a.o.margin))));
    // Each row ties an option to the two fields it fills and to its bound, so one loop checks
    // --cm0 and --alpha0 alike.
    const std::tuple<const QCommandLineOption*, double*, double*, double> paare[] = {
        {&a.o.cm0, &v.cm0Wurzel, &v.cm0Spitze, CmGrenze},
        {&a.o.alpha0, &v.alpha0Wurzel, &v.alpha0Spitze, Alpha0Grenze}};
    for (const auto& [option, wurzel, spitze, grenze] : paare) {
        const QString name = option->names().constFirst();
        if (!a.parser.isSet(*option)) return falscherAufruf(a.err, Tr("Cli", "twist braucht --%1").arg(name));
        const QString paar = a.parser.value(*option);
        // The part before the first colon is the root value and everything after it is the tip
        // value, so "-0.02:0.01" gives -0.02 and 0.01. A text with no colon or with two is refused
        // by the count below, whatever cliZahl makes of the pieces.
        const std::optional<double> w = cliZahl(paar.section(':', 0, 0)), sp = cliZahl(paar.section(':', 1));
        // The bound is on the magnitude, so values from -grenze to grenze inclusive pass.
        if (!w || !sp || paar.count(':') != 1 || std::fabs(*w) > grenze || std::fabs(*sp) > grenze)
            return falscherAufruf(a.err, Tr("Cli",
                                            "--%1 braucht WURZEL:SPITZE, Zahlen mit Punkt von -%2 bis "
                                            "%2, nicht \"%3\"")
                                             .arg(name)
                                             .arg(grenze)
                                             .arg(Sichtbar(paar)));
        *wurzel = *w;
        *spitze = *sp;
    }
    if (!a.parser.isSet(a.o.ca)) return falscherAufruf(a.err, Tr("Cli", "twist braucht --cl"));
    const std::optional<double> auftrieb = cliZahl(a.parser.value(a.o.ca));
    // The lift coefficient must be above zero; the negated test also refuses NaN.
    if (!auftrieb || !(*auftrieb > 0 && *auftrieb <= CAGrenze))
        return falscherAufruf(a.err, Tr("Cli", "--cl braucht eine Zahl mit Punkt über 0 bis %1, nicht \"%2\"")
                                         .arg(CAGrenze)
                                         .arg(Sichtbar(a.parser.value(a.o.ca))));
    v.CA = *auftrieb;
    // Only the first named file is calculated.
    return twist(a.dateien[0], v, a.parser.isSet(a.o.json), a.out, a.err);
}

}  // namespace

const Befehl Twist{
    "twist", {&Optionen::margin, &Optionen::json, &Optionen::cm0, &Optionen::alpha0, &Optionen::ca}, 1, ausfuehren};

}  // namespace cgplan::cli
