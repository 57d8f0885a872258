// cgplan-cli draw: the workshop sheet (PDF, SVG, PNG) or the full-size DXF, or with --as-window
// exactly the window's picture.
#include "adapter/Bauplan.h"
#include "adapter/Bildexport.h"
#include "adapter/Druckbar.h"
#include "adapter/Seitendatei.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/Fensterbild.h"
#include "app/cli/befehle/Befehle.h"
#include "app/cli/befehle/Werkstatt.h"
#include "calc/Empfehlung.h"
#include "graphics/GrundrissZeichnen.h"
#include "model/Typen.h"

#include <QFileInfo>

namespace cgplan {

// Builds the window's picture for one file. The planform comes from the loaded geometry, and the
// overlay is placed at the calculated CG. The recommended and rearmost CG marks and, when asked,
// the lattice's neutral point are added. Only a file that cannot be loaded gives nothing. A
// stopped calculation or a failed comparison still returns a drawing, with lauf and
// vergleichsmeldung left for the caller to check.
std::optional<Zeichnung> ZeichnungWieImFenster(const QString& pfad, const QString& textStabopt, bool gesamt,
                                               bool ersatz, QString& fehler, const Vergleichswahl& wahl) {
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    if (!l) return std::nullopt;
    Fensterbild f;
    f.planform = GrundrissAusSpalten(l->g, SpaltenNachLaden(l->g.TF, 4), SpaltenNachLaden(l->g.HLW, 3));
    f.planform.grafikAn = true;
    Zeichnung z;
    const cli::Rechnung r = cli::rechnen(*l, textStabopt);
    z.lauf = r.lauf();
    // The overlay sits at the calculated CG only when the calculation succeeded, otherwise at 0.
    f.ueberlagerung = UeberlagerungAus(l->g, z.lauf.ok() ? z.lauf.ergebnis.RSP : 0.0, PiEinfach());
    f.ueberlagerung.grafikAn = true;
    f.ueberlagerung.ersatzAn = ersatz && z.lauf.ok();  // the switch is enabled by a successful calculation only
    // Without a recommendation both CG marks keep Fensterbild's own values.
    if (const Empfehlung* emp = r.a.empfehlung()) {
        f.xEmpfohlen = emp->erstflug;
        f.xHinten = emp->RSP;
    }
    if (wahl.an) {
        const Vergleich v = VergleichRechnen(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
        // A failed comparison leaves out the lattice neutral point and keeps the message instead.
        if (v.lauf.ergebnis)
            f.NPWirbelgitter = v.lauf.ergebnis->NP;
        else
            z.vergleichsmeldung = cli::utf8(v.lauf.meldung);
    }
    Zeichenlage lage;
    // The view is the whole aircraft with the gesamt switch, half of it otherwise.
    FensterbildZeichnen(gesamt ? Ansicht::Gesamt : Ansicht::Halb, f, z.bild, lage);
    return z;
}

namespace cli {

namespace {

// The --as-window path writes the image only for a complete result. A failed load, a stopped
// calculation or a failed comparison each return before BildExportieren.
int alsFenster(const Aufruf& a, const QString& ein, const QString& aus) {
    QString fehler;
    const std::optional<Zeichnung> z = ZeichnungWieImFenster(ein, a.textStabopt, a.parser.isSet(a.o.gesamt),
                                                             a.parser.isSet(a.o.ersatz), fehler, a.wahl);
    if (!z) return nichtLesbar(a.err, ein, fehler);
    // A picture of a calculation that stopped would pass for a result: nothing is written.
    if (!z->lauf.ok()) return abbruchMelden(a.err, ein, z->lauf);
    // Checked after the calculation, so a stop in the calculation is the one reported when both
    // fail.
    if (!z->vergleichsmeldung.isEmpty()) return vergleichFehlt(a.err, ein, z->vergleichsmeldung);
    if (!BildExportieren(z->bild, aus, fehler)) return nichtSchreibbar(a.err, aus, fehler);
    return erfolg;
}

int ausfuehren(const Aufruf& a) {
    const QString &ein = a.dateien[0], &aus = a.dateien[1];
    const bool fenster = a.parser.isSet(a.o.alsFenster);
    // What the output's ending allows, before anything is read.
    const QString endung = QFileInfo(aus).suffix().toLower();
    // Endings are checked before anything is read; --as-window writes no .dxf.
    if (fenster && !SeitenEndung(endung))
        return falscherAufruf(a.err, Tr("Cli", "%1 schreibt nur %2, nicht \"%3\"")
                                         .arg(QStringLiteral("draw"), Tr("Cli", ".pdf, .svg und .png"), Sichtbar(aus)));
    if (!fenster && endung != "dxf" && !SeitenEndung(endung))
        return falscherAufruf(a.err,
                              Tr("Cli", "%1 schreibt nur %2, nicht \"%3\"")
                                  .arg(QStringLiteral("draw"), Tr("Cli", ".pdf, .svg, .png und .dxf"), Sichtbar(aus)));
    // --dpi is refused for any ending but .png before its value is looked at.
    if (a.parser.isSet(a.o.dpi) && endung != "png") return falscherAufruf(a.err, Tr("Cli", "--dpi gilt nur für .png"));
    bool ganz = false;
    // Without --dpi the option's value is parsed all the same, so it too must be a whole number
    // from 10 to 1200.
    const int aufloesung = a.parser.value(a.o.dpi).toInt(&ganz);
    if (!ganz || aufloesung < 10 || aufloesung > 1200)
        return falscherAufruf(a.err, Tr("Cli", "--dpi braucht eine ganze Zahl von 10 bis 1200"));
    // The paper the sheet is printed on: asked, or where the user lives.
    std::optional<QPageSize> papier = PapierDesOrts();
    // The locale's paper stands unless --paper is given. An unknown name leaves papier empty and
    // is refused.
    if (a.parser.isSet(a.o.papier) && !(papier = Papier(a.parser.value(a.o.papier))))
        return falscherAufruf(
            a.err,
            Tr("Cli", "--paper kennt A4, A3 und Letter, nicht \"%1\"").arg(Sichtbar(a.parser.value(a.o.papier))));
    // Comes after every option check, so a wrong option is reported first.
    if (EingabeIstAusgabe(a)) return fehlbedienung;

    if (fenster) return alsFenster(a, ein, aus);
    int status = erfolg;
    // When no data comes back, WerkstattLaden has left the exit status in status.
    const std::optional<Werkstattdaten> d = WerkstattLaden(a, status);
    if (!d) return status;
    QString fehler;
    if (!WerkstattExportieren(d->zeichnung, d->titel, aus, aufloesung, fehler, *papier))
        return nichtSchreibbar(a.err, aus, fehler);
    return erfolg;
}

}  // namespace

const Befehl Draw{"draw",
                  {&Optionen::margin, &Optionen::vlm, &Optionen::hoehe, &Optionen::netz, &Optionen::alsFenster,
                   &Optionen::gesamt, &Optionen::ersatz, &Optionen::dpi, &Optionen::papier, &Optionen::einheiten},
                  2,
                  ausfuehren};

}  // namespace cli

}  // namespace cgplan
