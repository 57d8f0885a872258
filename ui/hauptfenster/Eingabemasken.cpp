// The wing and tail panels: columns by trapezoid type, and the record into the fields.
#include "adapter/Sprache.h"
#include "model/Typen.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/hauptfenster/Steuertabelle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <tuple>

namespace cgplan {

// The controls of one panel; wing and tail are laid out by the same steps.
struct Hauptfenster::Panel {
    Grundriss& f;
    std::span<QRadioButton* const> option;
    std::span<QLabel* const> spalte;  // column heads
    std::span<QLineEdit*const> s, x, t;
    QLineEdit* spannweite;
    QLabel* sTitel;  // row captions shown and hidden with the root column
    QLabel* xTitel;
    QLabel* tTitel;
    int tOben, tObenRechteck;  // t row, twips
    int knicke;                // 2 wing, 1 tail
    int spalten() const { return static_cast<int>(s.size()); }
};

Hauptfenster::Panel Hauptfenster::tragfluegelPanel() {
    return {geo_.TF,   ui.Trap,     std::span(ui.Bez_s).first<4>(),
            ui.Text_s, ui.Text_x,   ui.Text_t,
            ui.Text_B, ui.Bez_s[4], ui.Bez_x,
            ui.Bez_t,  1920,        720,
            2};
}

Hauptfenster::Panel Hauptfenster::leitwerkPanel() {
    return {geo_.HLW,   ui.HTrap,     std::span(ui.Bez_sH).first<3>(),
            ui.Text_sH, ui.Text_xH,   ui.Text_tH,
            ui.Text_BH, ui.Bez_sH[3], ui.Bez_xH,
            ui.Bez_tH,  1680,         660,
            1};
}

namespace {

void hintergrund(QWidget* w, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, farbe);
    w->setPalette(palette);
}

const QColor fensterfarbe(255, 255, 255);

std::size_t u(int k) { return static_cast<std::size_t>(k); }

}  // namespace

// Visibility, captions and s-field looks of the columns for a trapezoid type of n panels: column 0
// the root, 1 .. n-1 the kinks, n the tip, the rest hidden.
void Hauptfenster::spaltenBeschriften(const Panel& p, Trapeztyp typ) {
    const int n = Trapeze(typ);
    for (int k = 1; k < p.spalten(); ++k) {
        const bool sichtbar = k <= n;
        for (QWidget* w : {static_cast<QWidget*>(p.spalte[u(k)]), static_cast<QWidget*>(p.s[u(k)]),
                           static_cast<QWidget*>(p.x[u(k)]), static_cast<QWidget*>(p.t[u(k)])})
            w->setVisible(sichtbar);
    }
    for (int k = 1; k <= n && k < p.spalten(); ++k) {
        hintergrund(p.s[u(k)], k == n ? Grau : fensterfarbe);
        QString titel = Tr("Hauptfenster", "Außen");
        if (k < n) titel = n == 2 ? Tr("Hauptfenster", "Knick") : Tr("Hauptfenster", "Knick %1").arg(k);
        p.spalte[u(k)]->setText(titel);
    }
    zellenBenennen(p);
}

// A screen reader tells the cells apart by row and column, as the eye does.
void Hauptfenster::zellenBenennen(const Panel& p) {
    for (int k = 0; k < p.spalten(); ++k)
        for (QLineEdit* zelle : {p.s[u(k)], p.x[u(k)], p.t[u(k)]})
            zelle->setAccessibleName(zelle->property(sprechnameEigenschaft).toString() + ' ' +
                                     Spaltenwort(p.spalte[u(k)]->text()));
}

// The column heads and the cells' names of both panels as their types lay them out now.
void Hauptfenster::panelsBeschriften() {
    for (const Panel& p : {tragfluegelPanel(), leitwerkPanel()}) {
        const Trapeztyp typ = gewaehlt(p.option);
        if (typ != Trapeztyp::Rechteck) spaltenBeschriften(p, typ);
        zellenBenennen(p);
    }
}

// Column texts from `ab` on, each with the exact value behind it; the layout writes them all,
// loading the root's "0" as well.
void Hauptfenster::spaltenFuellen(const Panel& p, const Spaltenwerte& werte, const Spaltentexte& texte, int ab) {
    for (int k = ab; k < p.spalten(); ++k) {
        const std::size_t i = u(k);
        for (const auto& [feld, wert, text] :
             {std::tuple{p.s[i], werte.s[i], texte.s[i]}, std::tuple{p.x[i], werte.x[i], texte.x[i]},
              std::tuple{p.t[i], werte.t[i], texte.t[i]}})
            MassZeigen(feld, wert, Groesse::Laenge, QString::fromStdString(text));
    }
}

