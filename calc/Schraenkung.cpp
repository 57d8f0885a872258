/*
 * Checks the inputs of Panknin's washout formula, refuses every case it does not hold for, and
 * evaluates it. SchraenkungRechnen rejects, in this order, a model with a tail, a second wing,
 * values outside their ranges, an impossible planform, one without area and too little sweep; each
 * refusal returns nothing and leaves its reason in `grund`. It then reduces the planform to one
 * trapezoid through TrapezkennwerteVon before applying the formula. SchraenkungsText formats a
 * successful result.
 */
#include "calc/Schraenkung.h"

#include "calc/Grundrisspruefung.h"
#include "calc/Trapezkennwerte.h"
#include "model/Anordnung.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <cmath>
#include <numbers>

namespace cgplan {

std::optional<std::string> SchraenkungsvorgabeFalsch(const Schraenkungsvorgabe& v) {
    const struct {
        double wert, von, bis;
        bool vonOffen;
        const char* name;
    } bereiche[] = {
        {v.cm0Wurzel, -CmGrenze, CmGrenze, false, QT_TRANSLATE_NOOP("Meldungen", "Cm0 an der Wurzel")},
        {v.cm0Spitze, -CmGrenze, CmGrenze, false, QT_TRANSLATE_NOOP("Meldungen", "Cm0 an der Spitze")},
        {v.alpha0Wurzel, -Alpha0Grenze, Alpha0Grenze, false, QT_TRANSLATE_NOOP("Meldungen", "α0 an der Wurzel (°)")},
        {v.alpha0Spitze, -Alpha0Grenze, Alpha0Grenze, false, QT_TRANSLATE_NOOP("Meldungen", "α0 an der Spitze (°)")},
        {v.CA, 0, CAGrenze, true, QT_TRANSLATE_NOOP("Meldungen", "Auftriebsbeiwert CA")},
        {v.stab, 0, StabGrenze, false, QT_TRANSLATE_NOOP("Meldungen", "Stabilitätsmaß (%)")},
    };
    for (const auto& b : bereiche) {
        // Only CA excludes its lower end: CA = 0 is refused, while a margin of exactly 0 % or a
        // Cm0 of exactly ±0.3 passes. A NaN fails every comparison, so it counts as out of range
        // too.
        const bool drin = b.vonOffen ? b.wert > b.von && b.wert <= b.bis : b.wert >= b.von && b.wert <= b.bis;
        // Only the first value out of range, in the table's order, is reported.
        if (!drin)
            return Einsetzen(b.vonOffen ? Ue("Meldungen", "%1 %2 liegt nicht über %3 bis %4, wofür die Formel gilt")
                                        : Ue("Meldungen", "%1 %2 liegt nicht von %3 bis %4, wofür die Formel gilt"),
                             {Ue("Meldungen", b.name), Kurzform(b.wert, 6), Kurzform(b.von, 6), Kurzform(b.bis, 6)});
    }
    return std::nullopt;
}

std::optional<Schraenkung> SchraenkungRechnen(const Grundriss& fluegel, const Geometrie& modell,
                                              const Schraenkungsvorgabe& v, std::string& grund) {
    // Checked before the inputs, so a model with a tail gets this reason even when its values are
    // out of range as well.
    if (modell.HLW.B > 0) {
        grund = Ue("Meldungen", "Die Schränkung nach Panknin gilt für Nurflügel (ohne Höhenleitwerk).");
        return std::nullopt;
    }
    // Two wings trim each other; the formula knows one wing that trims itself.
    if (ZweiterFluegelMitSpannweite(modell)) {
        grund = Ue("Meldungen",
                   "Die Schränkung nach Panknin gilt für einen einzelnen Nurflügel, nicht für Doppeldecker oder "
                   "Tandem.");
        return std::nullopt;
    }
    if (auto falsch = SchraenkungsvorgabeFalsch(v)) {
        grund = *falsch;
        return std::nullopt;
    }
    // A planform the calculation refuses has no twist either.
    //: TF: Tragflügel, the wing.
    if (auto unmoeglich = GrundrissUnmoeglich(fluegel, Ue("Meldungen", "TF"), Ue("Meldungen", "Flügeltiefe"))) {
        grund = *unmoeglich;
        return std::nullopt;
    }
    const std::optional<Trapezkennwerte> k = TrapezkennwerteVon(fluegel);
    if (!k) {
        grund = Ue("Meldungen", "Der Flügel hat keine Fläche.");
        return std::nullopt;
    }
    Schraenkung s;
    // B²/F with B twice the half span, since flaeche counts both halves: half span 1000 mm and
    // area 500000 mm² give 4·10⁶ / 5·10⁵ = 8.
    s.streckung = 4 * k->halbspannweite * k->halbspannweite / k->flaeche;
    s.zuspitzung = k->zuspitzung;
    s.pfeilung = std::atan(k->tanPfeilung) * 180 / std::numbers::pi;
    // The formula divides by the sweep: an almost straight wing would get tens of degrees. Such
    // a wing is trimmed by a reflexed airfoil, not by washout.
    if (!(s.pfeilung >= PfeilungMindestens)) {
        grund = Einsetzen(Ue("Meldungen",
                             "Die t/4-Linie ist %1° gepfeilt; die Formel gilt ab %2°. Ein fast gerader "
                             "Nurflügel wird mit einem S-Schlag-Profil getrimmt, nicht mit Schränkung."),
                          {Muster(s.pfeilung, "0.0"), Kurzform(PfeilungMindestens, 6)});
        return std::nullopt;
    }
    const double l = s.zuspitzung;
    // λ = 1 gives 6/12 = 0.5 for both weights; λ = 0 gives K1 = 0.75 and K2 = 0.25, so a more
    // tapered wing weights the root airfoil more.
    const double K1 = (3 + 2 * l + l * l) / (4 * (1 + l + l * l)), K2 = 1 - K1;
    const double zaehler = K1 * v.cm0Wurzel + K2 * v.cm0Spitze - v.CA * v.stab / 100;
    // Aspect ratio 8 and 20° of sweep give 1.4e-5 · 19.56 · 20 ≈ 0.00548; with Cm0 = 0, CA 0.5 and
    // a margin of 5 %, zaehler = −0.025 and gesamt ≈ 4.6°.
    s.gesamt = -zaehler / (1.4e-5 * std::pow(s.streckung, 1.43) * s.pfeilung);
    // α0 of −3° at the root and −1° at the tip already supply 2° of washout, so 4.6° total leaves
    // 2.6° geometric.
    s.geometrisch = s.gesamt - (v.alpha0Spitze - v.alpha0Wurzel);
    if (!std::isfinite(s.gesamt) || !std::isfinite(s.geometrisch)) {
        grund = Ue("Meldungen", "Die Zahlen laufen über.");
        return std::nullopt;
    }
    // The result is kept; SchraenkungsText appends the warning.
    s.ausserhalb = std::fabs(s.geometrisch) > GeometrischHoechstens;
    return s;
}

// The five values fill %1 to %5 in order with the decimal sign `dezimal`; the warning line follows
// only when ausserhalb is set.
std::string SchraenkungsText(const Schraenkung& s, char dezimal) {
    return Einsetzen(Ue("Meldungen",
                        "Streckung %1, Zuspitzung %2, Pfeilung der t/4-Linie %3°\n"
                        "Schränkung gesamt (aerodynamisch): %4°\n"
                        "Schränkung geometrisch: %5° (positiv: Spitze vorn nach unten)"),
                     {Muster(s.streckung, "0.00", dezimal), Muster(s.zuspitzung, "0.000", dezimal),
                      Muster(s.pfeilung, "0.0", dezimal), Muster(s.gesamt, "0.0", dezimal),
                      Muster(s.geometrisch, "0.0", dezimal)}) +
           (s.ausserhalb ? "\n" + Einsetzen(Ue("Meldungen",
                                               "Achtung: mehr als %1° geometrische Schränkung liegt "
                                               "außerhalb dessen, wofür die Formel aufgestellt wurde."),
                                            {Kurzform(GeometrischHoechstens, 6)})
                         : std::string());
}

}  // namespace cgplan
