// Vortex-lattice analysis of the flat planforms of wing and tail (the second opinion).
//
// Each half surface is divided into spanwise strips (cosine spacing within every trapezoid,
// split at the kinks) and each strip into chordwise panels of equal depth. A panel carries a
// horseshoe vortex: bound at a quarter of its depth, trailing straight back along x to
// infinity; its control point lies at three quarters of its depth. The other half is its
// mirror image. With the wake flat and straight, the tail usually lies in the wing's trailing
// vortices; there a line vortex is singular and the result would depend on where the tail's
// control points happen to fall between them. So every vortex acting on the *other* surface
// has a finite core (Scully type: v ~ h / (h² + rc²)) of a fixed share of the shedding strip's
// chord. That stands for the sheet's spread and is independent of the mesh, so the result
// converges; within a surface no core is used, as in the classical method. The same holds for
// a canard ahead of the wing, whose trailing vortices run over the wing.
//
// A V-tail's halves rise outwards at their angle: its panels lie on the sloping surface and
// the flow through each is taken along its own normal.
#include "calc/Wirbelgitter.h"

#include "calc/Berechnung.h"
#include "calc/ErsatzRechteck.h"
#include "model/Typen.h"
#include "model/Uebersetzung.h"
#include "model/Zahl.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <thread>

