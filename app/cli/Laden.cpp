/*
 * Loads a model file into a Geladen, from either the JSON form or the .geo form. ModellLaden reads
 * the bytes under a size limit. It takes the JSON path when the name ends in .json or the first
 * non-blank character is '{', and otherwise decodes .geo items. The JSON path checks syntax,
 * duplicate keys and the top-level shape before GeometrieAusJson reads the geometry, then fills
 * the identification from the geometry. The .geo path always applies the surface types to the
 * geometry; the JSON path does so only with wieImFenster.
 */
#include "app/cli/Laden.h"

#include "adapter/Dateien.h"
#include "adapter/Sprache.h"
#include "app/cli/GeoJson.h"
#include "model/Typen.h"
#include "model/Zahl.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <vector>

namespace cgplan {

namespace {

// A ".json" model is a few kilobytes; this leaves room for any name and more.
constexpr qint64 jsonLeseGrenze = 16 * 1024 * 1024;

// What the JSON reader found wrong, in the program's language.
QString jsonFehler(const QJsonParseError& f) {
    // The default text, used for any error code not listed below.
    const char* text = QT_TRANSLATE_NOOP("Cli", "ungültiger Inhalt");
    switch (f.error) {
        case QJsonParseError::NoError: text = QT_TRANSLATE_NOOP("Cli", "kein JSON-Objekt"); break;
        case QJsonParseError::UnterminatedObject: text = QT_TRANSLATE_NOOP("Cli", "Objekt nicht abgeschlossen"); break;
        case QJsonParseError::MissingNameSeparator: text = QT_TRANSLATE_NOOP("Cli", "Doppelpunkt fehlt"); break;
        case QJsonParseError::UnterminatedArray: text = QT_TRANSLATE_NOOP("Cli", "Liste nicht abgeschlossen"); break;
        case QJsonParseError::MissingValueSeparator: text = QT_TRANSLATE_NOOP("Cli", "Komma fehlt"); break;
        case QJsonParseError::IllegalValue: text = QT_TRANSLATE_NOOP("Cli", "ungültiger Wert"); break;
        case QJsonParseError::TerminationByNumber: text = QT_TRANSLATE_NOOP("Cli", "Zahl am Ende"); break;
        case QJsonParseError::IllegalNumber: text = QT_TRANSLATE_NOOP("Cli", "ungültige Zahl"); break;
        case QJsonParseError::IllegalEscapeSequence: text = QT_TRANSLATE_NOOP("Cli", "ungültige Escape-Folge"); break;
        case QJsonParseError::IllegalUTF8String: text = QT_TRANSLATE_NOOP("Cli", "ungültiges UTF-8"); break;
        case QJsonParseError::UnterminatedString: text = QT_TRANSLATE_NOOP("Cli", "Text nicht abgeschlossen"); break;
        case QJsonParseError::MissingObject: text = QT_TRANSLATE_NOOP("Cli", "Objekt erwartet"); break;
        case QJsonParseError::DeepNesting: text = QT_TRANSLATE_NOOP("Cli", "zu tief verschachtelt"); break;
        case QJsonParseError::DocumentTooLarge: text = QT_TRANSLATE_NOOP("Cli", "zu groß"); break;
        case QJsonParseError::GarbageAtEnd: text = QT_TRANSLATE_NOOP("Cli", "weitere Zeichen nach dem Ende"); break;
    }
    // NoError means the text parsed but is not an object, for example a top-level array, so there
    // is no position to report.
    if (f.error == QJsonParseError::NoError) return QString::fromUtf8(text);
    // The marked text is translated here, and offset is the reader's character position.
    return Tr("Cli", "JSON-Fehler bei Zeichen %1: %2").arg(f.offset).arg(Tr("Cli", text));
}

// The first key that stands twice in one object of a valid JSON document, with its path
// ("geometry.Gew"): the JSON reader keeps the last one without a word, as a person who typed the
// weight twice would not expect.
std::optional<QString> doppelterSchluessel(const QByteArray& bytes) {
    // One entry per open object or list. schluesselKommt is true where the next string in an
    // object is a key rather than a value.
    struct Ebene {
        bool objekt;
        bool schluesselKommt;
        QString name;  // the key this object or list is the value of
        QSet<QString> schluessel;
    };
    std::vector<Ebene> ebenen;
    QString letzterSchluessel;
    // Runs only on a document the reader has already accepted, so this plain byte scan can assume
    // well-formed JSON.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            qsizetype ende = i + 1;
            while (ende < bytes.size() && bytes[ende] != '"') ende += bytes[ende] == '\\' ? 2 : 1;
            if (!ebenen.empty() && ebenen.back().objekt && ebenen.back().schluesselKommt) {
                // Escapes decoded as the JSON reader decodes them: "G\u0065w" is "Gew".
                const QString name =
                    QJsonDocument::fromJson("[" + bytes.mid(i, ende - i + 1) + "]").array().first().toString();
                QString pfad;
                for (const Ebene& e : ebenen)
                    if (!e.name.isEmpty()) pfad += e.name + '.';
                // Example: {"geometry":{"Gew":1,"Gew":2}} pushes a level named geometry and
                // records Gew. The comma re-arms schluesselKommt, and the second Gew returns
                // "geometry.Gew".
                if (ebenen.back().schluessel.contains(name)) return pfad + name;
                ebenen.back().schluessel.insert(name);
                // A string after the colon is then a value and is not checked.
                ebenen.back().schluesselKommt = false;
                letzterSchluessel = name;
            }
            i = ende;
        } else if (c == '{' || c == '[') {
            const bool inObjekt = !ebenen.empty() && ebenen.back().objekt;
            // A nested container takes the last key as its name only inside an object, so levels
            // inside lists add nothing to the path.
            ebenen.push_back({c == '{', c == '{', inObjekt ? letzterSchluessel : QString(), {}});
        } else if (c == '}' || c == ']') {
            if (!ebenen.empty()) ebenen.pop_back();
        } else if (c == ',' && !ebenen.empty() && ebenen.back().objekt) {
            // A comma in an object means the next string is a key again.
            ebenen.back().schluesselKommt = true;
        }
    }
    return std::nullopt;
}

