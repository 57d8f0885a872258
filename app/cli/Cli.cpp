#include "app/cli/Cli.h"

#include "adapter/Bildexport.h"
#include "adapter/Dateien.h"
#include "adapter/Seitendatei.h"
#include "adapter/Werkstattblatt.h"
#include "app/cli/GeoJson.h"
#include "app/cli/Vergleich.h"
#include "calc/Berechnung.h"
#include "calc/Ergebnistexte.h"
#include "graphics/GrundrissZeichnen.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

namespace cgplan {

namespace {

constexpr int erfolg = 0;
constexpr int gestoppt = 1;
constexpr int fehlbedienung = 2;

const QString standardStabilitaetsmass = QString::fromUtf8(StartStabilitaetsmass);

int nichtLesbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << QStringLiteral("cgplan-cli: %1 kann nicht gelesen werden: %2").arg(pfad, grund) << '\n';
    return fehlbedienung;
}

int nichtSchreibbar(QTextStream& err, const QString& pfad, const QString& grund) {
    err << QStringLiteral("cgplan-cli: %1 kann nicht geschrieben werden: %2").arg(pfad, grund) << '\n';
    return fehlbedienung;
}

void abbruchMelden(QTextStream& err, const QString& pfad, Rechenfehler fehler) {
    err << QStringLiteral("cgplan-cli: %1: Rechnung abgebrochen: %2")
               .arg(pfad, QString::fromUtf8(FehlerText(fehler)).trimmed())
        << '\n';
}

void vergleichFehlt(QTextStream& err, const QString& pfad, const QString& meldung) {
    err << QStringLiteral("cgplan-cli: %1: Wirbelgitter: %2").arg(pfad, meldung) << '\n';
}

struct Geladen {
    Geometrie g;
    GeoKennung kennung;
    QString modell;
};

QString utf8(const std::string& s) { return QString::fromStdString(s); }

// Loads a ".GEO" file as the window's load command does on a freshly started window.
std::optional<Geladen> geoLaden(const QString& pfad, const QString& textStabopt, QString& fehler) {
    const std::optional<QByteArray> bytes = DateiLesen(pfad, static_cast<qint64>(GeoLeseGrenze), fehler);
    if (!bytes) return std::nullopt;
    Geladen l;
    GeoDekodieren(GeoItemsLesen(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))),
                  textStabopt.toStdString(), l.g, l.kennung);
    TypenAnwenden(l.g, l.kennung.LadeTypTF, l.kennung.LadeTypHLW);
    l.modell = utf8(l.kennung.Modell);
    return l;
}

bool istGeo(const QString& pfad) { return QFileInfo(pfad).suffix().compare("geo", Qt::CaseInsensitive) == 0; }
bool istJson(const QString& pfad) { return QFileInfo(pfad).suffix().compare("json", Qt::CaseInsensitive) == 0; }

std::optional<Geladen> jsonLaden(const QString& pfad, QString& fehler) {
    const std::optional<QByteArray> bytes = DateiLesen(pfad, 16 * 1024 * 1024, fehler);
    if (!bytes) return std::nullopt;
    QJsonParseError parseFehler;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &parseFehler);
    if (!doc.isObject()) {
        fehler = parseFehler.error != QJsonParseError::NoError ? parseFehler.errorString()
                                                               : QStringLiteral("kein JSON-Objekt");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() != "model" && it.key() != "geometry") {
            fehler = QStringLiteral("unbekanntes Feld ") + it.key();
            return std::nullopt;
        }
    }
    if (!o.value("model").isString() || !o.value("geometry").isObject()) {
        fehler = QStringLiteral("braucht \"model\" (Text) und \"geometry\" (Objekt)");
        return std::nullopt;
    }
    std::optional<Geometrie> g = GeometrieAusJson(o.value("geometry").toObject(), fehler);
    if (!g) return std::nullopt;
    Geladen l;
    l.g = *g;
    l.modell = o.value("model").toString();
    return l;
}