namespace cgplan {

namespace {

using Vec = Eigen::Vector3d;

// Core radius of a vortex acting on the other surface, as a share of its strip's chord.
constexpr double kernAnteil = 0.2;
// A tail this share of the wing's equivalent chord above or below its plane still lies in it.
constexpr double naeheAnteil = 0.05;
// Two meshes whose neutral points differ by more than this share of the chord disagree.
constexpr double unsicherAnteil = 0.01;
// Lengths beyond a kilometre or below a micrometre are no model aircraft.
constexpr double groessteLaenge = 1e6;
constexpr double kleinsteLaenge = 1e-3;

struct Aufteilung {
    int streifenTF, streifenHLW, tiefe;  // strips per half wing and tail, panels per strip
};

Aufteilung aufteilung(Netz netz) {
    switch (netz) {
        case Netz::Grob: return {12, 8, 4};
        case Netz::Normal: return {24, 12, 6};
        case Netz::Fein: return {48, 24, 10};
    }
    return {24, 12, 6};
}

struct Panel {
    Vec A, B, C;    // bound vortex from A (inboard) to B (outboard), control point C
    Vec n;          // the plate's normal, upwards
    double kern;    // core radius when acting on the other surface
    int flaeche;    // 0 wing, 1 tail, 2 a biplane's or tandem's second wing
    int streifen;   // strip number within its surface
    double sMitte;  // strip centre, mm from the root
};

enum class Fehler { Keiner, Ordnung, Groesse };

// `winkel`: the halves' angle above the horizontal, radians; s runs along the surface.
Fehler panelsAnlegen(const std::vector<Stuetzstelle>& st, int streifen, int tiefe, double dx, double dz, double winkel,
                     int flaeche, std::vector<Panel>& panels) {
    const double halb = st.back().s;
    const double cy = std::cos(winkel), sz = std::sin(winkel);
    const auto punkt = [&](double x, double s) { return Vec(dx + x, s * cy, dz + s * sz); };
    int nummer = 0;
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
        const Stuetzstelle& a = st[k];
        const Stuetzstelle& b = st[k + 1];
        const double breite = b.s - a.s;
        if (breite < 0) return Fehler::Ordnung;
        if (breite == 0) continue;
        const int n = std::max(1, static_cast<int>(std::lround(streifen * breite / halb)));
        // Strip edges and control points on a cosine scale; the control point at the mean angle
        // of its strip's edges, which makes the spanwise convergence fast.
        const auto kante = [&](double j) { return a.s + breite * (1 - std::cos(std::numbers::pi * j / n)) / 2; };
        const auto vorne = [&](double s) { return a.x + (b.x - a.x) * (s - a.s) / breite; };
        const auto tiefeBei = [&](double s) { return a.t + (b.t - a.t) * (s - a.s) / breite; };
        for (int j = 0; j < n; ++j) {
            const double s1 = kante(j), s2 = kante(j + 1), sm = kante(j + 0.5);
            const double tm = tiefeBei(sm);
            // A strip without depth carries nothing; it would only put a control point on its vortex.
            if (!(tm > kleinsteLaenge) || !(s2 - s1 > 1e-9 * halb)) continue;
            for (int p = 0; p < tiefe; ++p) {
                const double viertel = (p + 0.25) / tiefe, dreiviertel = (p + 0.75) / tiefe;
                Panel pa;
                pa.A = punkt(vorne(s1) + tiefeBei(s1) * viertel, s1);
                pa.B = punkt(vorne(s2) + tiefeBei(s2) * viertel, s2);
                pa.C = punkt(vorne(sm) + tm * dreiviertel, sm);
                pa.n = Vec(0, -sz, cy);
                pa.kern = kernAnteil * tm;
                pa.flaeche = flaeche;
                pa.streifen = nummer;
                pa.sMitte = sm;
                panels.push_back(pa);
            }
            ++nummer;
        }
    }
    return Fehler::Keiner;
}

// Velocity at X of a unit vortex segment from P1 to P2, with core radius rc.
Vec strecke(const Vec& P1, const Vec& P2, const Vec& X, double rc) {
    const Vec r1 = X - P1, r2 = X - P2, r0 = P2 - P1;
    const double n1 = r1.norm(), n2 = r2.norm();
    if (n1 == 0 || n2 == 0) return Vec::Zero();
    const Vec kreuz = r1.cross(r2);
    const double nenner = kreuz.squaredNorm() + rc * rc * r0.squaredNorm();
    if (!(nenner > 0)) return Vec::Zero();
    return kreuz * (r0.dot(r1 / n1 - r2 / n2) / (nenner * 4 * std::numbers::pi));
}

// Velocity at X of a unit vortex from P straight back to infinity along +x.
Vec schenkel(const Vec& P, const Vec& X, double rc) {
    const Vec r = X - P;
    const double n = r.norm();
    const double h2 = r.y() * r.y() + r.z() * r.z();
    const double nenner = h2 + rc * rc;
    if (n == 0 || !(nenner > 0)) return Vec::Zero();
    return Vec(0, -r.z(), r.y()) * ((1 + r.x() / n) / (nenner * 4 * std::numbers::pi));
}

Vec spiegel(const Vec& v) { return Vec(v.x(), -v.y(), v.z()); }

// Flow through plate i from panel j's horseshoe and its mirror image.
double einfluss(const Panel& i, const Panel& j) {
    const double rc = i.flaeche == j.flaeche ? 0.0 : j.kern;
    const Vec& X = i.C;
    const Vec A2 = spiegel(j.A), B2 = spiegel(j.B);
    const Vec v = -schenkel(j.A, X, rc) + strecke(j.A, j.B, X, rc) + schenkel(j.B, X, rc) - schenkel(B2, X, rc) +
                  strecke(B2, A2, X, rc) + schenkel(A2, X, rc);
    return v.dot(i.n);
}

struct Loesung {
    bool ok = false;
    double auftrieb = 0;                          // lift of one half per unit angle (ρ = V = 1)
    double moment = 0;                            // its moment about the wing's root leading edge
    double auftriebHLW = 0;                       // the tail's part
    double auftriebZweit = 0;                     // the second wing's part
    std::vector<double> streifenTF, streifenHLW;  // circulation per strip
    std::vector<double> streifenZweit;
};

// Downwash at every control point from every horseshoe. Within a surface the influences do
// not depend on the other surface, so a surface alone is a diagonal block of this matrix.
// Filling it is most of the work: a large mesh shares its rows out among the processor's cores
// (each entry is computed alone, so the result does not depend on how).
Eigen::MatrixXd einflussmatrix(const std::vector<Panel>& panels) {
    const auto n = static_cast<Eigen::Index>(panels.size());
    Eigen::MatrixXd M(n, n);
    const auto zeilen = [&](Eigen::Index von, Eigen::Index bis) {
        for (Eigen::Index j = 0; j < n; ++j)
            for (Eigen::Index i = von; i < bis; ++i)
                M(i, j) = einfluss(panels[static_cast<std::size_t>(i)], panels[static_cast<std::size_t>(j)]);
    };
    const Eigen::Index teile = n < 200 ? 1 : std::clamp<Eigen::Index>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::jthread> helfer;
    for (Eigen::Index k = 1; k < teile; ++k) helfer.emplace_back(zeilen, n * k / teile, n * (k + 1) / teile);
    zeilen(0, n / teile);
    return M;
}

// The flow through each plate at unit angle of attack is cancelled: the right-hand side.
Eigen::VectorXd rechteSeite(std::span<const Panel> panels) {
    Eigen::VectorXd rechts(static_cast<Eigen::Index>(panels.size()));
    for (std::size_t j = 0; j < panels.size(); ++j) rechts(static_cast<Eigen::Index>(j)) = -panels[j].n.z();
    return rechts;
}

// Lift, moment and strip circulations of solved circulations `gamma`.
Loesung auswerten(std::span<const Panel> panels, const Eigen::VectorXd& gamma) {
    Loesung l;
    const auto n = static_cast<Eigen::Index>(panels.size());
    if (n == 0 || !gamma.allFinite()) return l;
    for (Eigen::Index j = 0; j < n; ++j) {
        const Panel& p = panels[static_cast<std::size_t>(j)];
        // Kutta–Joukowski: the lift of a bound vortex is its circulation times its span across the flow.
        const double L = gamma(j) * (p.B.y() - p.A.y());
        l.auftrieb += L;
        l.moment += L * (p.A.x() + p.B.x()) / 2;
        auto& streifen = p.flaeche == 0 ? l.streifenTF : p.flaeche == 1 ? l.streifenHLW : l.streifenZweit;
        if (streifen.size() <= static_cast<std::size_t>(p.streifen))
            streifen.resize(static_cast<std::size_t>(p.streifen) + 1);
        streifen[static_cast<std::size_t>(p.streifen)] += gamma(j);
        if (p.flaeche == 1) l.auftriebHLW += L;
        if (p.flaeche == 2) l.auftriebZweit += L;
    }
    l.ok = std::isfinite(l.auftrieb) && std::isfinite(l.moment) && l.auftrieb != 0;
    return l;
}

bool groesseUnbrauchbar(const std::vector<Stuetzstelle>& st, double weitere) {
    double groesste = std::fabs(weitere);
    for (const Stuetzstelle& s : st) groesste = std::max({groesste, std::fabs(s.s), std::fabs(s.x), std::fabs(s.t)});
    return !(groesste <= groessteLaenge) || !(st.back().s >= kleinsteLaenge);
}

// A surface in or near the plane of a wing (stations `fluegel`, root leading edge at dx, dz) must
// lie clear of that wing's planform.
bool ueberdeckt(const std::vector<Panel>& panels, int andere, const std::vector<Stuetzstelle>& fluegel, double dx,
                double dz, double naehe) {
    for (const Panel& p : panels) {
        if (p.flaeche != andere || std::fabs(p.C.z() - dz) > naehe) continue;
        const double s = std::fabs(p.C.y());
        for (std::size_t k = 0; k + 1 < fluegel.size(); ++k) {
            const Stuetzstelle& a = fluegel[k];
            const Stuetzstelle& b = fluegel[k + 1];
            if (b.s <= a.s || s < a.s || s > b.s) continue;
            const double u = (s - a.s) / (b.s - a.s);
            const double vorne = dx + a.x + (b.x - a.x) * u, tiefe = a.t + (b.t - a.t) * u;
            if (p.C.x() >= vorne && p.C.x() <= vorne + tiefe) return true;
        }
    }
    return false;
}

// The stations with one more at `stelle` on the straight line between its neighbours. Strips
// crowd towards stations, so a canard's tip vortex, which runs over the wing there, meets
// closely spaced control points and the result converges.
std::vector<Stuetzstelle> geteilt(std::vector<Stuetzstelle> st, double stelle) {
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
        const Stuetzstelle a = st[k], b = st[k + 1];
        if (!(stelle > a.s + 1e-6 * b.s && stelle < b.s - 1e-6 * b.s)) continue;
        const double u = (stelle - a.s) / (b.s - a.s);
        st.insert(st.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                  {stelle, a.x + (b.x - a.x) * u, a.t + (b.t - a.t) * u});
        break;
    }
    return st;
}

