// cgplan-cli size-tail: the tail area or arm that gives the static margin at a CG; worded as
// the sizing dialog words it.
#include "adapter/Druckbar.h"
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/JsonEinheiten.h"
#include "app/cli/befehle/Befehle.h"
#include "calc/Empfehlung.h"
#include "calc/Leitwerksauslegung.h"
#include "model/Zahl.h"

namespace cgplan::cli {

namespace {

// Reports the recommendation for the model as loaded, then sizes the tail with the types the
// window would calculate with. The result goes out as one JSON line or as the sizing text. When no
// size is found, the reason goes into the JSON line and to err, and the status is fehlgeschlagen.
int sizeTail(const QString& pfad, const QString& textStabopt, double xCG, Auslegung art, bool json, QTextStream& out,
             QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    if (!l) return nichtLesbar(err, pfad, fehler);
    // The CG to fly as it stands, beside the sizing: the same as every other command says.
    Geladen wieGeladen = *l;
    const Rechnung jetzt = rechnen(wieGeladen, textStabopt);
    const Empfehlung* emp = jetzt.a.empfehlung();
    // The types the window would calculate with.
    l->g.TF.Typ = l->kennung.LadeTypTF;
    l->g.HLW.Typ = l->kennung.LadeTypHLW;
    std::string grund;
    // The margin text becomes a number; grund receives the reason when no size can be found.
    const std::optional<Leitwerksgroesse> r =
        LeitwerkAuslegen(l->g, xCG, ZahlAusText(textStabopt.toStdString()), art, grund, '.', AktuelleEinheit());
    // The header and the earlier recommendation are printed before the sizing result is known, so
    // a failed sizing still shows them.
    if (!json) {
        out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n';
        if (emp) out << Tr("Cli", "Vor der Änderung: ") << utf8(EmpfehlungsText(*emp, '.', AktuelleEinheit())) << '\n';
    }
    if (!r) {
        if (json)
            out << jsonZeile(InEinheiten(
                       QJsonObject{{"file", Sichtbar(pfad)}, {"ok", false}, {"message", QString::fromStdString(grund)}},
                       AktuelleEinheit()))
                << '\n';
        err << Tr("Cli", "cgplan-cli: %1: %2").arg(Sichtbar(pfad), QString::fromStdString(grund).trimmed()) << '\n';
        return fehlgeschlagen;
    }
    if (json) {
        QJsonObject o{{"file", Sichtbar(pfad)}, {"model", l->modell}, {"ok", true},  {"VH", r->VH},
                      {"VHNeu", r->VHNeu},      {"FHLW", r->FHLW},    {"NP", r->NP}, {"Stab", r->stab}};
        // Area sizing reports the scale factor under Faktor, arm sizing the new arm under RH.
        o.insert(art == Auslegung::Flaeche ? QStringLiteral("Faktor") : QStringLiteral("RH"),
                 art == Auslegung::Flaeche ? r->faktor : r->RH);
        if (emp) o.insert("Empfehlung", EmpfehlungAlsJson(*emp));
        out << jsonZeile(InEinheiten(o, AktuelleEinheit())) << '\n';
        return erfolg;
    }
    for (const std::string& zeile : AuslegungsText(l->g, *r, art, xCG, '.', AktuelleEinheit()))
        out << utf8(zeile) << '\n';
    return erfolg;
}

int ausfuehren(const Aufruf& a) {
    // --cg is required and must lie within plus or minus hoechsteLaenge.
    if (!a.parser.isSet(a.o.schwerpunkt)) return falscherAufruf(a.err, Tr("Cli", "size-tail braucht --cg"));
    const std::optional<double> xCG =
        massOption(a.parser, a.o.schwerpunkt, Groesse::Laenge, -hoechsteLaenge, hoechsteLaenge, a.err);
    if (!xCG) return fehlbedienung;
    const QString was = a.parser.value(a.o.variieren);
    // --vary must be exactly "area" or "arm"; any other spelling is refused.
    if (was != "area" && was != "arm")
        return falscherAufruf(a.err, Tr("Cli", "--vary kennt area und arm, nicht \"%1\"").arg(Sichtbar(was)));
    return sizeTail(a.dateien[0], a.textStabopt, *xCG, was == "area" ? Auslegung::Flaeche : Auslegung::Hebelarm,
                    a.parser.isSet(a.o.json), a.out, a.err);
}

}  // namespace

// One file per call; --vlm is not among this command's options.
const Befehl SizeTail{
    "size-tail",
    {&Optionen::margin, &Optionen::json, &Optionen::schwerpunkt, &Optionen::variieren, &Optionen::einheiten},
    1,
    ausfuehren};

}  // namespace cgplan::cli
