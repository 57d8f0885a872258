// cgplan-cli convert: a model from ".GEO" to ".json" and back, each written only where it reads
// back as itself.
#include "adapter/Dateien.h"
#include "adapter/Sprache.h"
#include "app/cli/Befehl.h"
#include "app/cli/GeoJson.h"
#include "app/cli/befehle/Befehle.h"
#include "model/GeoDatei.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace cgplan::cli {

namespace {

// Checks both endings and refuses writing onto the input. It then loads the input without the
// window's adjustments and writes it in the format the output name asks for.
int ausfuehren(const Aufruf& a) {
    const QString &ein = a.dateien[0], &aus = a.dateien[1];
    // Any pairing of .GEO and .json passes, the same format on both sides included.
    if (!((IstGeoName(ein) || IstJsonName(ein)) && (IstGeoName(aus) || IstJsonName(aus))))
        return falscherAufruf(a.err, Tr("Cli", "convert kennt nur .GEO und .json"));
    if (EingabeIstAusgabe(a)) return fehlbedienung;
    QString fehler;
    // The window-style changes are off, so the record is written as the file holds it; the margin
    // is only the start value.
    std::optional<Geladen> l = ModellLaden(ein, QString::fromUtf8(StartStabilitaetsmass), false, fehler);
    if (!l) return nichtLesbar(a.err, ein, fehler);
    QByteArray inhalt;
    if (IstGeoName(aus)) {
        const GeoText text = GeoSchreiben(l->g, l->modell.toStdString());
        // When GeoSchreiben reports an error, the command stops before any file is written.
        if (text.fehler) return nichtSchreibbar(a.err, aus, utf8(*text.fehler));
        inhalt = QByteArray::fromStdString(text.bytes);
    } else {
        // The JSON form holds the model name and the geometry, written indented.
        inhalt = QJsonDocument(QJsonObject{{"model", l->modell}, {"geometry", GeometrieAlsJson(l->g)}})
                     .toJson(QJsonDocument::Indented);
    }
    // The write's own error text goes into the message.
    if (!DateiSchreiben(aus, inhalt, fehler)) return nichtSchreibbar(a.err, aus, fehler);
    return erfolg;
}

}  // namespace

const Befehl Convert{"convert", {}, 2, ausfuehren};

}  // namespace cgplan::cli