Wirbelgitterlauf kein(const char* grund) {
    return {std::nullopt, Einsetzen(Ue("Meldungen", "Kein Vergleich: %1"), {Ue("Meldungen", grund)})};
}

// A biplane's or tandem's second wing as the lattice takes it; no stations for a monoplane.
struct Zweiter {
    std::vector<Stuetzstelle> st;
    double dx = 0, dz = 0;
};

// The solved lattice of one mesh: the aircraft, the wing (or both wings) alone and the tail alone.
struct Analyse {
    std::vector<Panel> panels;
    Loesung gesamt, allein, hlw;
};

std::optional<Analyse> analysieren(const std::vector<Stuetzstelle>& fluegel, const Zweiter& zweiter,
                                   const std::vector<Stuetzstelle>& leitwerk, double RH, double z, double winkel,
                                   double naehe, Aufteilung a, const char*& grund) {
    const bool mitLeitwerk = !leitwerk.empty();
    const bool mitZweitem = !zweiter.st.empty();
    Analyse an;
    std::vector<Panel>& panels = an.panels;
    if (panelsAnlegen(fluegel, a.streifenTF, a.tiefe, 0, 0, 0, 0, panels) != Fehler::Keiner) {
        grund = QT_TRANSLATE_NOOP("Meldungen", "die Knicke des Tragflügels liegen nicht von innen nach außen.");
        return std::nullopt;
    }
    const std::size_t erstePanels = panels.size();
    if (mitZweitem &&
        panelsAnlegen(zweiter.st, a.streifenTF, a.tiefe, zweiter.dx, zweiter.dz, 0, 2, panels) != Fehler::Keiner) {
        grund = QT_TRANSLATE_NOOP("Meldungen", "die Knicke des zweiten Flügels liegen nicht von innen nach außen.");
        return std::nullopt;
    }
    // The wings' panels come first, the tail's after them.
    const std::size_t fluegelPanels = panels.size();
    if (mitLeitwerk && panelsAnlegen(leitwerk, a.streifenHLW, a.tiefe, RH, z, winkel, 1, panels) != Fehler::Keiner) {
        grund = QT_TRANSLATE_NOOP("Meldungen", "die Knicke des Höhenleitwerks liegen nicht von innen nach außen.");
        return std::nullopt;
    }
    const std::size_t leitwerkPanels = panels.size() - fluegelPanels;
    if (erstePanels == 0)
        grund = QT_TRANSLATE_NOOP("Meldungen", "der Tragflügel hat keine Tiefe.");
    else if (mitZweitem && fluegelPanels == erstePanels)
        grund = QT_TRANSLATE_NOOP("Meldungen", "der zweite Flügel hat keine Tiefe.");
    else if (mitLeitwerk && leitwerkPanels == 0)
        grund = QT_TRANSLATE_NOOP("Meldungen", "das Höhenleitwerk hat keine Tiefe.");
    else if (mitZweitem && ueberdeckt(panels, 2, fluegel, 0, 0, naehe))
        grund =
            QT_TRANSLATE_NOOP("Meldungen", "der zweite Flügel liegt in der Ebene des Tragflügels auf dessen Fläche.");
    else if (mitLeitwerk && (ueberdeckt(panels, 1, fluegel, 0, 0, naehe) ||
                             (mitZweitem && ueberdeckt(panels, 1, zweiter.st, zweiter.dx, zweiter.dz, naehe))))
        grund =
            QT_TRANSLATE_NOOP("Meldungen", "das Höhenleitwerk liegt in der Ebene des Tragflügels auf dessen Fläche.");
    if (grund) return std::nullopt;

    const Eigen::MatrixXd M = einflussmatrix(panels);
    const auto nF = static_cast<Eigen::Index>(fluegelPanels), nH = static_cast<Eigen::Index>(leitwerkPanels);
    const std::span<const Panel> alle(panels);
    // The wing (or both wings) alone is the upper left block; the whole aircraft follows from its
    // factors and the tail's rows by the Schur complement, at about half the cost of factoring
    // the whole matrix once more.
    const Eigen::PartialPivLU<Eigen::MatrixXd> fluegelLU(M.topLeftCorner(nF, nF));
    const Eigen::VectorXd fluegelRechts = rechteSeite(alle.first(fluegelPanels));
    const Eigen::VectorXd gammaAllein = fluegelLU.solve(fluegelRechts);
    an.allein = auswerten(alle.first(fluegelPanels), gammaAllein);
    if (mitLeitwerk) {
        const Eigen::VectorXd leitwerkRechts = rechteSeite(alle.last(leitwerkPanels));
        const auto A12 = M.topRightCorner(nF, nH);
        const auto A21 = M.bottomLeftCorner(nH, nF);
        const auto A22 = M.bottomRightCorner(nH, nH);
        an.hlw = auswerten(alle.last(leitwerkPanels), A22.partialPivLu().solve(leitwerkRechts));
        const Eigen::MatrixXd Y = fluegelLU.solve(A12);
        const Eigen::MatrixXd schur = A22 - A21 * Y;
        const Eigen::VectorXd gammaLeitwerk = schur.partialPivLu().solve(leitwerkRechts - A21 * gammaAllein);
        Eigen::VectorXd gamma(nF + nH);
        gamma << gammaAllein - Y * gammaLeitwerk, gammaLeitwerk;
        an.gesamt = auswerten(alle, gamma);
    } else {
        an.gesamt = an.allein;
    }
    if (!an.gesamt.ok || !an.allein.ok || (mitLeitwerk && !an.hlw.ok)) {
        grund = QT_TRANSLATE_NOOP("Meldungen", "das Gleichungssystem ist nicht lösbar.");
        return std::nullopt;
    }
    return an;
}

