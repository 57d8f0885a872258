// The wing and tail panels: columns by trapezoid type, and the record into the fields.
#include "ui/Hauptfenster.h"

#include "ui/Feldtext.h"
#include "ui/Steuertabelle.h"
#include "model/Typen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cgplan {

// Names and positions of one panel; wing and tail are laid out by the same steps.
struct Hauptfenster::Panel {
    const char* option;   // Trap, HTrap
    const char* spalte;   // column captions: Bez_s, Bez_sH
    const char* s;        // Text_s, Text_sH
    const char* x;        // Text_x, Text_xH
    const char* t;        // Text_t, Text_tH
    const char* spannweite;   // Text_B, Text_BH
    const char* sTitel;   // row captions shown and hidden with the root column
    const char* xTitel;
    const char* tTitel;
    int spalten;          // 4 wing, 3 tail
    int tOben, tObenRechteck;  // t row, twips
    bool istTragfluegel;
};

const Hauptfenster::Panel& Hauptfenster::tragfluegelPanel() {
    static const Panel p{"Trap", "Bez_s", "Text_s", "Text_x", "Text_t", "Text_B", "Bez_s_4", "Bez_x", "Bez_t",
                         4, 1920, 720, true};
    return p;
}

const Hauptfenster::Panel& Hauptfenster::leitwerkPanel() {
    static const Panel p{"HTrap", "Bez_sH", "Text_sH", "Text_xH", "Text_tH", "Text_BH", "Bez_sH_3", "Bez_xH", "Bez_tH",
                         3, 1680, 660, false};
    return p;
}

Grundriss& Hauptfenster::flaeche(const Panel& p) { return p.istTragfluegel ? geo_.TF : geo_.HLW; }

namespace {

void hintergrund(QWidget* w, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, farbe);
    w->setPalette(palette);
}

const QColor grau(192, 192, 192);
const QColor fensterfarbe(255, 255, 255);

}  // namespace

// Visibility, captions and s-field looks of the columns for type n (1 or more): column 0 the
// root, 1 .. n-1 the kinks, n the tip, the rest hidden.
void Hauptfenster::spaltenBeschriften(const Panel& p, std::int16_t n) {
    for (int k = 1; k < p.spalten; ++k) {
        const bool sichtbar = k <= n;
        for (const char* reihe : {p.spalte, p.s, p.x, p.t})
            element(QStringLiteral("%1_%2").arg(QLatin1String(reihe)).arg(k))->setVisible(sichtbar);
    }
    for (int k = 1; k <= n && k < p.spalten; ++k) {
        hintergrund(feld(p.s, k), k == n ? grau : fensterfarbe);
        QString titel = QStringLiteral("Außen");
        if (k < n) titel = n == 2 ? QStringLiteral("Knick") : QStringLiteral("Knick %1").arg(k);
        bezeichnung(QStringLiteral("%1_%2").arg(QLatin1String(p.spalte)).arg(k))->setText(titel);
    }
}

void Hauptfenster::maskeEinrichten(const Panel& p, std::int16_t n) {
    Grundriss& f = flaeche(p);
    // The record changes first: type, kinks at 0 onto the tip, a rectangle's root offset.
    MaskeDatenAnpassen(f, n, p.spalten - 2);
    const float halb = f.B / 2;
    feld(p.spannweite)->setText(Laengentext(f.B));
    feld(p.t, 0)->setText(Laengentext(f.t[Innen]));
    feld(p.s, 0)->setText(QStringLiteral("0.0"));
    feld(p.x, 0)->setText(QStringLiteral("0.0"));
    for (QWidget* w : {element(QStringLiteral("%1_0").arg(QLatin1String(p.t))), element(p.tTitel)})
        w->move(w->x(), Pixel(p.tOben));
    for (QWidget* w : {static_cast<QWidget*>(feld(p.s, 0)), static_cast<QWidget*>(feld(p.x, 0)),
                       element(QStringLiteral("%1_0").arg(QLatin1String(p.spalte))), element(p.sTitel), element(p.xTitel)})
        w->show();
    for (int k = 1; k < p.spalten; ++k) {
        feld(p.s, k)->setText(Laengentext(halb));
        feld(p.x, k)->setText(Laengentext(f.x[Aussen]));
        feld(p.t, k)->setText(Laengentext(f.t[Aussen]));
    }

    if (n == 0) {
        for (int k = 1; k < p.spalten; ++k) {
            feld(p.x, k)->setText(Laengentext(f.x[Innen]));
            feld(p.t, k)->setText(Laengentext(f.t[Innen]));
            for (const char* reihe : {p.spalte, p.s, p.x, p.t})
                element(QStringLiteral("%1_%2").arg(QLatin1String(reihe)).arg(k))->hide();
        }
        for (QWidget* w : {static_cast<QWidget*>(feld(p.s, 0)), static_cast<QWidget*>(feld(p.x, 0)),
                           element(QStringLiteral("%1_0").arg(QLatin1String(p.spalte))), element(p.sTitel),
                           element(p.xTitel)})
            w->hide();
        for (QWidget* w : {element(QStringLiteral("%1_0").arg(QLatin1String(p.t))), element(p.tTitel)})
            w->move(w->x(), Pixel(p.tObenRechteck));
    } else {
        spaltenBeschriften(p, n);
        for (int k = 1; k < n; ++k) {
            const int station = StationDerSpalte(n, k);
            feld(p.s, k)->setText(Laengentext(f.s[station]));
            feld(p.x, k)->setText(Laengentext(f.x[station]));
            feld(p.t, k)->setText(Laengentext(f.t[station]));
        }
    }
    nurLesenEinrichten();
}

