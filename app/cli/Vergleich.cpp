/*
 * Runs the vortex-lattice analysis on a geometry and turns its outcome into a JSON object or a few
 * text lines. VergleichRechnen times the run on a steady clock and keeps the outcome and the time
 * in a Vergleich. VergleichAlsJson and VergleichDrucken read only that Vergleich. When the run
 * produced no result, both fall back to the run's message.
 */
#include "app/cli/Vergleich.h"

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "model/Zahl.h"

#include <chrono>

namespace cgplan {

namespace {

// Formats the value by a pattern such as "0.0" through Muster and hands it on as a QString.
QString zahl(double wert, const char* muster) { return QString::fromStdString(Muster(wert, muster)); }

// Zero and positive values get a leading "+", so 0.4 with "0.0" gives "+0.4"; negative values get
// nothing added here.
QString mitVorzeichen(double wert, const char* muster) { return (wert >= 0 ? "+" : "") + zahl(wert, muster); }

}  // namespace

Vergleich VergleichRechnen(const Geometrie& g, Trapeztyp fluegelTyp, Trapeztyp hlwTyp, const QString& textStabopt,
                           const Vergleichswahl& wahl) {
    // The clock starts before the call, so ms also covers parsing the margin text into a number.
    const auto anfang = std::chrono::steady_clock::now();
    Vergleich v;
    // The second surface's height is the one asked for, otherwise the model's own LW.Hoehe; the
    // mesh is passed on as chosen.
    v.lauf = WirbelgitterRechnen(g, fluegelTyp, hlwTyp, ZahlAusText(textStabopt.toStdString()),
                                 wahl.z.value_or(g.LW.Hoehe), wahl.netz);
    // A double millisecond duration keeps fractions, so a run of 850 microseconds reports 0.85
    // rather than 0.
    v.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    return v;
}

QJsonObject VergleichAlsJson(const Vergleich& v, bool ohneProzentlage) {
    // Without a result the object holds only ok false and the message, with no timing.
    if (!v.lauf.ergebnis) return QJsonObject{{"ok", false}, {"message", QString::fromStdString(v.lauf.meldung)}};
    const Wirbelgitterergebnis& r = *v.lauf.ergebnis;
    QJsonObject o{
        {"ok", true},         {"NP", r.NP},           {"NPP", r.NPP},   {"CLa", r.CLa},
        {"NPWing", r.NPWing}, {"CLaWing", r.CLaWing}, {"deda", r.deda}, {"RSP", r.RSP},
        {"dNP", r.dNP},       {"dNPP", r.dNPP},       {"z", r.z},       {"panels", r.panels},
        {"ms", v.ms},
    };
    // Only the percentage position goes; dNPP, the difference as a percentage, stays.
    if (ohneProzentlage) o.remove("NPP");
    // The warning appears only when NPAnderesNetz is set, worded in the current unit with '.' as
    // decimal point.
    if (r.NPAnderesNetz) o.insert("warning", QString::fromStdString(Unsicherheit(r, '.', AktuelleEinheit())));
    // For a canard the lattice's ratio is no upwash factor: the handbook's alone stands in the grid.
    if (r.ente) o.remove("deda");
    return o;
}

void VergleichDrucken(QTextStream& out, const Vergleich& v, bool ohneProzentlage) {
    // A failed run prints a single line with the message and returns.
    if (!v.lauf.ergebnis) {
        out << Tr("Cli", "Wirbelgitter: ") << QString::fromStdString(v.lauf.meldung) << '\n';
        return;
    }
    const Wirbelgitterergebnis& r = *v.lauf.ergebnis;
    // Lengths in the units chosen; the lines name them.
    const Einheit e = AktuelleEinheit();
    // Every length passes through MassZahl in the current unit with '.' as decimal point, so the
    // same stored value prints differently per unit.
    const auto laenge = [e](double mm, const char* muster) {
        return QString::fromStdString(MassZahl(mm, Groesse::Laenge, e, '.', muster));
    };
    // Signed lengths for the difference, "+" before zero and positive values, as mitVorzeichen
    // does for plain numbers.
    const auto vorzeichen = [&](double mm, const char* muster) { return (mm >= 0 ? "+" : "") + laenge(mm, muster); };
    out << MitEinheitenwoertern(Tr("Cli", "Wirbelgitter (Leitwerk %1 mm über dem Flügel, %2 Panels je Hälfte):"))
               .arg(laenge(r.z, "0.0"))
               .arg(r.panels)
        << '\n'
        //: tE: Ersatzflügeltiefe, the equivalent wing chord (the mean aerodynamic chord, MAC).
        << (ohneProzentlage
                ? MitEinheitenwoertern(
                      Tr("Cli", "  Neutralpunkt      %1 mm   Handbuch %2 mm, Unterschied %3 mm = %4 % tE"))
                      .arg(laenge(r.NP, "0.0"), laenge(r.RNPGes, "0.0"), vorzeichen(r.dNP, "0.0"),
                           mitVorzeichen(r.dNPP, "0.0"))
                : MitEinheitenwoertern(
                      Tr("Cli", "  Neutralpunkt      %1 mm = %2 % tE   Handbuch %3 mm, Unterschied %4 mm = %5 % tE"))
                      .arg(laenge(r.NP, "0.0"), zahl(r.NPP, "0.0"), laenge(r.RNPGes, "0.0"), vorzeichen(r.dNP, "0.0"),
                           mitVorzeichen(r.dNPP, "0.0")))
        << '\n'
        << MitEinheitenwoertern(Tr("Cli", "  Auftriebsanstieg  %1 /rad   Flügel allein %2 /rad, Neutralpunkt %3 mm"))
               .arg(zahl(r.CLa, "0.00"), zahl(r.CLaWing, "0.00"), laenge(r.NPWing, "0.0"))
        << '\n'
        << (r.ente ? Tr("Cli", "  Aufwindfaktor     –      Handbuch %1").arg(zahl(r.dedaHandbuch, "0.00"))
                   : Tr("Cli", "  Abwindfaktor      %1   Handbuch %2")
                         .arg(zahl(r.deda, "0.00"), zahl(r.dedaHandbuch, "0.00")))
        << '\n'
        << MitEinheitenwoertern(Tr("Cli", "  Schwerpunkt       %1 mm   Handbuch %2 mm"))
               .arg(laenge(r.RSP, "0"), laenge(r.RSPHandbuch, "0"))
        << '\n'
        << "  " << QString::fromStdString(Vergleichssatz(r, '.', AktuelleEinheit())) << '\n';
    // The uncertainty line follows the comparison sentence only when NPAnderesNetz is set, the
    // same condition as the JSON warning.
    if (r.NPAnderesNetz) out << "  " << QString::fromStdString(Unsicherheit(r, '.', AktuelleEinheit())) << '\n';
}

}  // namespace cgplan
