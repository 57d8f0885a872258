// cgplan-cli calc: every file calculated as "Weiter mit Berechnung" calculates it, as the grid,
// the configuration line and the two message lines, or one JSON object a line.
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/GeoJson.h"
#include "app/cli/JsonEinheiten.h"
#include "app/cli/befehle/Befehle.h"
#include "calc/Empfehlung.h"
#include "calc/Leitwerksauslegung.h"
#include "calc/Zellentext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace cgplan::cli {

namespace {

// The grid as the window lays it out: caption, wing, tail and whole-aircraft column, unit; the
// second surface named as its configuration has it.
void gitterDrucken(QTextStream& out, const std::map<std::string, std::string>& texte, Leitwerksform form) {
    // A table: each caption a cell of its width.
    QStringList kopf;
    for (const char* spalte : {Gitterspalten[0], FlaechenwoerterFuer(form).spalte, Gitterspalten[2]})
        kopf << Tr("Ergebnisse", spalte).leftJustified(12);
    out << QString(38, ' ') << kopf.join(QString()).trimmed() << '\n';
    for (const Gitterzeile& zeile : Ergebnisgitter()) {
        out << Tr("Ergebnisse", Zeilentitel(zeile, form)).leftJustified(38);
        bool erste = true;
        for (const Ergebnisbox* box : zeile.spalten) {
            QString text = box ? utf8(texte.at(box->name)) : QString();
            if (box && erste && *zeile.zwischen)
                text = QStringLiteral("%1 %2").arg(text, Tr("Ergebnisse", zeile.zwischen));
            erste = erste && !box;
            out << text.leftJustified(12);
        }
        out << Tr("Ergebnisse", Einheitentext(zeile, AktuelleEinheit())) << '\n';
    }
}

QJsonObject alsJson(const QString& pfad, const Geladen& l, const Rechnung& r) {
    QJsonObject o{
        {"file", Sichtbar(pfad)},
        {"model", l.modell},
        {"DateiTyp", l.kennung.DateiTyp},
        {"ok", r.lauf().ok()},
        {"Text1", utf8(r.meldungen.Text1.value_or(""))},
        {"Text2", utf8(r.meldungen.Text2.value_or(""))},
    };
    // A stopped calculation has no results: what it got to is half-done and may not be finite.
    if (!r.lauf().ok()) {
        // What stopped it, as the first message line says it, in the language of the output.
        o.insert("message", utf8(FehlerText(r.lauf())).trimmed());
        return o;
    }
    const Ergebnis& e = r.lauf().ergebnis;
    QJsonObject gitterObjekt;
    for (const auto& [name, text] : r.gitter) gitterObjekt.insert(utf8(name), utf8(text));
    const std::pair<const char*, QJsonValue> werte[] = {
        {"wing", FlaecheAlsJson(l.g.TF)},
        {"tail", FlaecheAlsJson(l.g.HLW)},
        {"caGes", e.caGes},
        {"RNPGes", e.RNPGes},
        {"R", e.R},
        {"deda", e.deda},
        {"RSP", e.RSP},
        {"StabRSP", e.StabRSP},
        {"RSP1", e.RSP1},
        {"RSP2", e.RSP2},
        {"Stab1", e.Stab1},
        {"Stab2", e.Stab2},
        {"GzuF", e.GzuF},
        {"VH", Leitwerksvolumen(l.g, e)},
        {"Leitwerk", LeitwerkAlsJson(l.g.LW)},
        {"FHwirk", e.FHwirk / 10000},
        {"grid", gitterObjekt},
    };
    for (const auto& [name, wert] : werte) o.insert(QLatin1String(name), wert);
    // A percentage of a chord whose leading edge lies between a tandem's wings is left out.
    const Empfehlung* emp = r.a.empfehlung();
    if (!emp || !emp->ohneProzentlage) o.insert("RNPP", e.RNPP);
    // A biplane or tandem: the second wing as given (one of no span too, calculated as a monoplane,
    // which the recommendation says), the chord its margins refer to and the builders' estimate of
    // the neutral point.
    if (l.g.ZweiterFluegel) o.insert("ZweiterFluegel", ZweiterFluegelAlsJson(*l.g.ZweiterFluegel));
    if (e.zelle) {
        o.insert("Bezugstiefe", e.tBezug);
        o.insert("BezugVK", e.xBezug);
        o.insert("NPFlaechenmittel", e.zelle->NPFlaechenmittel);
    }
    return o;
}

// The fuselage's share: the height used, the shift by both estimates and the neutral point and CG
// with it; or why it could not be counted.
QJsonObject rumpfAlsJson(const Beurteilung& b) {
    if (!b.rumpf)
        return QJsonObject{
            {"ok", false},
            {"message", utf8(b.rumpfGrund ? RumpfgrundText(*b.rumpfGrund, AktuelleEinheit()) : std::string())}};
    const Rumpfeinfluss& r = *b.rumpf;
    return QJsonObject{{"Hoehe", r.hoehe}, {"dNP", r.dNP}, {"dNPGW", r.dNPGW}, {"NP", r.NP}, {"RSP", r.RSP}};
}

int calc(const Aufruf& a) {
    const QString& textStabopt = a.textStabopt;
    const bool json = a.parser.isSet(a.o.json);
    const Vergleichswahl& wahl = a.wahl;
    QTextStream &out = a.out, &err = a.err;
    int status = erfolg;
    for (const QString& pfad : a.dateien) {
        QString fehler;
        std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
        if (!l) {
            status = nichtLesbar(err, pfad, fehler);
            // In a batch every file has its line, the ones that could not be read too.
            if (json)
                out << jsonZeile(InEinheiten(QJsonObject{{"file", Sichtbar(pfad)}, {"ok", false}, {"message", fehler}},
                                             AktuelleEinheit()))
                    << '\n';
            continue;
        }
        const Rechnung r = rechnen(*l, textStabopt);
        if (!r.lauf().ok()) status = abbruchMelden(err, pfad, r.lauf());
        // --vlm adds the lattice's own table, at the mesh and height asked for; the recommendation
        // is the evaluation's, the same with or without it.
        std::optional<Vergleich> vergleich;
        if (wahl.an) {
            vergleich = VergleichRechnen(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
            if (!vergleich->lauf.ergebnis) status = vergleichFehlt(err, pfad, utf8(vergleich->lauf.meldung));
        }
        const Wirbelgitterergebnis* gitter =
            vergleich && vergleich->lauf.ergebnis ? &*vergleich->lauf.ergebnis : nullptr;
        const std::optional<Beurteilung>& beurteilung = r.a.beurteilung;
        if (json) {
            QJsonObject o = alsJson(pfad, *l, r);
            if (beurteilung) {
                o.insert("Rumpf", rumpfAlsJson(*beurteilung));
                o.insert("Empfehlung", EmpfehlungAlsJson(beurteilung->empfehlung));
            }
            if (vergleich) {
                QJsonObject vlm = VergleichAlsJson(*vergleich, beurteilung && beurteilung->empfehlung.ohneProzentlage);
                if (beurteilung && beurteilung->empfehlung.NPWirbelgitter)
                    vlm.insert("NPRumpf", *beurteilung->empfehlung.NPWirbelgitter);
                o.insert("vlm", vlm);
                if (gitter && gitter->anteile)
                    o.insert("Auftriebsanteile",
                             QJsonArray{(*gitter->anteile)[0], (*gitter->anteile)[1], (*gitter->anteile)[2]});
            }
            out << jsonZeile(InEinheiten(o, AktuelleEinheit())) << '\n';
        } else {
            out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n'
                << Tr("Cli", "Modell: ") << Sichtbar(l->modell) << '\n';
            gitterDrucken(out, r.gitter, l->g.HLW.B > 0 ? l->g.LW.Form : Leitwerksform::Normal);
            if (!l->g.LW.Standard())
                out << utf8(Konfigurationszeile(l->g.LW, r.lauf(), '.', AktuelleEinheit())) << '\n';
            out << Tr("Cli", "Text1: ") << utf8(r.meldungen.Text1.value_or("")) << '\n'
                << Tr("Cli", "Text2: ") << utf8(r.meldungen.Text2.value_or("")) << '\n';
            if (r.lauf().ok() && r.lauf().ergebnis.zelle)
                out << utf8(ZellenText(r.lauf().ergebnis, gitter, '.', AktuelleEinheit())) << '\n';
            if (vergleich) VergleichDrucken(out, *vergleich, beurteilung && beurteilung->empfehlung.ohneProzentlage);
            if (beurteilung) out << utf8(EmpfehlungsText(beurteilung->empfehlung, '.', AktuelleEinheit())) << '\n';
            out << '\n';
        }
        out.flush();
    }
    return status;
}

}  // namespace

const Befehl Calc{
    "calc",
    {&Optionen::margin, &Optionen::json, &Optionen::vlm, &Optionen::hoehe, &Optionen::netz, &Optionen::einheiten},
    -1,
    calc};

}  // namespace cgplan::cli
