#include "app/cli/Cli.h"

#include "adapter/Bildexport.h"
#include "adapter/Dateien.h"
#include "adapter/Druckbar.h"
#include "adapter/Seitendatei.h"
#include "adapter/Sprache.h"
#include "adapter/Werkstattblatt.h"
#include "app/cli/GeoJson.h"
#include "app/cli/Laden.h"
#include "app/cli/Vergleich.h"
#include "calc/Auswiegebericht.h"
#include "calc/Berechnung.h"
#include "calc/Ergebnistexte.h"
#include "calc/Leitwerksauslegung.h"
#include "calc/Schraenkung.h"
#include "graphics/GrundrissZeichnen.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "model/Zahl.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace cgplan {

namespace {

constexpr int erfolg = 0;
constexpr int fehlgeschlagen = 1;  // a file could not be used or written, a calculation stopped
constexpr int fehlbedienung = 2;   // the call itself is wrong

const QString standardStabilitaetsmass = QString::fromUtf8(StartStabilitaetsmass);

// Lengths beyond a kilometre are no model; margins beyond a chord's length are no margin.
constexpr double hoechsteHoehe = 1e6;
constexpr double hoechstesStabilitaetsmass = 100;

int nichtLesbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << Tr("Cli", "cgplan-cli: %1 kann nicht gelesen werden: %2").arg(Sichtbar(pfad), grund) << '\n';
    return fehlgeschlagen;
}

int nichtSchreibbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << Tr("Cli", "cgplan-cli: %1 kann nicht geschrieben werden: %2").arg(Sichtbar(pfad), grund) << '\n';
    return fehlgeschlagen;
}

int falscherAufruf(QTextStream& err, const QString& text) {
    err << QStringLiteral("cgplan-cli: ") << text << '\n';
    return fehlbedienung;
}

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

QString utf8(const std::string& s) { return QString::fromStdString(s); }