// The grid as the window lays it out: caption, wing, tail and whole-aircraft column, unit.
void gitterDrucken(QTextStream& out, const std::map<std::string, std::string>& texte) {
    QString kopf(38, ' ');
    for (const char* spalte : Gitterspalten) kopf += QString::fromUtf8(spalte).leftJustified(12);
    out << kopf.trimmed().prepend(QString(38, ' ')) << '\n';
    for (const Gitterzeile& zeile : Ergebnisgitter()) {
        out << QString::fromUtf8(zeile.titel).leftJustified(38);
        bool erste = true;
        for (const Ergebnisbox* box : zeile.spalten) {
            QString text = box ? utf8(texte.at(box->name)) : QString();
            if (box && erste && *zeile.zwischen) text += ' ' + QString::fromUtf8(zeile.zwischen);
            erste = erste && !box;
            out << text.leftJustified(12);
        }
        out << QString::fromUtf8(zeile.einheit) << '\n';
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
        {"file", pfad},
        {"model", l.modell},
        {"DateiTyp", l.kennung.DateiTyp},
        {"ok", r.lauf.ok()},
        {"Text1", utf8(r.meldungen.Text1.value_or(""))},
        {"Text2", utf8(r.meldungen.Text2.value_or(""))},
    };
    // A stopped calculation has no results: what it got to is half-done and may not be finite.
    if (!r.lauf.ok()) {
        o.insert("message", QString::fromUtf8(FehlerText(r.lauf.fehler)).trimmed());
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
        std::optional<Geladen> l = geoLaden(pfad, textStabopt, fehler);
        if (!l) {
            status = nichtLesbar(err, pfad, fehler);
            continue;
        }
        const Rechnung r = rechnen(*l, textStabopt);
        if (!r.lauf.ok()) {
            abbruchMelden(err, pfad, r.lauf.fehler);
            status = std::max(status, gestoppt);
        }
        std::optional<Vergleich> vergleich;
        if (wahl.an) {
            vergleich = VergleichRechnen(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
            if (!vergleich->lauf.ergebnis) {
                vergleichFehlt(err, pfad, utf8(vergleich->lauf.meldung));
                status = std::max(status, gestoppt);
            }
        }
        if (json) {
            QJsonObject o = alsJson(pfad, *l, r);
            if (vergleich) o.insert("vlm", VergleichAlsJson(*vergleich));
            out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        } else {
            out << QStringLiteral("Datei: ") << pfad << '\n' << QStringLiteral("Modell: ") << l->modell << '\n';
            gitterDrucken(out, r.gitter);
            out << QStringLiteral("Text1: ") << utf8(r.meldungen.Text1.value_or("")) << '\n'
                << QStringLiteral("Text2: ") << utf8(r.meldungen.Text2.value_or("")) << '\n';
            if (vergleich) VergleichDrucken(out, *vergleich);
            out << '\n';
        }
        out.flush();
    }
    return status;
}

}  // namespace

std::optional<Zeichnung> ZeichnungWieImFenster(const QString& pfad, const QString& textStabopt, bool gesamt,
                                               bool ersatz, QString& fehler, const Vergleichswahl& wahl) {
    std::optional<Geladen> l = geoLaden(pfad, textStabopt, fehler);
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
            NeutralpunktMarkeZeichnen(v.lauf.ergebnis->NP, l->g.NA, z.bild, lage);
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
    if (!BildExportieren(z->bild, aus, fehler)) return nichtSchreibbar(err, aus, fehler);
    int status = erfolg;
    if (!z->lauf.ok()) {
        abbruchMelden(err, ein, z->lauf.fehler);
        status = gestoppt;
    }
    if (!z->vergleichsmeldung.isEmpty()) {
        vergleichFehlt(err, ein, z->vergleichsmeldung);
        status = gestoppt;
    }
    return status;
}

// What a workshop drawing or plan needs: the file loaded and calculated, the vortex-lattice
// neutral point where asked. A calculation that stops leaves nothing to draw.
std::optional<Werkstattdaten> werkstatt(const QString& ein, const QString& textStabopt, const Vergleichswahl& wahl,
                                        QTextStream& err, int& status) {
    QString fehler;
    std::optional<Geladen> l = geoLaden(ein, textStabopt, fehler);
    if (!l) {
        status = nichtLesbar(err, ein, fehler);
        return std::nullopt;
    }
    const Geometrie geladen = l->g;
    const Rechnung r = rechnen(*l, textStabopt);
    if (!r.lauf.ok()) {
        abbruchMelden(err, ein, r.lauf.fehler);
        status = gestoppt;
        return std::nullopt;
    }
    std::optional<double> NP;
    if (wahl.an) {
        const Vergleich v = VergleichRechnen(geladen, l->kennung.LadeTypTF, l->kennung.LadeTypHLW, textStabopt, wahl);
        if (!v.lauf.ergebnis) {
            vergleichFehlt(err, ein, utf8(v.lauf.meldung));
            status = gestoppt;
            return std::nullopt;
        }
        NP = v.lauf.ergebnis->NP;
    }
    return WerkstattDaten(l->g, r.lauf, l->modell, ein, NP);
}

