/*
 * Turns a Geometrie into a JSON object and back. The writers copy each field under its own name,
 * with surfaces as nested objects and stations as four-element arrays, and add the optional parts
 * only when they are set. Reading goes through Leser, whose methods each check one value's kind
 * and range and store it in the target. On failure a Leser method puts the reason into the
 * caller's fehler through scheitern and returns false, so every caller passes false straight up
 * and stops at the first bad key. Keys absent from the file keep the values of a
 * default-constructed record.
 */
#include "app/cli/GeoJson.h"

#include "adapter/Sprache.h"
#include "model/Anordnung.h"
#include "model/Leitwerksform.h"
#include "model/Uebersetzung.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace cgplan {

namespace {

// Four stations in record order, which is the same layout feld reads back.
QJsonArray stationen(const float (&werte)[4]) { return QJsonArray{werte[0], werte[1], werte[2], werte[3]}; }

// Writes the derived values (F, be, te, xe, RNP, la, ca) beside the given ones, and grundriss
// accepts each of these keys on reading.
QJsonObject grundrissAlsJson(const Grundriss& f) {
    return QJsonObject{
        {"B", f.B},     {"F", f.F},   {"t", stationen(f.t)}, {"be", f.be},
        {"te", f.te},   {"xe", f.xe}, {"x", stationen(f.x)}, {"s", stationen(f.s)},
        {"RNP", f.RNP}, {"la", f.la}, {"ca", f.ca},          {"Typ", Trapeze(f.Typ)},
    };
}

// Holds a reference to the caller's error text, so it must not outlive it. Only the first failure
// is left there, because every caller stops on false.
class Leser {
public:
    explicit Leser(QString& fehler) : fehler_(fehler) {}

    // Reads a number into a float and refuses any magnitude above the largest float, so the cast
    // cannot overflow: 1e39 is refused, 3e38 passes.
    bool einfach(const QJsonValue& wert, const QString& name, float& ziel) {
        double d = 0;
        if (!zahl(wert, name, d)) return false;
        if (std::fabs(d) > std::numeric_limits<float>::max()) return scheitern(Tr("Cli", "%1 ist zu groß").arg(name));
        ziel = static_cast<float>(d);
        return true;
    }

    // Only JSON numbers pass, so a quoted "5" is refused rather than converted.
    bool zahl(const QJsonValue& wert, const QString& name, double& ziel) {
        if (!wert.isDouble()) return scheitern(Tr("Cli", "%1 ist keine Zahl").arg(name));
        ziel = wert.toDouble();
        return true;
    }

    // A position within a kilometre, as the calculation takes it.
    bool lage(const QJsonValue& wert, const QString& name, double& ziel) {
        // Written as a negated <= so that a value that compares as unordered fails too. The bounds
        // ±HoeheHoechstens themselves are accepted.
        if (!zahl(wert, name, ziel)) return false;
        if (!(std::fabs(ziel) <= HoeheHoechstens))
            return scheitern(
                Tr("Cli", "%1 liegt nicht zwischen -%2 und %2 mm").arg(name).arg(HoeheHoechstens, 0, 'f', 0));
        return true;
    }

    bool feld(const QJsonValue& wert, const QString& name, float (&ziel)[4]) {
        // Needs exactly four elements. Each is read as a float and named like "t[2]" in the
        // message, so the first bad element is the one reported.
        if (!wert.isArray() || wert.toArray().size() != 4)
            return scheitern(Tr("Cli", "%1 braucht vier Zahlen").arg(name));
        const QJsonArray a = wert.toArray();
        for (int i = 0; i < 4; ++i)
            if (!einfach(a[i], QStringLiteral("%1[%2]").arg(name).arg(i), ziel[i])) return false;
        return true;
    }