// One JSON line, with every mark that changes the writing direction and every C1 control as
// a JSON escape ("\u202e"): the same value, but nothing that reverses a terminal's text.
QString jsonZeile(const QJsonObject& o) {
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

// The grid as the window lays it out: caption, wing, tail and whole-aircraft column, unit; the
// second surface named as its configuration has it.
void gitterDrucken(QTextStream& out, const std::map<std::string, std::string>& texte, Leitwerksform form) {
    QString kopf(38, ' ');
    for (const char* spalte : {Gitterspalten[0], FlaechenwoerterFuer(form).spalte, Gitterspalten[2]})
        kopf += Tr("Ergebnisse", spalte).leftJustified(12);
    out << kopf.trimmed().prepend(QString(38, ' ')) << '\n';
    for (const Gitterzeile& zeile : Ergebnisgitter()) {
        out << Tr("Ergebnisse", Zeilentitel(zeile, form)).leftJustified(38);
        bool erste = true;
        for (const Ergebnisbox* box : zeile.spalten) {
            QString text = box ? utf8(texte.at(box->name)) : QString();
            if (box && erste && *zeile.zwischen) text += ' ' + Tr("Ergebnisse", zeile.zwischen);
            erste = erste && !box;
            out << text.leftJustified(12);
        }
        out << Tr("Ergebnisse", zeile.einheit) << '\n';
    }
}

struct Rechnung {
    Rechenlauf lauf;
    Meldungen meldungen;
    std::map<std::string, std::string> gitter;  // empty boxes after a stop, as after loading
};

Rechnung rechnen(Geladen& l, const QString& textStabopt) {
    Rechnung r;
    r.lauf = Berechnung(l.g, textStabopt.toStdString(), l.kennung.LadeTypTF, l.kennung.LadeTypHLW);
    r.meldungen = MeldungenFuer(r.lauf, '.');
    for (const Ergebnisbox* box : Ergebnisboxen()) r.gitter[box->name] = "";
    if (r.lauf.ok())
        for (const auto& [name, text] : ErgebnisTexte(l.g, r.lauf.ergebnis, '.')) r.gitter[name] = text;
    return r;
}

QJsonObject alsJson(const QString& pfad, const Geladen& l, const Rechnung& r) {
    QJsonObject o{
        {"file", Sichtbar(pfad)},
        {"model", l.modell},
        {"DateiTyp", l.kennung.DateiTyp},
        {"ok", r.lauf.ok()},
        {"Text1", utf8(r.meldungen.Text1.value_or(""))},
        {"Text2", utf8(r.meldungen.Text2.value_or(""))},
    };
    // A stopped calculation has no results: what it got to is half-done and may not be finite.
    if (!r.lauf.ok()) {
        // What stopped it, as the first message line says it, in the language of the output.
        o.insert("message", utf8(FehlerText(r.lauf)).trimmed());
        return o;
    }
    const Ergebnis& e = r.lauf.ergebnis;
    QJsonObject gitterObjekt;
    for (const auto& [name, text] : r.gitter) gitterObjekt.insert(utf8(name), utf8(text));
    const std::pair<const char*, QJsonValue> werte[] = {
        {"wing", FlaecheAlsJson(l.g.TF)},
        {"tail", FlaecheAlsJson(l.g.HLW)},
        {"caGes", e.caGes},
        {"RNPGes", e.RNPGes},
        {"RNPP", e.RNPP},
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
    return o;
}

int calc(const QStringList& dateien, const QString& textStabopt, bool json, const Vergleichswahl& wahl,
         QTextStream& out, QTextStream& err) {
    int status = erfolg;
    for (const QString& pfad : dateien) {
        QString fehler;
        std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
        if (!l) {
            status = nichtLesbar(err, pfad, fehler);
            // In a batch every file has its line, the ones that could not be read too.
            if (json)
                out << jsonZeile(QJsonObject{{"file", Sichtbar(pfad)}, {"ok", false}, {"message", fehler}}) << '\n';
            continue;
        }
        const Rechnung r = rechnen(*l, textStabopt);
        if (!r.lauf.ok()) status = abbruchMelden(err, pfad, r.lauf);
        std::optional<Vergleich> vergleich;
        if (wahl.an) {
            vergleich = VergleichRechnen(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
            if (!vergleich->lauf.ergebnis) status = vergleichFehlt(err, pfad, utf8(vergleich->lauf.meldung));
        }
        if (json) {
            QJsonObject o = alsJson(pfad, *l, r);
            if (vergleich) o.insert("vlm", VergleichAlsJson(*vergleich));
            out << jsonZeile(o) << '\n';
        } else {
            out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n'
                << Tr("Cli", "Modell: ") << Sichtbar(l->modell) << '\n';
            gitterDrucken(out, r.gitter, l->g.HLW.B > 0 ? l->g.LW.Form : Leitwerksform::Normal);
            if (!l->g.LW.Standard()) out << utf8(Konfigurationszeile(l->g.LW, r.lauf, '.')) << '\n';
            out << Tr("Cli", "Text1: ") << utf8(r.meldungen.Text1.value_or("")) << '\n'
                << Tr("Cli", "Text2: ") << utf8(r.meldungen.Text2.value_or("")) << '\n';
            if (vergleich) VergleichDrucken(out, *vergleich);
            out << '\n';
        }
        out.flush();
    }
    return status;
}

// What `balance` is asked: the supports, the target and either a ballast station or a mass to move.
struct Auswiegewahl {
    std::vector<Auflage> auflagen;
    std::optional<double> ziel;      // mm; the CG for the margin when none
    std::optional<double> station;   // mm; the nose (-NA) when none
    std::optional<double> umsetzen;  // g of a mass to move instead of ballast
};

int balance(const QString& pfad, const QString& textStabopt, const Auswiegewahl& wahl, bool json, QTextStream& out,
            QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    if (!l) return nichtLesbar(err, pfad, fehler);
    const Rechnung r = rechnen(*l, textStabopt);
    if (!r.lauf.ok()) return abbruchMelden(err, pfad, r.lauf);
    const Ergebnis& e = r.lauf.ergebnis;
    const Auswiegeauftrag auftrag{wahl.auflagen, wahl.ziel.value_or(e.RSP), wahl.station.value_or(-l->g.NA),
                                  wahl.umsetzen};
    const Auswiegebericht b = AuswiegenBerichten(l->g, e, auftrag, '.');
    if (!b.waegung) return falscherAufruf(err, utf8(b.grund));
    if (json) {
        QJsonObject o{{"file", Sichtbar(pfad)}, {"model", l->modell},
                      {"ok", b.ok()},           {"CG", b.waegung->xCG},
                      {"CGP", b.CGP},           {"Stab", b.stab},
                      {"RSP", auftrag.ziel},    {"Gew", b.gew},
                      {"GzuF", b.GzuF},         {"Empfindlichkeit", b.waegung->empfindlichkeit}};
        if (wahl.umsetzen)
            o.insert("Verschiebung", b.verschiebung ? QJsonValue(*b.verschiebung) : QJsonValue());
        else
            o.insert("Ballast", b.ballast ? QJsonValue(*b.ballast) : QJsonValue());
        if (!b.ok()) o.insert("message", utf8(b.grund));
        out << jsonZeile(o) << '\n';
    } else {
        out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n' << Tr("Cli", "Modell: ") << Sichtbar(l->modell) << '\n';
        for (const std::string& zeile : b.zeilen) out << utf8(zeile) << '\n';
    }
    if (!b.ok()) {
        err << Tr("Cli", "cgplan-cli: %1: %2").arg(Sichtbar(pfad), utf8(b.grund)) << '\n';
        return fehlgeschlagen;
    }
    return erfolg;
}

int sizeTail(const QString& pfad, const QString& textStabopt, double xCG, Auslegung art, bool json, QTextStream& out,
             QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    if (!l) return nichtLesbar(err, pfad, fehler);
    // The types the window would calculate with.
    l->g.TF.Typ = l->kennung.LadeTypTF;
    l->g.HLW.Typ = l->kennung.LadeTypHLW;
    std::string grund;
    const std::optional<Leitwerksgroesse> r =
        LeitwerkAuslegen(l->g, xCG, ZahlAusText(textStabopt.toStdString()), art, grund);
    if (!r) {
        if (json)
            out << jsonZeile(
                       QJsonObject{{"file", Sichtbar(pfad)}, {"ok", false}, {"message", QString::fromStdString(grund)}})
                << '\n';
        err << Tr("Cli", "cgplan-cli: %1: %2").arg(Sichtbar(pfad), QString::fromStdString(grund).trimmed()) << '\n';
        return fehlgeschlagen;
    }
    if (json) {
        QJsonObject o{{"file", Sichtbar(pfad)}, {"model", l->modell}, {"ok", true},  {"VH", r->VH},
                      {"VHNeu", r->VHNeu},      {"FHLW", r->FHLW},    {"NP", r->NP}, {"Stab", r->stab}};
        o.insert(art == Auslegung::Flaeche ? QStringLiteral("Faktor") : QStringLiteral("RH"),
                 art == Auslegung::Flaeche ? r->faktor : r->RH);
        out << jsonZeile(o) << '\n';
        return erfolg;
    }
    out << Tr("Cli", "Datei: ") << Sichtbar(pfad) << '\n';
    for (const std::string& zeile : AuslegungsText(l->g, *r, art, xCG, '.')) out << utf8(zeile) << '\n';
    return erfolg;
}

int twist(const QString& pfad, const Schraenkungsvorgabe& v, bool json, QTextStream& out, QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(pfad, QString::number(v.stab), true, fehler);
    if (!l) return nichtLesbar(err, pfad, fehler);
    l->g.TF.Typ = l->kennung.LadeTypTF;
    std::string grund;
    const std::optional<Schraenkung> s = SchraenkungRechnen(l->g.TF, l->g.HLW.B > 0, v, grund);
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

}  // namespace

std::optional<Zeichnung> ZeichnungWieImFenster(const QString& pfad, const QString& textStabopt, bool gesamt,
                                               bool ersatz, QString& fehler, const Vergleichswahl& wahl) {
    std::optional<Geladen> l = ModellLaden(pfad, textStabopt, true, fehler);
    if (!l) return std::nullopt;
    GrundrissDaten planform = GrundrissAusSpalten(l->g, SpaltenNachLaden(l->g.TF, 4), SpaltenNachLaden(l->g.HLW, 3));
    planform.grafikAn = true;
    Zeichnung z;
    z.lauf = rechnen(*l, textStabopt).lauf;
    const std::int16_t modus = gesamt ? 2 : 1;
    Zeichenlage lage;
    GrundrissZeichnen(modus, planform, z.bild, lage);
    UeberlagerungDaten u = UeberlagerungAus(l->g, z.lauf.ok() ? z.lauf.ergebnis.RSP : 0.0, PiEinfach());
    u.grafikAn = true;
    u.ersatzAn = ersatz && z.lauf.ok();  // the switch is enabled by a successful calculation only
    RumpfErsatzZeichnen(modus, u, z.bild, lage);
    if (wahl.an) {
        const Vergleich v = VergleichRechnen(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
        if (v.lauf.ergebnis)
            NeutralpunktMarkeZeichnen(v.lauf.ergebnis->NP, u, z.bild, lage);
        else
            z.vergleichsmeldung = utf8(v.lauf.meldung);
    }
    return z;
}

namespace {

int draw(const QString& ein, const QString& aus, const QString& textStabopt, bool gesamt, bool ersatz,
         const Vergleichswahl& wahl, QTextStream& err) {
    QString fehler;
    const std::optional<Zeichnung> z = ZeichnungWieImFenster(ein, textStabopt, gesamt, ersatz, fehler, wahl);
    if (!z) return nichtLesbar(err, ein, fehler);
    // A picture of a calculation that stopped would pass for a result: nothing is written.
    if (!z->lauf.ok()) return abbruchMelden(err, ein, z->lauf);
    if (!z->vergleichsmeldung.isEmpty()) return vergleichFehlt(err, ein, z->vergleichsmeldung);
    if (!BildExportieren(z->bild, aus, fehler)) return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

// What a workshop drawing or plan needs: the file loaded and calculated, the vortex-lattice
// neutral point where asked. A calculation that stops leaves nothing to draw.
std::optional<Werkstattdaten> werkstatt(const QString& ein, const QString& textStabopt, const Vergleichswahl& wahl,
                                        QTextStream& err, int& status) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(ein, textStabopt, true, fehler);
    if (!l) {
        status = nichtLesbar(err, ein, fehler);
        return std::nullopt;
    }
    const Geometrie geladen = l->g;
    const Rechnung r = rechnen(*l, textStabopt);
    if (!r.lauf.ok()) {
        status = abbruchMelden(err, ein, r.lauf);
        return std::nullopt;
    }
    std::optional<double> NP;
    if (wahl.an) {
        const Vergleich v = VergleichRechnen(geladen, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
        if (!v.lauf.ergebnis) {
            status = vergleichFehlt(err, ein, utf8(v.lauf.meldung));
            return std::nullopt;
        }
        NP = v.lauf.ergebnis->NP;
    }
    return WerkstattDaten(l->g, r.lauf, l->modell, ein, NP);
}

int zeichnen(const QString& ein, const QString& aus, const QString& textStabopt, int dpi, const Vergleichswahl& wahl,
             QTextStream& err) {
    int status = erfolg;
    const std::optional<Werkstattdaten> d = werkstatt(ein, textStabopt, wahl, err, status);
    if (!d) return status;
    QString fehler;
    if (!WerkstattExportieren(d->zeichnung, d->titel, aus, dpi, fehler)) return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

int plan(const QString& ein, const QString& aus, const QString& textStabopt, const QPageSize& papier,
         double ueberlappung, const Vergleichswahl& wahl, QTextStream& err) {
    int status = erfolg;
    const std::optional<Werkstattdaten> d = werkstatt(ein, textStabopt, wahl, err, status);
    if (!d) return status;
    QString fehler;
    if (!BauplanSchreiben(d->zeichnung, d->titel, papier, ueberlappung, aus, fehler))
        return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

int convert(const QString& ein, const QString& aus, QTextStream& err) {
    QString fehler;
    std::optional<Geladen> l = ModellLaden(ein, standardStabilitaetsmass, false, fehler);
    if (!l) return nichtLesbar(err, ein, fehler);
    QByteArray inhalt;
    if (IstGeoName(aus)) {
        const GeoText text = GeoSchreiben(l->g, l->modell.toStdString());
        if (text.fehler) return nichtSchreibbar(err, aus, utf8(*text.fehler));
        inhalt = QByteArray::fromStdString(text.bytes);
    } else {
        inhalt = QJsonDocument(QJsonObject{{"model", l->modell}, {"geometry", GeometrieAlsJson(l->g)}})
                     .toJson(QJsonDocument::Indented);
    }
    if (!DateiSchreiben(aus, inhalt, fehler)) return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

// What went wrong while reading the options, in the program's words: the option as typed.
QString parserFehler(const QCommandLineParser& parser, const QStringList& argumente) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        QString wieGetippt = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        for (const QString& a : argumente)
            if (a.startsWith('-') && a.section('=', 0, 0).remove(QRegularExpression("^-+")) == name)
                wieGetippt = a.section('=', 0, 0);
        return Tr("Cli", "unbekannte Option %1").arg(Sichtbar(wieGetippt));
    }
    // The parser names the option between quotes: "Missing value after '--margin'."
    const QString text = parser.errorText();
    const QString option = Sichtbar(text.section('\'', 1, 1));
    if (text.startsWith(QStringLiteral("Missing value"))) return Tr("Cli", "%1 braucht einen Wert").arg(option);
    if (text.startsWith(QStringLiteral("Unexpected value"))) return Tr("Cli", "%1 nimmt keinen Wert").arg(option);
    return Tr("Cli", "ungültiger Aufruf (--help zeigt mehr)");
}

// A number as typed on the command line: read whole with the point, whatever the locale;
// "nan", "inf" and "12ab" are none.
std::optional<double> cliZahl(const QString& text) { return GetippteZahl(text.toStdString(), false); }

// A number option within its range.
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

// The help with the parser's own headings, which the toolkit writes in English, in the
// program's language.
QString hilfeText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const std::pair<const char*, const char*> koepfe[] = {
        {"Usage: ", QT_TRANSLATE_NOOP("Cli", "Aufruf: ")},
        {" [options]", QT_TRANSLATE_NOOP("Cli", " [Optionen]")},
        {"\nOptions:\n", QT_TRANSLATE_NOOP("Cli", "\nOptionen:\n")},
        {"\nArguments:\n", QT_TRANSLATE_NOOP("Cli", "\nArgumente:\n")},
    };
    for (const auto& [toolkit, deutsch] : koepfe) text.replace(QLatin1String(toolkit), Tr("Cli", deutsch));
    return text;
}

}  // namespace

int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    // "-x.pdf" is one unknown option, not five short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Tr("Cli",
           "cgplan-cli: Neutralpunkt und Schwerpunkt von Flugmodellen aus .GEO-Dateien\n\n"
           "  calc [--margin PCT] [--json] [--vlm [--tail-height MM] [--mesh coarse|default|fine]]\n"
           "       DATEI...                              rechnen wie \"Weiter mit Berechnung\",\n"
           "                                             mit --vlm zusätzlich mit dem Wirbelgitter\n"
           "  convert EIN AUS                            .GEO und .json ineinander umwandeln\n"
           "  draw [--margin PCT] [--vlm ...] [--dpi DPI] DATEI AUS.pdf|.svg|.png|.dxf\n"
           "                                             Werkstattzeichnung mit Schriftfeld, Legende und\n"
           "                                             Maßstab; .dxf 1:1 in Layern\n"
           "  draw --as-window [--overall] [--equivalent] [--vlm ...] DATEI AUS.svg|.png|.pdf\n"
           "                                             genau das Bild des Fensters\n"
           "  plan [--paper A4|A3|Letter] [--overlap MM] [--vlm ...] DATEI AUS.pdf\n"
           "                                             Bauplan 1:1 auf Blättern mit Prüfmaß\n"
           "  balance [--margin PCT] --support X:G --support X:G [--support X:G] [--target X]\n"
           "       [--ballast-at X | --move-mass G] [--json] DATEI\n"
           "                                             gewogener Schwerpunkt und Trimmblei\n"
           "  size-tail [--margin PCT] --cg X [--vary area|arm] [--json] DATEI\n"
           "                                             Leitwerksfläche oder Hebelarm für das\n"
           "                                             Stabilitätsmaß beim Schwerpunkt X\n"
           "  twist [--margin PCT] --cm0 WURZEL:SPITZE --alpha0 WURZEL:SPITZE --cl CA [--json] DATEI\n"
           "                                             Schränkung eines Nurflügels nach Panknin\n\n"
           "DATEI ist eine .GEO-Datei oder die .json-Form, die convert schreibt.\n"
           "Ende: 0 alles gerechnet und geschrieben, 1 eine Datei ließ sich nicht lesen oder\n"
           "schreiben oder eine Rechnung brach ab, 2 falscher Aufruf."));
    const QCommandLineOption hilfe({"h", "help"}, Tr("Cli", "Diese Hilfe zeigen."));
    const QCommandLineOption version({"v", "version"}, Tr("Cli", "Die Version zeigen."));
    const QCommandLineOption margin("margin", Tr("Cli", "Stabilitätsmaß in % (Vorgabe 8)."), "PCT",
                                    standardStabilitaetsmass);
    const QCommandLineOption json("json", Tr("Cli", "Ein JSON-Objekt je Datei und Zeile ausgeben."));
    const QCommandLineOption gesamt("overall", Tr("Cli", "Gesamtansicht statt Halbansicht."));
    const QCommandLineOption ersatz("equivalent", Tr("Cli", "Ersatzgeometrie einzeichnen."));
    const QCommandLineOption vlm("vlm", Tr("Cli", "Den Neutralpunkt zusätzlich mit dem Wirbelgitter rechnen."));
    const QCommandLineOption hoehe(
        "tail-height", Tr("Cli", "Höhe des Leitwerks über der Flügelebene in mm (Vorgabe: die des Modells)."), "MM");
    const QCommandLineOption netz("mesh", Tr("Cli", "Wirbelgitter: coarse, default oder fine."), Tr("Cli", "NETZ"),
                                  "default");
    const QCommandLineOption alsFenster("as-window", Tr("Cli", "draw: genau das Bild des Fensters."));
    const QCommandLineOption dpi("dpi", Tr("Cli", "draw: Auflösung des PNG (150)."), "DPI", "150");
    const QCommandLineOption papier("paper", Tr("Cli", "plan: A4, A3 oder Letter (A4)."), Tr("Cli", "PAPIER"), "A4");
    const QCommandLineOption ueberlappung("overlap", Tr("Cli", "plan: Überlappung der Blätter in mm (10)."), "MM",
                                          "10");
    const QCommandLineOption auflage("support", Tr("Cli", "balance: Auflage bei X mm mit G g (zwei- oder dreimal)."),
                                     "X:G");
    const QCommandLineOption ziel(
        "target", Tr("Cli", "balance: Ziel-Schwerpunkt in mm (Vorgabe: der für das Stabilitätsmaß)."), "X");
    const QCommandLineOption bleiBei("ballast-at", Tr("Cli", "balance: Trimmblei bei X mm (Vorgabe: die Rumpfspitze)."),
                                     "X");
    const QCommandLineOption schwerpunkt("cg", Tr("Cli", "size-tail: Schwerpunkt in mm."), "X");
    const QCommandLineOption variieren("vary", Tr("Cli", "size-tail: area (Leitwerksfläche) oder arm (Hebelarm)."),
                                       Tr("Cli", "WAS"), "area");
    const QCommandLineOption umsetzen("move-mass", Tr("Cli", "balance: G g (einen Akku) verschieben statt Blei."), "G");
    const QCommandLineOption cm0("cm0", Tr("Cli", "twist: Nullmomentenbeiwert Cm0 an Wurzel und Spitze."),
                                 Tr("Cli", "WURZEL:SPITZE"));
    const QCommandLineOption alpha0("alpha0", Tr("Cli", "twist: Nullauftriebswinkel an Wurzel und Spitze in Grad."),
                                    Tr("Cli", "WURZEL:SPITZE"));
    const QCommandLineOption ca("cl", Tr("Cli", "twist: Auftriebsbeiwert im Entwurfspunkt."), Tr("Cli", "CA"));
    // Read by main() before this, so that the help and every message speak it already.
    const QCommandLineOption sprache("lang", Tr("Cli", "Die Sprache der Ausgabe: de oder en."), "de|en");
    parser.addOptions({hilfe,    version,     margin,    json,   gesamt,       ersatz,  vlm,    hoehe,
                       netz,     alsFenster,  dpi,       papier, ueberlappung, auflage, ziel,   bleiBei,
                       umsetzen, schwerpunkt, variieren, cm0,    alpha0,       ca,      sprache});
    parser.addPositionalArgument(Tr("Cli", "befehl"), QStringLiteral("calc|convert|draw|plan|balance|size-tail|twist"));

    if (!parser.parse(argumente)) return falscherAufruf(err, parserFehler(parser, argumente));
    if (parser.isSet(sprache) && !SpracheAusKuerzel(parser.value(sprache)))
        return falscherAufruf(err,
                              Tr("Cli", "--lang kennt de und en, nicht \"%1\"").arg(Sichtbar(parser.value(sprache))));
    if (parser.isSet(hilfe)) {
        out << hilfeText(parser);
        return erfolg;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("cgplan-cli " CGPLAN_VERSION) << '\n';
        return erfolg;
    }
    QStringList rest = parser.positionalArguments();
    const QString befehl = rest.isEmpty() ? QString() : rest.takeFirst();
    const QStringList befehle = {"calc", "convert", "draw", "plan", "balance", "size-tail", "twist"};
    if (!befehle.contains(befehl))
        return falscherAufruf(err, befehl.isEmpty()
                                       ? Tr("Cli",
                                            "Aufruf: cgplan-cli calc|convert|draw|plan|balance|size-tail|twist ... "
                                            "(--help zeigt mehr)")
                                       : Tr("Cli", "unbekannter Befehl \"%1\"").arg(Sichtbar(befehl)));

    // Each option belongs to some commands; one given elsewhere is refused by name.
    const bool fenster = befehl == "draw" && parser.isSet(alsFenster);
    const struct {
        const QCommandLineOption& option;
        bool passt;
        const char* wohin;
    } zuordnung[] = {
        {margin, befehl != "convert", QT_TRANSLATE_NOOP("Cli", "calc, draw und plan")},
        {json, befehl == "calc" || befehl == "balance" || befehl == "size-tail" || befehl == "twist",
         QT_TRANSLATE_NOOP("Cli", "calc, balance, size-tail und twist")},
        {vlm, befehl == "calc" || befehl == "draw" || befehl == "plan",
         QT_TRANSLATE_NOOP("Cli", "calc, draw und plan")},
        {hoehe, parser.isSet(vlm), "--vlm"},
        {netz, parser.isSet(vlm), "--vlm"},
        {alsFenster, befehl == "draw", "draw"},
        {gesamt, fenster, "draw --as-window"},
        {ersatz, fenster, "draw --as-window"},
        {dpi, befehl == "draw" && !fenster, QT_TRANSLATE_NOOP("Cli", "draw ohne --as-window")},
        {papier, befehl == "plan", "plan"},
        {ueberlappung, befehl == "plan", "plan"},
        {auflage, befehl == "balance", "balance"},
        {ziel, befehl == "balance", "balance"},
        {bleiBei, befehl == "balance" && !parser.isSet(umsetzen), QT_TRANSLATE_NOOP("Cli", "balance ohne --move-mass")},
        {umsetzen, befehl == "balance", "balance"},
        {schwerpunkt, befehl == "size-tail", "size-tail"},
        {variieren, befehl == "size-tail", "size-tail"},
        {cm0, befehl == "twist", "twist"},
        {alpha0, befehl == "twist", "twist"},
        {ca, befehl == "twist", "twist"},
    };
    for (const auto& z : zuordnung)
        if (parser.isSet(z.option) && !z.passt)
            return falscherAufruf(
                err, Tr("Cli", "--%1 gehört zu %2").arg(z.option.names().constFirst(), Tr("Cli", z.wohin)));

    if (befehl == "calc" && rest.isEmpty()) return falscherAufruf(err, Tr("Cli", "calc braucht eine Datei"));
    const bool eineDatei = befehl == "balance" || befehl == "size-tail" || befehl == "twist";
    if (eineDatei && rest.size() != 1) return falscherAufruf(err, Tr("Cli", "%1 braucht genau eine Datei").arg(befehl));
    if (befehl != "calc" && !eineDatei && rest.size() != 2)
        return falscherAufruf(err, Tr("Cli", "%1 braucht genau zwei Dateien: EIN AUS").arg(befehl));
    const QString ein = befehl == "calc" ? QString() : rest[0], aus = rest.size() == 2 ? rest[1] : QString();

    const std::optional<double> stabilitaetsmass =
        zahlOption(parser, margin, -hoechstesStabilitaetsmass, hoechstesStabilitaetsmass, QStringLiteral(" %"), err);
    if (!stabilitaetsmass) return fehlbedienung;
    const QString textStabopt = parser.value(margin).trimmed();
    Vergleichswahl wahl;
    wahl.an = parser.isSet(vlm);
    if (parser.isSet(hoehe)) {
        wahl.z = zahlOption(parser, hoehe, -hoechsteHoehe, hoechsteHoehe, QStringLiteral(" mm"), err);
        if (!wahl.z) return fehlbedienung;
    }
    const QString netzName = parser.value(netz);
    if (netzName == "coarse")
        wahl.netz = Netz::Grob;
    else if (netzName == "fine")
        wahl.netz = Netz::Fein;
    else if (netzName != "default")
        return falscherAufruf(err,
                              Tr("Cli", "--mesh kennt coarse, default und fine, nicht \"%1\"").arg(Sichtbar(netzName)));

    if (befehl == "calc") return calc(rest, textStabopt, parser.isSet(json), wahl, out, err);
    if (befehl == "balance") {
        Auswiegewahl auswiegen;
        for (const QString& a : parser.values(auflage)) {
            const std::optional<double> x = cliZahl(a.section(':', 0, 0)), g = cliZahl(a.section(':', 1));
            if (!x || !g || a.count(':') != 1)
                return falscherAufruf(err,
                                      Tr("Cli", "--support braucht X:G in mm und g, nicht \"%1\"").arg(Sichtbar(a)));
            auswiegen.auflagen.push_back({*x, *g});
        }
        const std::tuple<const QCommandLineOption*, std::optional<double>*, double, double, QString> zahlen[] = {
            {&ziel, &auswiegen.ziel, -hoechsteHoehe, hoechsteHoehe, QStringLiteral(" mm")},
            {&bleiBei, &auswiegen.station, -hoechsteHoehe, hoechsteHoehe, QStringLiteral(" mm")},
            {&umsetzen, &auswiegen.umsetzen, 0.0, 1e6, QStringLiteral(" g")}};
        for (const auto& [option, wert, von, bis, einheit] : zahlen)
            if (parser.isSet(*option)) {
                *wert = zahlOption(parser, *option, von, bis, einheit, err);
                if (!*wert) return fehlbedienung;
            }
        return balance(ein, textStabopt, auswiegen, parser.isSet(json), out, err);
    }
    if (befehl == "size-tail") {
        if (!parser.isSet(schwerpunkt)) return falscherAufruf(err, Tr("Cli", "size-tail braucht --cg"));
        const std::optional<double> xCG =
            zahlOption(parser, schwerpunkt, -hoechsteHoehe, hoechsteHoehe, QStringLiteral(" mm"), err);
        if (!xCG) return fehlbedienung;
        const QString was = parser.value(variieren);
        if (was != "area" && was != "arm")
            return falscherAufruf(err, Tr("Cli", "--vary kennt area und arm, nicht \"%1\"").arg(Sichtbar(was)));
        return sizeTail(ein, textStabopt, *xCG, was == "area" ? Auslegung::Flaeche : Auslegung::Hebelarm,
                        parser.isSet(json), out, err);
    }

    if (befehl == "twist") {
        Schraenkungsvorgabe v;
        v.stab = *stabilitaetsmass;
        if (!(v.stab >= 0 && v.stab <= StabGrenze))
            return falscherAufruf(err, Tr("Cli", "twist braucht --margin von 0 bis %1 %, nicht \"%2\"")
                                           .arg(StabGrenze)
                                           .arg(Sichtbar(parser.value(margin))));
        const std::tuple<const QCommandLineOption*, double*, double*, double> paare[] = {
            {&cm0, &v.cm0Wurzel, &v.cm0Spitze, CmGrenze}, {&alpha0, &v.alpha0Wurzel, &v.alpha0Spitze, Alpha0Grenze}};
        for (const auto& [option, wurzel, spitze, grenze] : paare) {
            const QString name = option->names().constFirst();
            if (!parser.isSet(*option)) return falscherAufruf(err, Tr("Cli", "twist braucht --%1").arg(name));
            const QString a = parser.value(*option);
            const std::optional<double> w = cliZahl(a.section(':', 0, 0)), sp = cliZahl(a.section(':', 1));
            if (!w || !sp || a.count(':') != 1 || std::fabs(*w) > grenze || std::fabs(*sp) > grenze)
                return falscherAufruf(err, Tr("Cli",
                                              "--%1 braucht WURZEL:SPITZE, Zahlen mit Punkt von -%2 bis "
                                              "%2, nicht \"%3\"")
                                               .arg(name)
                                               .arg(grenze)
                                               .arg(Sichtbar(a)));
            *wurzel = *w;
            *spitze = *sp;
        }
        if (!parser.isSet(ca)) return falscherAufruf(err, Tr("Cli", "twist braucht --cl"));
        const std::optional<double> auftrieb = cliZahl(parser.value(ca));
        if (!auftrieb || !(*auftrieb > 0 && *auftrieb <= CAGrenze))
            return falscherAufruf(err, Tr("Cli", "--cl braucht eine Zahl mit Punkt über 0 bis %1, nicht \"%2\"")
                                           .arg(CAGrenze)
                                           .arg(Sichtbar(parser.value(ca))));
        v.CA = *auftrieb;
        return twist(ein, v, parser.isSet(json), out, err);
    }

    // What the output's ending allows, before anything is read.
    const QString endung = QFileInfo(aus).suffix().toLower();
    QString endungen;
    if (befehl == "convert" && !((IstGeoName(ein) || IstJsonName(ein)) && (IstGeoName(aus) || IstJsonName(aus))))
        return falscherAufruf(err, Tr("Cli", "convert kennt nur .GEO und .json"));
    if (befehl == "draw" && fenster && !SeitenEndung(endung)) endungen = Tr("Cli", ".pdf, .svg und .png");
    if (befehl == "draw" && !fenster && endung != "dxf" && !SeitenEndung(endung))
        endungen = Tr("Cli", ".pdf, .svg, .png und .dxf");
    if (befehl == "plan" && endung != "pdf") endungen = Tr("Cli", ".pdf");
    if (!endungen.isEmpty())
        return falscherAufruf(err, Tr("Cli", "%1 schreibt nur %2, nicht \"%3\"").arg(befehl, endungen, Sichtbar(aus)));
    if (parser.isSet(dpi) && endung != "png") return falscherAufruf(err, Tr("Cli", "--dpi gilt nur für .png"));
    bool ganz = false;
    const int aufloesung = parser.value(dpi).toInt(&ganz);
    if (!ganz || aufloesung < 10 || aufloesung > 1200)
        return falscherAufruf(err, Tr("Cli", "--dpi braucht eine ganze Zahl von 10 bis 1200"));
    // Writing onto what is being read would leave neither.
    if (DieselbeDatei(ein, aus))
        return falscherAufruf(err, Tr("Cli", "%1 ist dieselbe Datei wie %2").arg(Sichtbar(aus), Sichtbar(ein)));

    if (befehl == "convert") return convert(ein, aus, err);
    if (fenster) return draw(ein, aus, textStabopt, parser.isSet(gesamt), parser.isSet(ersatz), wahl, err);
    if (befehl == "draw") return zeichnen(ein, aus, textStabopt, aufloesung, wahl, err);
    const std::optional<QPageSize> seite = Papier(parser.value(papier));
    if (!seite)
        return falscherAufruf(
            err, Tr("Cli", "--paper kennt A4, A3 und Letter, nicht \"%1\"").arg(Sichtbar(parser.value(papier))));
    const std::optional<double> ueberlappt = zahlOption(parser, ueberlappung, 0, 50, QStringLiteral(" mm"), err);
    if (!ueberlappt) return fehlbedienung;
    return plan(ein, aus, textStabopt, *seite, *ueberlappt, wahl, err);
}

}  // namespace cgplan