// The mesh a result is checked against, and its name: the next coarser one; for the coarse
// mesh one half as fine, which costs next to nothing.
std::pair<Aufteilung, const char*> vergleichsnetz(Netz netz) {
    if (netz == Netz::Grob) {
        const Aufteilung a = aufteilung(Netz::Grob);
        return {{a.streifenTF / 2, a.streifenHLW / 2, a.tiefe / 2}, QT_TRANSLATE_NOOP("Meldungen", "sehr grob")};
    }
    const Netz groeber = netz == Netz::Fein ? Netz::Normal : Netz::Grob;
    return {aufteilung(groeber), NetzName(groeber)};
}

// What makes a planform hard for the lattice: trailing vortices that cross the other surface,
// strips that narrow to nothing.
std::string schwierigkeiten(const std::vector<Stuetzstelle>& fluegel, const std::vector<Stuetzstelle>& leitwerk,
                            double z, double naehe) {
    std::vector<std::string> gruende;
    if (!leitwerk.empty() && std::fabs(z) <= naehe && leitwerk.back().s >= fluegel.back().s)
        gruende.push_back(
            Ue("Meldungen", "das Höhenleitwerk reicht in der Flügelebene bis an die Randwirbel des Flügels"));
    for (const auto* st : {&fluegel, &leitwerk}) {
        if (st->empty()) continue;
        const bool tf = st == &fluegel;
        if (st->front().t <= 0)
            gruende.push_back(tf ? Ue("Meldungen", "die Wurzel des Tragflügels hat keine Tiefe")
                                 : Ue("Meldungen", "die Wurzel des Höhenleitwerks hat keine Tiefe"));
        if (st->back().t <= 0)
            gruende.push_back(tf ? Ue("Meldungen", "die Spitze des Tragflügels hat keine Tiefe")
                                 : Ue("Meldungen", "die Spitze des Höhenleitwerks hat keine Tiefe"));
    }
    std::string text;
    for (const std::string& g : gruende) text += (text.empty() ? "" : "; ") + g;
    return text;
}

}  // namespace

