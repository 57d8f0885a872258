#pragma once
// Files from strangers that once gave a confident wrong number, each with the reason it is now
// refused for: read by cgplan-cli and loaded by the window from the same table.

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace cgplan::pruefung {

struct Fremdgeometrie {
    const char* name;  ///< the file's name; ".json" only for cgplan-cli
    QByteArray bytes;
    const char* grund;  ///< what the refusal says
};

inline QByteArray beispielBytes(const char* name) {
    QFile f(QStringLiteral(CGPLAN_EXAMPLES "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray ersetzt(const char* beispiel, const QByteArray& alt, const QByteArray& neu) {
    QByteArray bytes = beispielBytes(beispiel);
    if (!bytes.contains(alt)) return {};  // the table's row would test nothing
    return bytes.replace(alt, neu);
}

/// A glider's ".json" as `cgplan-cli convert` writes it, with its weight as `gewicht` and
/// `ZweiterFluegel` added to its geometry.
inline QByteArray jsonMit(const QByteArray& ZweiterFluegel, const QByteArray& gewicht = "\"Gew\": 1500") {
    return "{\"model\": \"x\", \"geometry\": {\"TF\": {\"Typ\": 1, \"B\": 2000, \"t\": [250, 180, 0, 0], \"x\": "
           "[0, 40, 0, 0], \"s\": [0, 0, 1000, 1000]}, \"HLW\": {\"Typ\": 1, \"B\": 600, \"t\": [150, 120, 0, 0], "
           "\"x\": [0, 20, 0, 0], \"s\": [0, 0, 300, 0]}, \"RH\": 650, " +
           gewicht + ZweiterFluegel + "}}";
}

inline std::vector<Fremdgeometrie> Fremdgeometrien() {
    // "1100" of the span straddling the 64 KiB a geometry file may have.
    QByteArray lang = beispielBytes("MUE28.GEO");
    lang.replace("Spannweite , 2000", "Spannweite , 1100");
    lang.insert(lang.indexOf("Spannweite"), QByteArray(65536 - 14 - lang.indexOf("Spannweite"), ' '));
    return {
        {"anfuehrung.GEO", ersetzt("V-Leitwerk.GEO", "Vordere Rumpfl\xe4nge, 300", "Vordere Rumpfl\xe4nge, \"300"),
         "Zeile 16: Anführungszeichen nicht geschlossen"},
        {"anfuehrung-spaeter.GEO",
         ersetzt("Doppeldecker.GEO", "Vordere Rumpfl\xe4nge, 300 \r\nRumpfl\xe4nge, 1000 ",
                 "Vordere Rumpfl\xe4nge, \"300 \r\nRumpfl\xe4nge, 1000\""),
         "Zeile 16: Anführungszeichen nicht geschlossen"},
        {"nach-anfuehrung.GEO", ersetzt("Tandem.GEO", "Rumpfl\xe4nge, 1100 ", "Rumpfl\xe4nge, \"1100\" mm"),
         "Zeile 17: Text nach dem schließenden Anführungszeichen"},
        {"doppeldecker-negativ.GEO", ersetzt("Doppeldecker.GEO", "Fl\xfcgel 2, 0 , 1100", "Fl\xfcgel 2, 0 , -1100"),
         "Flügel 2: Spannweite negativ"},
        {"tandem-negativ.GEO", ersetzt("Tandem.GEO", "Fl\xfcgel 2, 1 , 1500", "Fl\xfcgel 2, 1 , -1500"),
         "Flügel 2: Spannweite negativ"},
        {"lang.GEO", lang, "Datei größer als 64 KiB: keine Geometriedatei"},
        {"doppelt.json", jsonMit("", "\"Gew\": 1500, \"Gew\": 15000"), "Feld geometry.Gew steht mehr als einmal"},
        {"ohne-spannweite.json",
         jsonMit(", \"ZweiterFluegel\": {\"Anordnung\": \"Doppeldecker\", \"Typ\": 0, \"t\": [200, 200, 0, 0], "
                 "\"x\": [0, 0, 0, 0], \"s\": [0, 0, 0, 0], \"dx\": 0, \"dz\": -250}"),
         "ZweiterFluegel braucht B"},
        {"nur-anordnung.json", jsonMit(", \"ZweiterFluegel\": {\"Anordnung\": \"Doppeldecker\"}"),
         "ZweiterFluegel braucht Typ"},
        {"negativ.json",
         jsonMit(", \"ZweiterFluegel\": {\"Anordnung\": \"Tandem\", \"Typ\": 0, \"B\": -1500, \"t\": [200, 200, 0, 0], "
                 "\"x\": [0, 0, 0, 0], \"s\": [0, 0, 0, 0], \"dx\": 700, \"dz\": 0}"),
         "Flügel 2: Spannweite negativ"},
    };
}

}  // namespace cgplan::pruefung
