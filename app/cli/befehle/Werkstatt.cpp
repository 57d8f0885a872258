/*
 * Loads the first named file at the margin given as text and runs the calculation. Where a
 * comparison is chosen, it also takes that comparison's neutral point. Each failure reports, sets
 * status and yields nothing.
 */
#include "app/cli/befehle/Werkstatt.h"

namespace cgplan::cli {

std::optional<Werkstattdaten> WerkstattLaden(const Aufruf& a, int& status) {
    const QString& ein = a.dateien[0];
    QString fehler;
    std::optional<Geladen> l = ModellLaden(ein, a.textStabopt, true, fehler);
    if (!l) {
        status = nichtLesbar(a.err, ein, fehler);
        return std::nullopt;
    }
    // The comparison gets this copy of the geometry as ModellLaden left it, taken before rechnen
    // runs.
    const Geometrie geladen = l->g;
    const Rechnung r = rechnen(*l, a.textStabopt);
    // A calculation that stops leaves nothing to draw.
    if (!r.lauf().ok()) {
        status = abbruchMelden(a.err, ein, r.lauf());
        return std::nullopt;
    }
    std::optional<double> NP;
    if (a.wahl.an) {
        const Vergleich v =
            VergleichRechnen(geladen, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, a.textStabopt, a.wahl);
        if (!v.lauf.ergebnis) {
            status = vergleichFehlt(a.err, ein, utf8(v.lauf.meldung));
            return std::nullopt;
        }
        NP = v.lauf.ergebnis->NP;
    }
    return WerkstattDaten(r.a, l->modell, ein, NP);
}

}  // namespace cgplan::cli
