// What happens when a field loses the focus, and the key filter of the read-only fields.
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Feldwaechter.h"
#include "ui/Massfeld.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QApplication>
#include <QLineEdit>

namespace cgplan {

namespace {

// Lengths and the weight as the record keeps them, whatever units the fields show.
float einfach(const QLineEdit* feld) { return EinfachAusText(MassText(feld, Groesse::Laenge)); }
double zahl(const QLineEdit* feld, Groesse groesse = Groesse::Laenge) { return ZahlAusText(MassText(feld, groesse)); }

// The root's s and x and the tip's s are computed, never typed.
bool sGesperrt(const Grundriss& f, int k) { return k == 0 || k == Trapeze(f.Typ); }
bool xGesperrt(int k) { return k == 0; }

}  // namespace

// The read-only fields are read-only for Qt as well, so that Delete, cut, paste, the context
// menu and drops leave their text alone; they keep the not-allowed pointer and are no Tab stop.
void Hauptfenster::nurLesenEinrichten() {
    const auto sperren = [](QLineEdit* f, bool gesperrt) {
        f->setReadOnly(gesperrt);
        f->setCursor(gesperrt ? Qt::ForbiddenCursor : Qt::IBeamCursor);
        // Tab skips what takes no input; a click still selects its text for copying.
        f->setFocusPolicy(gesperrt ? Qt::ClickFocus : Qt::StrongFocus);
    };
    for (int k = 0; k < 4; ++k) {
        sperren(ui.Text_s[k], sGesperrt(geo_.TF, k));
        sperren(ui.Text_x[k], xGesperrt(k));
    }
    for (int k = 0; k < 3; ++k) {
        sperren(ui.Text_sH[k], sGesperrt(geo_.HLW, k));
        sperren(ui.Text_xH[k], xGesperrt(k));
    }
}

// The key filters: a key that would change a read-only field beeps instead.
bool Hauptfenster::Text_s_KeyPress(int k) { return tasteVerwerfen(sGesperrt(geo_.TF, k)); }
bool Hauptfenster::Text_sH_KeyPress(int k) { return tasteVerwerfen(sGesperrt(geo_.HLW, k)); }
bool Hauptfenster::Text_x_KeyPress(int k) { return tasteVerwerfen(xGesperrt(k)); }
bool Hauptfenster::Text_xH_KeyPress(int k) { return tasteVerwerfen(xGesperrt(k)); }

bool Hauptfenster::tasteVerwerfen(bool verwerfen) {
    if (verwerfen) plattform_.piepen();
    return verwerfen;
}

// A menu takes no focus, so a field the user has typed into would not yet have stored its
// value. A field merely holding the focus stores nothing: its text may be a rounded copy.
void Hauptfenster::eingabeUebernehmen() {
    const auto* f = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (!f || f->window() != this || !f->isModified()) return;
    if (Feldwaechter* waechter = Feldwaechter::von(f)) waechter->verlassen();
}

Hauptfenster::Umbau::Umbau(Hauptfenster& fenster) : fenster_(fenster) {
    fenster_.eingabeUebernehmen();
    ++fenster_.umbau_;
    // The focus leaves the window's controls altogether; Qt would otherwise move it on into
    // whichever field comes next, and leaving that one later would store its shown text.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fenster_.flaeche_->isAncestorOf(fokus))
        fokus->clearFocus();
}

Hauptfenster::Umbau::~Umbau() { --fenster_.umbau_; }

// The span's field: the tip column and the hidden ones above it show the new half span,
// kinks beyond it are pulled back to it on screen only.
void Hauptfenster::spannweiteVerlassen(QLineEdit* spannweite, std::span<QLineEdit* const> sReihe, Grundriss& f) {
    f.B = einfach(spannweite);
    const float halb = f.B / 2;
    const int spalten = static_cast<int>(sReihe.size());
    const auto zeigen = [halb](QLineEdit* feld) { MassZeigen(feld, halb, Groesse::Laenge, Laengentext(halb)); };
    for (int k = spalten - 1; k >= Trapeze(f.Typ); --k) zeigen(sReihe[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= Trapeze(f.Typ); ++k)
        if (halb < einfach(sReihe[static_cast<std::size_t>(k)])) zeigen(sReihe[static_cast<std::size_t>(k)]);
    GrundrissZeigen(Ansicht::Halb);
}

void Hauptfenster::Text_B_LostFocus() { spannweiteVerlassen(ui.Text_B, ui.Text_s, geo_.TF); }

void Hauptfenster::Text_BH_LostFocus() { spannweiteVerlassen(ui.Text_BH, ui.Text_sH, geo_.HLW); }

// Walking inwards from the tip, a station beyond its outer neighbour takes that neighbour's text.
void Hauptfenster::stationenOrdnen(std::span<QLineEdit* const> sReihe, Trapeztyp typ) {
    for (std::size_t j = static_cast<std::size_t>(Trapeze(typ)); j >= 1; --j) {
        QLineEdit* innen = sReihe[j - 1];
        const QLineEdit* aussen = sReihe[j];
        if (zahl(innen) > zahl(aussen)) MassKopieren(innen, aussen);
    }
}

// The wing draws the station as typed and orders the fields afterwards; the tail orders
// first and draws the ordered stations. Both orders are the ones users know.
void Hauptfenster::Text_s_LostFocus(int k) {
    if (k == 1) geo_.TF.s[Knick1] = einfach(ui.Text_s[1]);
    if (k == 2) geo_.TF.s[Knick2] = einfach(ui.Text_s[2]);
    GrundrissZeigen(Ansicht::Halb);
    stationenOrdnen(ui.Text_s, geo_.TF.Typ);
}

void Hauptfenster::Text_sH_LostFocus(int k) {
    if (k == 1) geo_.HLW.s[Knick1] = einfach(ui.Text_sH[1]);
    stationenOrdnen(ui.Text_sH, geo_.HLW.Typ);
    GrundrissZeigen(Ansicht::Halb);
}

// A chord or offset row: the left column goes to its own slot (column 0 only for the chords),
// the tip column is copied into the hidden columns above it, and the tip, and on the wing the
// second kink, are read back from their columns. Kinks a type does not use so stay on the tip.
void Hauptfenster::reiheVerlassen(std::span<QLineEdit* const> reihe, float* werte, int k, Trapeztyp typ,
                                  bool mitWurzel) {
    const int spalten = static_cast<int>(reihe.size());
    const auto spalte = [&](int i) { return reihe[static_cast<std::size_t>(i)]; };
    if (k == 0 && mitWurzel) werte[Innen] = einfach(spalte(0));
    if (k >= 1 && k <= spalten - 2) werte[Knick1 + k - 1] = einfach(spalte(k));
    const int spitze = Trapeze(typ);
    for (int j = spalten - 1; j >= spitze; --j) MassKopieren(spalte(j), spalte(spitze));
    werte[Aussen] = einfach(spalte(spalten - 1));
    if (spalten == 4) werte[Knick2] = einfach(spalte(2));
    GrundrissZeigen(Ansicht::Halb);
}

void Hauptfenster::Text_t_LostFocus(int k) { reiheVerlassen(ui.Text_t, geo_.TF.t, k, geo_.TF.Typ, true); }

void Hauptfenster::Text_x_LostFocus(int k) { reiheVerlassen(ui.Text_x, geo_.TF.x, k, geo_.TF.Typ, false); }

void Hauptfenster::Text_tH_LostFocus(int k) { reiheVerlassen(ui.Text_tH, geo_.HLW.t, k, geo_.HLW.Typ, true); }

void Hauptfenster::Text_xH_LostFocus(int k) { reiheVerlassen(ui.Text_xH, geo_.HLW.x, k, geo_.HLW.Typ, false); }

void Hauptfenster::rumpfmassUebernehmen(const QLineEdit* feld, double& ziel) {
    ziel = zahl(feld);
    GrundrissZeigen(Ansicht::Halb);
}

void Hauptfenster::Text_lR_LostFocus() { rumpfmassUebernehmen(ui.Text_lR, geo_.lR); }
void Hauptfenster::Text_Dmax_LostFocus() { rumpfmassUebernehmen(ui.Text_Dmax, geo_.Dmax); }
void Hauptfenster::Text_NA_LostFocus() { rumpfmassUebernehmen(ui.Text_NA, geo_.NA); }
void Hauptfenster::Text_RH_LostFocus() {
    geo_.RH = abstandAusFeld();
    GrundrissZeigen(Ansicht::Halb);
}
void Hauptfenster::Text_Gew_LostFocus() { geo_.Gew = zahl(ui.Text_Gew, Groesse::Gewicht); }

void Hauptfenster::Text_Stabopt_GotFocus() { geo_.Stabopt = stabilitaetsmass(); }

void Hauptfenster::Text_R_LostFocus() { GrundrissZeigen(Ansicht::Halb); }

}  // namespace cgplan