void Hauptfenster::maskeEinrichten(const Panel& p, Trapeztyp n) {
    // The record changes first: type, kinks at 0 onto the tip, a rectangle's root offset.
    MaskeDatenAnpassen(p.f, n, p.knicke);
    MassZeigen(p.spannweite, p.f.B, Groesse::Laenge, Laengentext(p.f.B));
    spaltenFuellen(p, SpaltenWerte(p.f, n, p.spalten()), SpaltenTexte(p.f, n, p.spalten(), "0.0"), 0);
    const bool rechteck = n == Trapeztyp::Rechteck;
    for (QWidget* w : {static_cast<QWidget*>(p.t[0]), static_cast<QWidget*>(p.tTitel)})
        w->move(w->x(), Pixel(rechteck ? p.tObenRechteck : p.tOben));
    for (QWidget* w : {static_cast<QWidget*>(p.s[0]), static_cast<QWidget*>(p.x[0]), static_cast<QWidget*>(p.spalte[0]),
                       static_cast<QWidget*>(p.sTitel), static_cast<QWidget*>(p.xTitel)})
        w->setVisible(!rechteck);
    if (rechteck) {
        // The chord alone, directly below the span; the hidden columns carry the rectangle.
        for (int k = 1; k < p.spalten(); ++k)
            for (QWidget* w : {static_cast<QWidget*>(p.spalte[u(k)]), static_cast<QWidget*>(p.s[u(k)]),
                               static_cast<QWidget*>(p.x[u(k)]), static_cast<QWidget*>(p.t[u(k)])})
                w->hide();
    } else {
        spaltenBeschriften(p, n);
    }
    nurLesenEinrichten();
}

void Hauptfenster::TFMaskeEinrichten(Trapeztyp typ) { maskeEinrichten(tragfluegelPanel(), typ); }

void Hauptfenster::HLWMaskeEinrichten(Trapeztyp typ) { maskeEinrichten(leitwerkPanel(), typ); }

void Hauptfenster::Trap_Click(int index) {
    TFMaskeEinrichten(static_cast<Trapeztyp>(index));
    GrundrissZeigen(Ansichtsmodus_);
    dialogeAuffrischen();
}

void Hauptfenster::HTrap_Click(int index) {
    HLWMaskeEinrichten(static_cast<Trapeztyp>(index));
    GrundrissZeigen(Ansichtsmodus_);
    dialogeAuffrischen();
}

// The record side (no area yet, kinks a type does not use on the tip) is the one cgplan-cli
// applies too; laying the panels out from the completed record shows the same texts as
// completing it after the layout.
void Hauptfenster::TypenEinstellen() {
    TypenAnwenden(geo_, kennung_.LadeTypTF, kennung_.LadeTypHLW);
    ui.Trap[u(Trapeze(kennung_.LadeTypTF))]->setChecked(true);
    ui.HTrap[u(Trapeze(kennung_.LadeTypHLW))]->setChecked(true);
    TFMaskeEinrichten(kennung_.LadeTypTF);
    HLWMaskeEinrichten(kennung_.LadeTypHLW);
    ui.ChkGrafik->setChecked(true);
    ui.ChkGesAns->setChecked(false);
    ui.chkErsatz->setChecked(false);
    ui.chkErsatz->setEnabled(false);
    Ansichtsmodus_ = Ansicht::Halb;
    GrundrissZeigen(Ansicht::Halb);
}

void Hauptfenster::GeoInFelder() {
    for (const auto& [feld, wert] :
         {std::pair{ui.Text_lR, geo_.lR}, std::pair{ui.Text_Dmax, geo_.Dmax}, std::pair{ui.Text_NA, geo_.NA}})
        MassZeigen(feld, wert, Groesse::Laenge, Laengentext(wert));
    abstandZeigen(geo_.RH);
    ui.Text_Stabopt->setText(Laengentext(geo_.Stabopt));
    MassZeigen(ui.Text_Gew, geo_.Gew, Groesse::Gewicht, QString::fromStdString(Muster(geo_.Gew, "#0.00")));
    for (const Panel& p : {tragfluegelPanel(), leitwerkPanel()}) {
        MassZeigen(p.spannweite, p.f.B, Groesse::Laenge, Laengentext(p.f.B));
        spaltenFuellen(p, SpaltenWerte(p.f, p.f.Typ, p.spalten()), SpaltenNachLaden(p.f, p.spalten()), 0);
        if (p.f.Typ != Trapeztyp::Rechteck) spaltenBeschriften(p, p.f.Typ);
    }
    leitwerksformZeigen();
}

}  // namespace cgplan