// The order of checks matters: the duplicate scan needs a valid document, and the top-level check
// ensures that only "model" and "geometry" are present before GeometrieAusJson runs.
std::optional<Geladen> jsonLesen(const QByteArray& bytes, QString& fehler) {
    QJsonParseError parseFehler;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseFehler);
    if (!doc.isObject()) {
        fehler = jsonFehler(parseFehler);
        return std::nullopt;
    }
    if (const std::optional<QString> doppelt = doppelterSchluessel(bytes)) {
        fehler = Tr("Cli", "Feld %1 steht mehr als einmal in der Datei").arg(*doppelt);
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() != "model" && it.key() != "geometry") {
            fehler = Tr("Cli", "unbekanntes Feld %1").arg(it.key());
            return std::nullopt;
        }
    }
    // Both keys are required with the right kind of value, and either one missing gives the same
    // message.
    if (!o.value("model").isString() || !o.value("geometry").isObject()) {
        fehler = Tr("Cli", "braucht \"model\" (Text) und \"geometry\" (Objekt)");
        return std::nullopt;
    }
    std::optional<Geometrie> g = GeometrieAusJson(o.value("geometry").toObject(), fehler);
    if (!g) return std::nullopt;
    Geladen l;
    l.g = *g;
    l.modell = o.value("model").toString();
    l.kennung.Modell = l.modell.toStdString();
    // The identification is filled from the geometry itself, with the load types taken from the
    // surfaces as read.
    l.kennung.DateiTyp = DateiTypFuer(l.g);
    l.kennung.LadeTypTF = l.g.TF.Typ;
    l.kennung.LadeTypHLW = l.g.HLW.Typ;
    return l;
}

// True only when the first non-whitespace byte is '{'; empty or all-blank input gives false.
bool beginntMitKlammer(const QByteArray& bytes) {
    for (char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '{';
    return false;
}

}  // namespace

bool IstJsonName(const QString& pfad) { return QFileInfo(pfad).suffix().compare("json", Qt::CaseInsensitive) == 0; }

bool IstGeoName(const QString& pfad) { return QFileInfo(pfad).suffix().compare("geo", Qt::CaseInsensitive) == 0; }

// Returns nothing, with the reason in fehler, when reading, the size check or the content fails.
std::optional<Geladen> ModellLaden(const QString& pfad, const QString& textStabopt, bool wieImFenster,
                                   QString& fehler) {
    // A byte more than either limit: a longer file is refused, not cut.
    std::optional<QByteArray> bytes =
        DateiLesen(pfad, IstJsonName(pfad) ? jsonLeseGrenze + 1 : static_cast<qint64>(GeoLeseGrenze) + 1, fehler);
    if (!bytes) return std::nullopt;
    std::optional<Geladen> l;
    if (IstJsonName(pfad) || beginntMitKlammer(*bytes)) {
        // A file with another name that starts with '{' is read again under the JSON limit,
        // because the first read used the .geo limit.
        if (!IstJsonName(pfad) && !(bytes = DateiLesen(pfad, jsonLeseGrenze + 1, fehler))) return std::nullopt;
        // A file of exactly 16 MiB passes; one of 16 MiB plus one byte is refused.
        if (bytes->size() > jsonLeseGrenze) {
            //: MiB: mebibyte, 1024 × 1024 bytes.
            fehler = Tr("Cli", "Datei größer als 16 MiB: keine Geometriedatei");
            return std::nullopt;
        }
        l = jsonLesen(*bytes, fehler);
        if (!l) return std::nullopt;
        // Only as the window loads: the types are laid out, and Stabopt is taken from the given
        // text instead of the file's value.
        if (wieImFenster) {
            TypenAnwenden(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW);
            l->g.Stabopt = ZahlAusText(textStabopt.toStdString());
        }
        return l;
    }
    // Otherwise the bytes are treated as .geo items, and KeineGeometrie gives a reason when they
    // hold no geometry.
    const Werte werte = GeoItemsLesen(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (const std::optional<std::string> keine = KeineGeometrie(werte)) {
        fehler = QString::fromStdString(*keine);
        return std::nullopt;
    }
    l.emplace();
    // Here the static-margin text always goes into decoding, while the JSON path uses it only with
    // wieImFenster.
    GeoDekodieren(werte, textStabopt.toStdString(), l->g, l->kennung);
    // Loading lays out both panels, which puts the kinks the types do not use onto the tip.
    TypenAnwenden(l->g, l->kennung.LadeTypTF, l->kennung.LadeTypHLW);
    l->modell = QString::fromStdString(l->kennung.Modell);
    return l;
}

}  // namespace cgplan