Wirbelgitterlauf WirbelgitterRechnen(const Geometrie& eingabe, Trapeztyp fluegelTyp, Trapeztyp hlwTyp,
                                     double stabilitaetsmass, double z, Netz netz) {
    Geometrie g = eingabe;
    const Rechenlauf handbuch = Berechnung(g, stabilitaetsmass, fluegelTyp, hlwTyp);
    if (!handbuch.ok()) {
        std::string grund = FehlerText(handbuch);
        grund = grund.substr(grund.find(':') + 2);
        grund = grund.substr(0, grund.find(" !"));
        return {std::nullopt,
                Einsetzen(Ue("Meldungen", "Kein Vergleich: die Handbuchrechnung bricht ab (%1)."), {grund})};
    }
    if (!std::isfinite(z) || std::fabs(z) > groessteLaenge)
        return kein(QT_TRANSLATE_NOOP("Meldungen", "die Höhe des Leitwerks ist keine brauchbare Zahl."));

    const bool mitLeitwerk = g.HLW.B > 0;
    std::vector<Stuetzstelle> fluegel = Stuetzstellen(g.TF);
    if (mitLeitwerk && g.LW.Form == Leitwerksform::Ente) fluegel = geteilt(fluegel, g.HLW.B / 2.0);
    std::vector<Stuetzstelle> leitwerk = mitLeitwerk ? Stuetzstellen(g.HLW) : std::vector<Stuetzstelle>{};
    // Each surface's strips are split where another wing's tip vortices pass over or under it.
    Zweiter zweiter;
    if (handbuch.ergebnis.zelle) {
        const Zweitfluegel& zf = *g.ZweiterFluegel;
        zweiter = {geteilt(Stuetzstellen(zf.G), g.TF.B / 2.0), zf.dx, zf.dz};
        fluegel = geteilt(fluegel, zf.G.B / 2.0);
        if (mitLeitwerk) leitwerk = geteilt(geteilt(leitwerk, g.TF.B / 2.0), zf.G.B / 2.0);
    }
    if (groesseUnbrauchbar(fluegel, 0) || (mitLeitwerk && groesseUnbrauchbar(leitwerk, g.RH)) ||
        (!zweiter.st.empty() && groesseUnbrauchbar(zweiter.st, std::max(std::fabs(zweiter.dx), std::fabs(zweiter.dz)))))
        return kein(QT_TRANSLATE_NOOP("Meldungen", "die Maße sind zu groß oder zu klein für das Wirbelgitter."));

    // A tail this close to the wing's plane counts as lying in it.
    const double naehe = naeheAnteil * g.TF.te;
    const char* grund = nullptr;
    // A V-tail is laid out at its angle; every other second surface lies flat.
    const double winkel = g.LW.Form == Leitwerksform::V ? g.LW.Winkel * std::numbers::pi / 180 : 0.0;
    const std::optional<Analyse> an =
        analysieren(fluegel, zweiter, leitwerk, g.RH, z, winkel, naehe, aufteilung(netz), grund);
    if (!an) return kein(grund);
    const std::vector<Panel>& panels = an->panels;
    const Loesung& gesamt = an->gesamt;

    Wirbelgitterergebnis r;
    const Ergebnis& e = handbuch.ergebnis;
    // Wing area, both halves: a biplane's or tandem's both wings, as the margins' chord is theirs.
    const double F = e.zelle ? e.zelle->F : g.TF.F;
    const double q = 0.5;  // dynamic pressure at ρ = V = 1
    r.te = e.tBezug;
    r.xe = e.xBezug;
    r.CLa = 2 * gesamt.auftrieb / (q * F);
    r.CLaWing = 2 * an->allein.auftrieb / (q * F);
    r.NP = gesamt.moment / gesamt.auftrieb;
    r.NPWing = an->allein.moment / an->allein.auftrieb;
    r.NPP = 100 * (r.NP - r.xe) / r.te;
    r.deda = mitLeitwerk ? gesamt.auftriebHLW / an->hlw.auftrieb : 0.0;
    r.RSP = r.NP - r.te * stabilitaetsmass / 100;
    r.RNPGes = e.RNPGes;
    r.caGes = e.caGes;
    r.dedaHandbuch = e.deda;
    r.ente = mitLeitwerk && g.LW.Form == Leitwerksform::Ente;
    r.RSPHandbuch = e.RSP;
    r.dNP = r.NP - e.RNPGes;
    r.dNPP = 100 * r.dNP / r.te;
    r.z = z;
    r.panels = static_cast<int>(panels.size());
    // Local c_l times chord over the wing's mean chord, per unit lift coefficient of the aircraft.
    const double mittlereTiefe = F / (e.zelle ? e.zelle->B : g.TF.B);
    const double CL = r.CLa;
    const auto verteilung = [&](const std::vector<double>& streifen, int flaeche) {
        std::vector<Verteilungspunkt> v;
        std::vector<double> s(streifen.size(), 0.0);
        for (const Panel& p : panels)
            if (p.flaeche == flaeche) s[static_cast<std::size_t>(p.streifen)] = p.sMitte;
        for (std::size_t i = 0; i < streifen.size(); ++i) v.push_back({s[i], 2 * streifen[i] / (mittlereTiefe * CL)});
        return v;
    };
    r.verteilungTF = verteilung(gesamt.streifenTF, 0);
    r.verteilungHLW = verteilung(gesamt.streifenHLW, 1);
    if (e.zelle) {
        r.verteilungZweit = verteilung(gesamt.streifenZweit, 2);
        const double L = gesamt.auftrieb;
        r.anteile = {(L - gesamt.auftriebZweit - gesamt.auftriebHLW) / L, gesamt.auftriebZweit / L,
                     gesamt.auftriebHLW / L};
    }

    for (double w : {r.NP, r.NPP, r.CLa, r.NPWing, r.CLaWing, r.deda, r.RSP, r.dNP, r.dNPP})
        if (!std::isfinite(w)) return kein(QT_TRANSLATE_NOOP("Meldungen", "die Zahlen laufen über."));

    // A converged result hardly moves on another mesh; where it jumps, the planform is close to
    // what the method cannot resolve, and the user is told instead of trusting one mesh.
    const auto [anderes, anderesName] = vergleichsnetz(netz);
    const char* grundAnders = nullptr;
    const std::optional<Analyse> pruefung =
        analysieren(fluegel, zweiter, leitwerk, g.RH, z, winkel, naehe, anderes, grundAnders);
    const double NPanders = pruefung ? pruefung->gesamt.moment / pruefung->gesamt.auftrieb : r.NP;
    if (!pruefung || !(std::fabs(NPanders - r.NP) <= unsicherAnteil * r.te)) {
        r.NPAnderesNetz = NPanders;
        r.anderesNetz = anderesName;
        r.schwierigkeit = schwierigkeiten(fluegel, leitwerk, z, naehe);
    }
    return {r, ""};
}

}  // namespace cgplan