void Hauptfenster::TFMaskeEinrichten(std::int16_t typ) { maskeEinrichten(tragfluegelPanel(), typ); }

void Hauptfenster::HLWMaskeEinrichten(std::int16_t typ) { maskeEinrichten(leitwerkPanel(), typ); }

void Hauptfenster::Trap_Click(int index) {
    TFMaskeEinrichten(static_cast<std::int16_t>(index));
    GrundrissZeichnen(Ansichtsmodus_);
}

void Hauptfenster::HTrap_Click(int index) {
    HLWMaskeEinrichten(static_cast<std::int16_t>(index));
    GrundrissZeichnen(Ansichtsmodus_);
}

void Hauptfenster::TypenEinstellen() {
    geo_.TF.F = 0;
    option("Trap", kennung_.LadeTypTF)->setChecked(true);
    option("HTrap", kennung_.LadeTypHLW)->setChecked(true);
    TFMaskeEinrichten(kennung_.LadeTypTF);
    HLWMaskeEinrichten(kennung_.LadeTypHLW);
    KnickeAufSpitze(geo_.TF, kennung_.LadeTypTF, 2);
    KnickeAufSpitze(geo_.HLW, kennung_.LadeTypHLW, 1);
    kaestchen("ChkGrafik")->setChecked(true);
    kaestchen("ChkGesAns")->setChecked(false);
    kaestchen("chkErsatz")->setChecked(false);
    kaestchen("chkErsatz")->setEnabled(false);
    Ansichtsmodus_ = 1;
    GrundrissZeichnen(1);
}

void Hauptfenster::GeoInFelder() {
    feld("Text_lR")->setText(Laengentext(geo_.lR));
    feld("Text_Dmax")->setText(Laengentext(geo_.Dmax));
    feld("Text_NA")->setText(Laengentext(geo_.NA));
    feld("Text_RH")->setText(Laengentext(geo_.RH));
    feld("Text_Stabopt")->setText(Laengentext(geo_.Stabopt));
    feld("Text_Gew")->setText(QString::fromStdString(Muster(geo_.Gew, "#0.00")));
    // The type comes from the selected option, not from the record.
    for (const Panel* p : {&tragfluegelPanel(), &leitwerkPanel()}) {
        const Grundriss& f = flaeche(*p);
        feld(p->spannweite)->setText(Laengentext(f.B));
        feld(p->t, 0)->setText(Laengentext(f.t[Innen]));
        feld(p->s, 0)->setText(QStringLiteral("0"));
        feld(p->x, 0)->setText(QStringLiteral("0"));
        const std::int16_t n = gewaehlt(p->option, p->spalten);
        if (n == 0) continue;
        spaltenBeschriften(*p, n);
        for (int k = 1; k <= n; ++k) {
            const int station = StationDerSpalte(n, k);
            feld(p->s, k)->setText(Laengentext(station == Aussen ? f.B / 2 : f.s[station]));
            feld(p->x, k)->setText(Laengentext(f.x[station]));
            feld(p->t, k)->setText(Laengentext(f.t[station]));
        }
    }
}

}  // namespace cgplan
