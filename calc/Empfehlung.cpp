#include "calc/Empfehlung.h"

#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

Empfehlung EmpfehlungRechnen(const Geometrie& g, const Ergebnis& e, const std::optional<Rumpfeinfluss>& rumpf,
                             const std::optional<Rumpfgrund>& rumpfGrund, const Wirbelgitterergebnis* wirbelgitter) {
    Empfehlung emp;
    emp.te = e.tBezug;
    emp.stabilitaetsmass = e.StabRSP;
    if (!rumpf) emp.ohneRumpf = rumpfGrund;
    const double dxFluegel = rumpf ? rumpf->dxFluegel : 0.0;
    emp.NPHandbuch = rumpf ? rumpf->NP : e.RNPGes;
    emp.NP = emp.NPHandbuch;
    if (wirbelgitter) {
        // The fuselage's shift counts with the share of the wing it sits at: the first wing's.
        const double anteil = wirbelgitter->anteile    ? (*wirbelgitter->anteile)[0]
                              : wirbelgitter->CLa != 0 ? wirbelgitter->CLaWing / wirbelgitter->CLa
                                                       : 1.0;
        emp.NPWirbelgitter = wirbelgitter->NP + dxFluegel * anteil;
        emp.spanne = std::fabs(*emp.NPWirbelgitter - emp.NPHandbuch);
        emp.weitAuseinander = *emp.spanne > 0.05 * emp.te;
        // The neutral point further forward leaves the CG on the safe side of both.
        if (*emp.NPWirbelgitter < emp.NPHandbuch) {
            emp.NP = *emp.NPWirbelgitter;
            emp.grundlage = Grundlage::Wirbelgitter;
        }
    }
    emp.RSP = emp.NP - emp.te * emp.stabilitaetsmass / 100;
    if (g.HLW.B > 0 && g.LW.Form == Leitwerksform::V) {
        const double sinG = std::sin(g.LW.Winkel * std::numbers::pi / 180);
        emp.seitenflaeche = static_cast<double>(g.HLW.F) * sinG * sinG;
    }
    return emp;
}

Beurteilung Beurteilen(const Geometrie& g, const Ergebnis& e, const Wirbelgitterergebnis* wirbelgitter) {
    Beurteilung b;
    b.rumpf = RumpfeinflussRechnen(g, e, b.rumpfGrund);
    b.empfehlung = EmpfehlungRechnen(g, e, b.rumpf, b.rumpfGrund, wirbelgitter);
    return b;
}

Beurteilung BeurteilenMitWirbelgitter(const Geometrie& g, const Ergebnis& e, Trapeztyp fluegelTyp, Trapeztyp hlwTyp) {
    const Wirbelgitterlauf lauf = WirbelgitterRechnen(g, fluegelTyp, hlwTyp, e.StabRSP, g.LW.Hoehe, Netz::Normal);
    return Beurteilen(g, e, lauf.ergebnis ? &*lauf.ergebnis : nullptr);
}

std::string EmpfehlungsText(const Empfehlung& emp, char dezimal, Einheit einheit) {
    // Whole millimetres are written with the point, as they always were.
    const auto mm = [einheit, dezimal](double wert) {
        return Massangabe(wert, Groesse::Laenge, einheit, einheit == Einheit::Zoll ? dezimal : '.');
    };
    const std::string stab = Muster(emp.stabilitaetsmass, "0.0", dezimal);
    std::string text =
        emp.NPWirbelgitter
            ? Einsetzen(Ue("Empfehlung",
                           "Empfohlener Schwerpunkt %1 (Stabilitätsmaß %2 %, Neutralpunkt nach "
                           "Handbuch mit Rumpf %3; Wirbelgitter mit Rumpf %4)"),
                        {mm(emp.RSP), stab, mm(emp.NPHandbuch), mm(*emp.NPWirbelgitter)})
            : Einsetzen(Ue("Empfehlung",
                           "Empfohlener Schwerpunkt %1 (Stabilitätsmaß %2 %, Neutralpunkt nach Handbuch mit Rumpf %3)"),
                        {mm(emp.RSP), stab, mm(emp.NPHandbuch)});
    if (emp.weitAuseinander && emp.spanne) {
        const double hinten = emp.RSP + *emp.spanne;
        //: tE: Ersatzflügeltiefe, the mean aerodynamic chord (MAC).
        text += '\n' + Einsetzen(Ue("Empfehlung",
                                    "Die Verfahren liegen %1 % tE auseinander: von %2 bis %3 ist der "
                                    "Bereich, in dem das Modell eingeflogen wird, vorn beginnend."),
                                 {Muster(100 * *emp.spanne / emp.te, "0.0", dezimal),
                                  MassZahl(emp.RSP, Groesse::Laenge, einheit, einheit == Einheit::Zoll ? dezimal : '.'),
                                  mm(hinten)});
    }
    if (emp.seitenflaeche)
        text += '\n' +
                MitEinheitenwoertern(Einsetzen(Ue("Empfehlung", "V-Leitwerk: seitenwirksame Fläche F·sin²Γ = %1 dm²"),
                                               {Flaechenzahl(*emp.seitenflaeche, einheit, dezimal)}),
                                     einheit);
    if (emp.ohneRumpf)
        text += '\n' + Einsetzen(Ue("Empfehlung", "Ohne Rumpfeinfluss gerechnet: %1"),
                                 {RumpfgrundText(*emp.ohneRumpf, einheit)});
    return text;
}

}  // namespace cgplan
