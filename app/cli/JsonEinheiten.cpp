/*
 * Converts a result object from the record's millimetres and grams into inch units. masse maps
 * each measuring key to the quantity it measures. objektInZoll walks an object key by key, and
 * wertInZoll recurses into objects and arrays, converting a number only when its key has an entry.
 * An array carries its key's measure down to its elements, while a nested object looks up its own
 * keys afresh.
 */
#include "app/cli/JsonEinheiten.h"

#include <QJsonArray>

#include <map>

namespace cgplan::cli {

namespace {

// The keys that measure something, by what they measure and the record's unit for it. The same
// key means the same quantity wherever it stands ("NP" in mm in the recommendation, the
// fuselage's share, the lattice and the tail sizing alike).
enum class Mass { MM, MM2, DM2, G, GJeDM2, MMJeG };

// Built once, on the first call. A key missing here passes through unconverted, so a new measuring
// key must be added here to be converted.
const std::map<QString, Mass>& masse() {
    static const std::map<QString, Mass> m = [] {
        std::map<QString, Mass> k;
        for (const char* name : {"B",        "t",
                                 "x",        "s",
                                 "be",       "te",
                                 "xe",       "RNP",
                                 "RNPGes",   "R",
                                 "RSP",      "RSP1",
                                 "RSP2",     "dx",
                                 "dz",       "Bezugstiefe",
                                 "BezugVK",  "NPFlaechenmittel",
                                 "Hoehe",    "dNP",
                                 "dNPGW",    "NP",
                                 "Spanne",   "NPWing",
                                 "z",        "NPRumpf",
                                 "CG",       "Verschiebung",
                                 "RH",       "lR",
                                 "Dmax",     "NA",
                                 "Erstflug", "Rumpfverschiebung"})
            k[QString::fromLatin1(name)] = Mass::MM;
        k[QStringLiteral("F")] = Mass::MM2;
        for (const char* name : {"FHwirk", "FVwirk", "FHLW"}) k[QString::fromLatin1(name)] = Mass::DM2;
        for (const char* name : {"Gew", "Ballast"}) k[QString::fromLatin1(name)] = Mass::G;
        k[QStringLiteral("GzuF")] = Mass::GJeDM2;
        k[QStringLiteral("Empfindlichkeit")] = Mass::MMJeG;
        return k;
    }();
    return m;
}

double umrechnen(double wert, Mass mass) {
    const Einheit zoll = Einheit::Zoll;
    switch (mass) {
        case Mass::MM: return InEinheit(wert, Groesse::Laenge, zoll);
        case Mass::MM2: return InEinheit(wert, Groesse::Flaeche, zoll);
        // Converts dm² to mm² first: 1 dm² is 100 × 100 = 10000 mm².
        case Mass::DM2: return InEinheit(wert * 10000, Groesse::Flaeche, zoll);
        case Mass::G: return InEinheit(wert, Groesse::Gewicht, zoll);
        case Mass::GJeDM2: return InEinheit(wert, Groesse::Flaechenbelastung, zoll);
        // A length per weight: the converted length is divided by the size of one gram in the
        // target weight unit.
        case Mass::MMJeG: return InEinheit(wert, Groesse::Laenge, zoll) / InEinheit(1, Groesse::Gewicht, zoll);
    }
    // Reached only for a value outside the enum, and then the number stays as it is.
    return wert;
}

QJsonValue wertInZoll(const QJsonValue& wert, const Mass* mass);

QJsonObject objektInZoll(const QJsonObject& o) {
    QJsonObject neu;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const auto gefunden = masse().find(it.key());
        neu.insert(it.key(), wertInZoll(it.value(), gefunden == masse().end() ? nullptr : &gefunden->second));
    }
    return neu;
}

QJsonValue wertInZoll(const QJsonValue& wert, const Mass* mass) {
    if (wert.isObject()) return objektInZoll(wert.toObject());
    if (wert.isArray()) {
        QJsonArray neu;
        // Elements share the array's key, so each of "t"'s four stations is converted as a length.
        for (const QJsonValue& v : wert.toArray()) neu.append(wertInZoll(v, mass));
        return neu;
    }
    // Strings, booleans, nulls and numbers under unmeasured keys stay as they are.
    if (wert.isDouble() && mass) return umrechnen(wert.toDouble(), *mass);
    return wert;
}

}  // namespace

QJsonObject InEinheiten(const QJsonObject& o, Einheit einheit) {
    // Millimetres need no conversion and get no "Einheiten" key. Any other unit goes through the
    // inch conversion and is labelled with its abbreviation.
    if (einheit == Einheit::Millimeter) return o;
    QJsonObject neu = objektInZoll(o);
    neu.insert(QStringLiteral("Einheiten"), QString::fromLatin1(EinheitKuerzel(einheit)));
    return neu;
}

}  // namespace cgplan::cli
