// cgplan-cli plan: the full-size plan on sheets of the chosen paper, with its overview first.
#include "adapter/Bauplan.h"
#include "adapter/Druckbar.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/befehle/Befehle.h"
#include "app/cli/befehle/Werkstatt.h"

#include <QFileInfo>

namespace cgplan::cli {

namespace {

// Writes only PDF. The paper always comes from the --paper value, with no locale fallback as in
// draw. The overlap is limited to 0 to 50 in the units chosen.
int ausfuehren(const Aufruf& a) {
    const QString& aus = a.dateien[1];
    if (QFileInfo(aus).suffix().toLower() != "pdf")
        return falscherAufruf(a.err, Tr("Cli", "%1 schreibt nur %2, nicht \"%3\"")
                                         .arg(QStringLiteral("plan"), Tr("Cli", ".pdf"), Sichtbar(aus)));
    if (EingabeIstAusgabe(a)) return fehlbedienung;
    // An unrecognised paper name gives no page size and is refused below.
    const std::optional<QPageSize> seite = Papier(a.parser.value(a.o.papier));
    if (!seite)
        return falscherAufruf(
            a.err,
            Tr("Cli", "--paper kennt A4, A3 und Letter, nicht \"%1\"").arg(Sichtbar(a.parser.value(a.o.papier))));
    // The overlap as typed, in the units chosen; 10 mm unless one is given.
    const std::optional<double> ueberlappt =
        a.parser.isSet(a.o.ueberlappung) ? massOption(a.parser, a.o.ueberlappung, Groesse::Laenge, 0, 50, a.err) : 10.0;
    // An overlap outside its range or not a number ends with fehlbedienung.
    if (!ueberlappt) return fehlbedienung;
    int status = erfolg;
    // When WerkstattLoaden gives nothing, status already holds the code to return.
    const std::optional<Werkstattdaten> d = WerkstattLaden(a, status);
    if (!d) return status;
    QString fehler;
    // The overview and the sheets come from the same workshop drawing and title.
    if (!BauplanSchreiben(d->zeichnung, d->titel, *seite, *ueberlappt, aus, fehler))
        return nichtSchreibbar(a.err, aus, fehler);
    return erfolg;
}

}  // namespace

const Befehl Plan{"plan",
                  {&Optionen::margin, &Optionen::vlm, &Optionen::hoehe, &Optionen::netz, &Optionen::papier,
                   &Optionen::ueberlappung, &Optionen::einheiten},
                  2,
                  ausfuehren};

}  // namespace cgplan::cli