    // Only the keys present are written into f, so a surface given in part keeps its other fields.
    // hoechsterTyp bounds the type: 3 for the wing and the second wing, 2 for the tail.
    bool grundriss(const QJsonValue& wert, const QString& name, int hoechsterTyp, Grundriss& f) {
        if (!wert.isObject()) return scheitern(Tr("Cli", "%1 ist kein Objekt").arg(name));
        const QJsonObject o = wert.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString k = it.key();
            const QString voll = name + '.' + k;
            bool gut = true;
            if (k == "B")
                gut = einfach(*it, voll, f.B);
            else if (k == "F")
                gut = einfach(*it, voll, f.F);
            else if (k == "be")
                gut = einfach(*it, voll, f.be);
            else if (k == "te")
                gut = einfach(*it, voll, f.te);
            else if (k == "xe")
                gut = einfach(*it, voll, f.xe);
            else if (k == "RNP")
                gut = einfach(*it, voll, f.RNP);
            else if (k == "la")
                gut = einfach(*it, voll, f.la);
            else if (k == "ca")
                gut = einfach(*it, voll, f.ca);
            else if (k == "t")
                gut = feld(*it, voll, f.t);
            else if (k == "x")
                gut = feld(*it, voll, f.x);
            else if (k == "s")
                gut = feld(*it, voll, f.s);
            else if (k == "Typ") {
                // Typ must be a whole number from 0 to hoechsterTyp: 2.5 is refused, and so is 3
                // for the tail, where hoechsterTyp is 2.
                double typ = 0;
                gut = zahl(*it, voll, typ);
                if (gut && (typ != std::floor(typ) || typ < 0 || typ > hoechsterTyp))
                    gut = scheitern(Tr("Cli", "%1 muss 0 bis %2 sein").arg(voll).arg(hoechsterTyp));
                f.Typ = static_cast<Trapeztyp>(typ);
            } else {
                // Any other key is an error, so a misspelled field is reported instead of being
                // ignored.
                gut = scheitern(Tr("Cli", "unbekanntes Feld %1").arg(voll));
            }
            if (!gut) return false;
        }
        return true;
    }

    bool leitwerk(const QJsonValue& wert, Leitwerk& lw) {
        if (!wert.isObject()) return scheitern(Tr("Cli", "Leitwerk ist kein Objekt"));
        const QJsonObject o = wert.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString k = it.key();
            const QString voll = QStringLiteral("Leitwerk.") + k;
            bool gut = true;
            if (k == "Form") {
                // The value must be a string naming a form that LeitwerksformAus knows; anything
                // else is refused.
                const auto form = LeitwerksformAus(it->toString().toStdString());
                if (!it->isString() || !form)
                    gut = scheitern(Tr("Cli", "%1 muss \"Normal\", \"V\" oder \"Ente\" sein").arg(voll));
                else
                    lw.Form = *form;
            } else if (k == "Winkel")
                gut = zahl(*it, voll, lw.Winkel);
            else if (k == "Hoehe")
                gut = lage(*it, voll, lw.Hoehe);
            else
                gut = scheitern(Tr("Cli", "unbekanntes Feld %1").arg(voll));
            if (!gut) return false;
        }
        return true;
    }

    // A biplane's or tandem's second wing: its arrangement and place, the rest as a wing's record.
    // Every key is needed: a wing without its span would be calculated as none.
    bool zweiterFluegel(const QJsonValue& wert, Zweitfluegel& z) {
        const QString name = QStringLiteral("ZweiterFluegel");
        if (!wert.isObject()) return scheitern(Tr("Cli", "%1 ist kein Objekt").arg(name));
        QJsonObject grundriss = wert.toObject();
        // All eight keys are checked before anything is read, so a missing one is reported by
        // name.
        for (const char* k : {"Anordnung", "Typ", "B", "t", "x", "s", "dx", "dz"})
            if (!grundriss.contains(QLatin1String(k)))
                return scheitern(Tr("Cli", "%1 braucht %2").arg(name, QLatin1String(k)));
        // Anordnung, dx and dz are taken out of the copy because grundriss would refuse them as
        // unknown fields; what remains is read as a planform.
        for (const char* k : {"Anordnung", "dx", "dz"}) {
            const QJsonValue v = grundriss.take(QLatin1String(k));
            const QString voll = name + '.' + QLatin1String(k);
            // Only "Anordnung" starts with 'A'. For the others the second letter picks the field:
            // "dx" goes to z.dx, "dz" to z.dz.
            if (*k == 'A') {
                const auto art = AnordnungAus(v.toString().toStdString());
                if (!v.isString() || !art)
                    return scheitern(Tr("Cli", "%1 muss \"Doppeldecker\" oder \"Tandem\" sein").arg(voll));
                z.Art = *art;
            } else if (!lage(v, voll, k[1] == 'x' ? z.dx : z.dz)) {
                return false;
            }
        }
        // The remaining keys are read as a planform with wing types 0 to 3.
        if (!this->grundriss(grundriss, name, 3, z.G)) return false;
        // A negative span is refused; a span of zero passes this check.
        if (z.G.B < 0)
            return scheitern(QString::fromStdString(
                Einsetzen(Ue("Meldungen", "%1: Spannweite negativ"), {Ue("Meldungen", "Flügel 2")})));
        return true;
    }

    // Records the reason and returns false, so callers can write return scheitern(...) in one
    // step.
    bool scheitern(const QString& grund) {
        fehler_ = grund;
        return false;
    }