int zeichnen(const QString& ein, const QString& aus, const QString& textStabopt, int dpi, const Vergleichswahl& wahl,
             QTextStream& err) {
    const QString endung = QFileInfo(aus).suffix().toLower();
    if (endung != "dxf" && !SeitenEndung(endung))
        return nichtSchreibbar(err, aus, QStringLiteral("nur .pdf, .svg, .png und .dxf sind möglich"));
    int status = erfolg;
    const std::optional<Werkstattdaten> d = werkstatt(ein, textStabopt, wahl, err, status);
    if (!d) return status;
    QString fehler;
    if (!WerkstattExportieren(d->zeichnung, d->titel, aus, dpi, fehler)) return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

int plan(const QString& ein, const QString& aus, const QString& textStabopt, const QString& papierName,
         double ueberlappung, const Vergleichswahl& wahl, QTextStream& err) {
    const std::optional<QPageSize> papier = Papier(papierName);
    if (!papier) {
        err << QStringLiteral("cgplan-cli: --paper kennt A4, A3 und Letter, nicht \"%1\"").arg(papierName) << '\n';
        return fehlbedienung;
    }
    if (QFileInfo(aus).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        return nichtSchreibbar(err, aus, QStringLiteral("ein Bauplan wird als .pdf geschrieben"));
    int status = erfolg;
    const std::optional<Werkstattdaten> d = werkstatt(ein, textStabopt, wahl, err, status);
    if (!d) return status;
    QString fehler;
    if (!BauplanSchreiben(d->zeichnung, d->titel, *papier, ueberlappung, aus, fehler))
        return nichtSchreibbar(err, aus, fehler);
    return erfolg;
}

int convert(const QString& ein, const QString& aus, QTextStream& err) {
    if ((!istGeo(ein) && !istJson(ein)) || (!istGeo(aus) && !istJson(aus))) {
        err << QStringLiteral("cgplan-cli: convert kennt nur .GEO und .json") << '\n';
        return fehlbedienung;
    }
    QString fehler;
    std::optional<Geladen> l = istGeo(ein) ? geoLaden(ein, standardStabilitaetsmass, fehler) : jsonLaden(ein, fehler);
    if (!l) return nichtLesbar(err, ein, fehler);
    QByteArray inhalt;
    if (istGeo(aus)) {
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

}  // namespace

int cliAusfuehren(const QStringList& argumente, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("cgplan-cli: Neutralpunkt und Schwerpunkt von Flugmodellen aus .GEO-Dateien\n\n"
                       "  calc [--margin PCT] [--json] [--vlm [--tail-height MM] [--mesh coarse|default|fine]]\n"
                       "       DATEI.GEO...                          rechnen wie \"Weiter mit Berechnung\",\n"
                       "                                             mit --vlm zusätzlich mit dem Wirbelgitter\n"
                       "  convert EIN AUS                            .GEO und .json ineinander umwandeln\n"
                       "  draw [--margin PCT] [--vlm ...] [--dpi DPI] DATEI.GEO AUS.pdf|.svg|.png|.dxf\n"
                       "                                             Werkstattzeichnung mit Schriftfeld, Legende und\n"
                       "                                             Maßstab; .dxf 1:1 in Layern\n"
                       "  draw --as-window [--overall] [--equivalent] DATEI.GEO AUS.svg|.png|.pdf\n"
                       "                                             genau das Bild des Fensters\n"
                       "  plan [--paper A4|A3|Letter] [--overlap MM] [--vlm ...] DATEI.GEO AUS.pdf\n"
                       "                                             Bauplan 1:1 auf Blättern mit Prüfmaß"));
    const QCommandLineOption hilfe({"h", "help"}, QStringLiteral("Diese Hilfe zeigen."));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("Die Version zeigen."));
    const QCommandLineOption margin("margin", QStringLiteral("Stabilitätsmaß in % (Vorgabe 8)."), "PCT",
                                    standardStabilitaetsmass);
    const QCommandLineOption json("json", QStringLiteral("Ein JSON-Objekt je Datei und Zeile ausgeben."));
    const QCommandLineOption gesamt("overall", QStringLiteral("Gesamtansicht statt Halbansicht."));
    const QCommandLineOption ersatz("equivalent", QStringLiteral("Ersatzgeometrie einzeichnen."));
    const QCommandLineOption vlm("vlm", QStringLiteral("Den Neutralpunkt zusätzlich mit dem Wirbelgitter rechnen."));
    const QCommandLineOption hoehe("tail-height", QStringLiteral("Höhe des Leitwerks über der Flügelebene in mm (0)."),
                                   "MM", "0");
    const QCommandLineOption netz("mesh", QStringLiteral("Wirbelgitter: coarse, default oder fine."), "NETZ",
                                  "default");
    const QCommandLineOption alsFenster("as-window", QStringLiteral("draw: genau das Bild des Fensters."));
    const QCommandLineOption dpi("dpi", QStringLiteral("draw: Auflösung des PNG (150)."), "DPI", "150");
    const QCommandLineOption papier("paper", QStringLiteral("plan: A4, A3 oder Letter (A4)."), "PAPIER", "A4");
    const QCommandLineOption ueberlappung("overlap", QStringLiteral("plan: Überlappung der Blätter in mm (10)."), "MM",
                                          "10");
    parser.addOptions(
        {hilfe, version, margin, json, gesamt, ersatz, vlm, hoehe, netz, alsFenster, dpi, papier, ueberlappung});
    parser.addPositionalArgument("befehl", QStringLiteral("calc, convert oder draw"));

    if (!parser.parse(argumente)) {
        err << QStringLiteral("cgplan-cli: ") << parser.errorText() << '\n';
        return fehlbedienung;
    }
    if (parser.isSet(hilfe)) {
        out << parser.helpText();
        return erfolg;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("cgplan-cli " CGPLAN_VERSION) << '\n';
        return erfolg;
    }
    QStringList rest = parser.positionalArguments();
    const QString befehl = rest.isEmpty() ? QString() : rest.takeFirst();
    bool zahl = false;
    const double stabilitaetsmass = parser.value(margin).trimmed().toDouble(&zahl);
    if (!zahl || !std::isfinite(stabilitaetsmass)) {
        err << QStringLiteral("cgplan-cli: --margin braucht eine Zahl mit Punkt, nicht \"%1\"")
                   .arg(parser.value(margin))
            << '\n';
        return fehlbedienung;
    }
    Vergleichswahl wahl;
    wahl.an = parser.isSet(vlm);
    wahl.z = parser.value(hoehe).trimmed().toDouble(&zahl);
    if (!zahl || !std::isfinite(wahl.z)) {
        err << QStringLiteral("cgplan-cli: --tail-height braucht eine Zahl mit Punkt, nicht \"%1\"")
                   .arg(parser.value(hoehe))
            << '\n';
        return fehlbedienung;
    }
    const QString netzName = parser.value(netz);
    if (netzName == "coarse")
        wahl.netz = Netz::Grob;
    else if (netzName == "fine")
        wahl.netz = Netz::Fein;
    else if (netzName != "default") {
        err << QStringLiteral("cgplan-cli: --mesh kennt coarse, default und fine, nicht \"%1\"").arg(netzName) << '\n';
        return fehlbedienung;
    }
    if (!wahl.an && (parser.isSet(hoehe) || parser.isSet(netz))) {
        err << QStringLiteral("cgplan-cli: --tail-height und --mesh gehören zu --vlm") << '\n';
        return fehlbedienung;
    }
    const int aufloesung = parser.value(dpi).toInt(&zahl);
    if (!zahl) {
        err << QStringLiteral("cgplan-cli: --dpi braucht eine ganze Zahl") << '\n';
        return fehlbedienung;
    }
    const double ueberlappt = parser.value(ueberlappung).toDouble(&zahl);
    if (!zahl || !(ueberlappt >= 0 && ueberlappt <= 50)) {
        err << QStringLiteral("cgplan-cli: --overlap braucht 0 bis 50 mm") << '\n';
        return fehlbedienung;
    }
    const bool fensterOptionen = parser.isSet(gesamt) || parser.isSet(ersatz);
    const bool zeichenOptionen = fensterOptionen || parser.isSet(alsFenster) || parser.isSet(dpi);
    const bool planOptionen = parser.isSet(papier) || parser.isSet(ueberlappung);
    if (befehl == "calc" && !rest.isEmpty() && !zeichenOptionen && !planOptionen)
        return calc(rest, parser.value(margin).trimmed(), parser.isSet(json), wahl, out, err);
    if (befehl == "convert" && rest.size() == 2 && !parser.isSet(json) && !parser.isSet(margin) && !zeichenOptionen &&
        !planOptionen && !wahl.an)
        return convert(rest[0], rest[1], err);
    // The window's own picture with --as-window; otherwise the sheet that explains itself.
    if (befehl == "draw" && rest.size() == 2 && !parser.isSet(json) && !planOptionen && parser.isSet(alsFenster) &&
        !parser.isSet(dpi))
        return draw(rest[0], rest[1], parser.value(margin).trimmed(), parser.isSet(gesamt), parser.isSet(ersatz), wahl,
                    err);
    if (befehl == "draw" && rest.size() == 2 && !parser.isSet(json) && !planOptionen && !parser.isSet(alsFenster) &&
        !fensterOptionen)
        return zeichnen(rest[0], rest[1], parser.value(margin).trimmed(), aufloesung, wahl, err);
    if (befehl == "plan" && rest.size() == 2 && !parser.isSet(json) && !zeichenOptionen)
        return plan(rest[0], rest[1], parser.value(margin).trimmed(), parser.value(papier), ueberlappt, wahl, err);
    err << QStringLiteral("cgplan-cli: Aufruf: cgplan-cli calc|convert|draw|plan ... (--help zeigt mehr)") << '\n';
    return fehlbedienung;
}

}  // namespace cgplan