private:
    QString& fehler_;
};

}  // namespace

// Form is written as its name string, the kind of value leitwerk expects on reading.
QJsonObject LeitwerkAlsJson(const Leitwerk& lw) {
    return QJsonObject{{"Form", LeitwerksformName(lw.Form)}, {"Winkel", lw.Winkel}, {"Hoehe", lw.Hoehe}};
}

// Writes exactly the eight keys zweiterFluegel requires, so the object reads back; the derived
// planform values are left out.
QJsonObject ZweiterFluegelAlsJson(const Zweitfluegel& z) {
    return QJsonObject{{"Anordnung", AnordnungName(z.Art)},
                       {"Typ", Trapeze(z.G.Typ)},
                       {"B", z.G.B},
                       {"t", stationen(z.G.t)},
                       {"x", stationen(z.G.x)},
                       {"s", stationen(z.G.s)},
                       {"dx", z.dx},
                       {"dz", z.dz}};
}

QJsonObject GeometrieAlsJson(const Geometrie& g) {
    QJsonObject o{
        {"TF", grundrissAlsJson(g.TF)},
        {"HLW", grundrissAlsJson(g.HLW)},
        {"lR", g.lR},
        {"Dmax", g.Dmax},
        {"NA", g.NA},
        {"Gew", g.Gew},
        {"RH", g.RH},
        {"Stabopt", g.Stabopt},
    };
    // A plain tail in the wing's plane is what a file without the object means.
    if (!g.LW.Standard()) o.insert("Leitwerk", LeitwerkAlsJson(g.LW));
    // The optional parts are written only when set, so reading the object back leaves them unset
    // as well.
    if (g.Rumpfhoehe) o.insert("Rumpfhoehe", *g.Rumpfhoehe);
    if (g.ZweiterFluegel) o.insert("ZweiterFluegel", ZweiterFluegelAlsJson(*g.ZweiterFluegel));
    return o;
}

// Starts from a default Geometrie and reads the keys one at a time. The first failing key ends the
// read, returning nothing with its reason in fehler.
std::optional<Geometrie> GeometrieAusJson(const QJsonObject& objekt, QString& fehler) {
    Geometrie g;
    Leser leser(fehler);
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        const QString k = it.key();
        bool gut = true;
        if (k == "TF")
            gut = leser.grundriss(*it, k, 3, g.TF);
        else if (k == "HLW")
            gut = leser.grundriss(*it, k, 2, g.HLW);
        else if (k == "lR")
            gut = leser.zahl(*it, k, g.lR);
        else if (k == "Dmax")
            gut = leser.zahl(*it, k, g.Dmax);
        else if (k == "NA")
            gut = leser.zahl(*it, k, g.NA);
        else if (k == "Gew")
            gut = leser.zahl(*it, k, g.Gew);
        else if (k == "RH")
            gut = leser.lage(*it, k, g.RH);
        else if (k == "Stabopt")
            gut = leser.zahl(*it, k, g.Stabopt);
        else if (k == "Leitwerk")
            gut = leser.leitwerk(*it, g.LW);
        else if (k == "Rumpfhoehe") {
            // Rumpfhoehe must lie between 0 and HoeheHoechstens: lage checks the magnitude, and
            // the next step checks the sign.
            double hoehe = 0;
            gut = leser.lage(*it, k, hoehe);
            if (gut && hoehe < 0) gut = leser.scheitern(Tr("Cli", "%1 ist negativ").arg(k));
            g.Rumpfhoehe = hoehe;
        } else if (k == "ZweiterFluegel") {
            Zweitfluegel z;
            gut = leser.zweiterFluegel(*it, z);
            g.ZweiterFluegel = z;
        } else
            gut = leser.scheitern(Tr("Cli", "unbekanntes Feld %1").arg(k));
        if (!gut) return std::nullopt;
    }
    return g;
}

// Holds only the type and the values the calculation derives, without the given planform stations.
QJsonObject FlaecheAlsJson(const Grundriss& f) {
    return QJsonObject{
        {"Typ", Trapeze(f.Typ)}, {"F", f.F}, {"be", f.be}, {"te", f.te}, {"xe", f.xe}, {"la", f.la}, {"ca", f.ca},
        {"RNP", f.RNP}};
}

}  // namespace cgplan
