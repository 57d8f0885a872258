// The planform picture: gathering what the drawing reads, and the three display switches.
#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "model/Anordnung.h"
#include "model/Zahl.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"
#include "ui/extras/Wirbelgitterdialog.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace cgplan {

namespace {

Spaltentexte texteDerSpalten(std::span<QLineEdit* const> s, std::span<QLineEdit* const> x,
                             std::span<QLineEdit* const> t) {
    Spaltentexte texte;
    for (std::size_t k = 0; k < s.size(); ++k) {
        texte.s[k] = MassText(s[k], Groesse::Laenge);
        texte.x[k] = MassText(x[k], Groesse::Laenge);
        texte.t[k] = MassText(t[k], Groesse::Laenge);
    }
    return texte;
}

}  // namespace

// The drawing shows what stands in the fields, which may differ from the record.
GrundrissDaten Hauptfenster::grundrissDaten() const {
    GrundrissDaten d = GrundrissAusSpalten(geo_, texteDerSpalten(ui.Text_s, ui.Text_x, ui.Text_t),
                                           texteDerSpalten(ui.Text_sH, ui.Text_xH, ui.Text_tH));
    d.grafikAn = ui.ChkGrafik->isChecked();
    // A larger window's picture is larger by as many twips; at the layout's own size exactly it.
    d.bildBreite += 15.0 * zuwachs_.width();
    d.bildHoehe += 15.0 * zuwachs_.height();
    return d;
}

void Hauptfenster::bildZeigen() {
    ui.Linie_Layout[1]->show();
    ui.chkErsatz->show();
    ui.picGrafik->show();
    ui.picGrafik->update();
    // What the picture shows, for a screen reader.
    ui.picGrafik->setAccessibleName(Tr("Hauptfenster", "Grundriss"));
    ui.picGrafik->setAccessibleDescription(bildText_);
}

void Hauptfenster::GrundrissZeigen(Ansicht modus) {
    // A field marked as a typing mistake is drawn from no number: the picture stays as it was.
    if (ersterTippfehler()) return;
    // The planform alone: the switches of the overall view and the overlay, and the legends of
    // the marks, say so.
    if (modus == Ansicht::Halb) {
        Ansichtsmodus_ = Ansicht::Halb;
        for (QCheckBox* schalter : {ui.ChkGesAns, ui.chkErsatz}) {
            const QSignalBlocker still(schalter);
            schalter->setChecked(false);
        }
        for (QLabel* legende : {npLegende_, waegungLegende_, empfehlungLegende_}) legende->hide();
    }
    bildText_ = modus == Ansicht::Gesamt ? Tr("Hauptfenster", "Gesamtansicht von Tragflügel und Höhenleitwerk")
                                         : Tr("Hauptfenster", "Halbansicht von Tragflügel und Höhenleitwerk");
    if (GrundrissZeichnen(modus, grundrissDaten(), bild_, lage_))
        bildZeigen();
    else
        ui.picGrafik->hide();
}

// Every display switch redraws the planform and then the overlay in the current view, with the
// marks of the open dialogs.
void Hauptfenster::ChkGrafik_Click() {
    // Nothing is drawn from a field marked as a typing mistake: the picture shown stays.
    if (ersterTippfehler()) {
        ui.picGrafik->setVisible(ui.ChkGrafik->isChecked());
        return;
    }
    Fensterbild f;
    f.planform = grundrissDaten();
    f.ueberlagerung = UeberlagerungAus(geo_, RSP_, Pi_);
    f.ueberlagerung.grafikAn = ui.ChkGrafik->isChecked();
    f.ueberlagerung.ersatzAn = ui.chkErsatz->isChecked();
    if (beurteilung_) {
        f.xEmpfohlen = beurteilung_->empfehlung.erstflug;
        f.xHinten = beurteilung_->empfehlung.RSP;
    }
    if (vergleichZeigen()) f.NPWirbelgitter = vergleich_->ergebnis()->NP;
    if (waegungZeigen()) {
        f.xGewogen = waegung_->marken()->xCG;
        f.xBallast = waegung_->marken()->xBallast;
    }
    const Fensterbildstand stand = FensterbildZeichnen(Ansichtsmodus_, f, bild_, lage_);
    // What the picture shows, for a screen reader: the view, then each thing marked in it.
    QStringList teile{Ansichtsmodus_ == Ansicht::Gesamt
                          ? Tr("Hauptfenster", "Gesamtansicht von Tragflügel und Höhenleitwerk")
                          : Tr("Hauptfenster", "Halbansicht von Tragflügel und Höhenleitwerk")};
    if (!stand.grundriss) ui.picGrafik->hide();
    npLegende_->setVisible(stand.ueberlagerung && f.NPWirbelgitter);
    waegungLegende_->setVisible(stand.ueberlagerung && f.xGewogen);
    empfehlungLegende_->setVisible(stand.ueberlagerung && f.xEmpfohlen);
    const char dezimal = Dezimaltrenner();
    if (const Zweitfluegel* z = ZweiterFluegelMitSpannweite(geo_))
        teile << (z->Art == Anordnung::Tandem
                      ? Tr("Hauptfenster", "Tandem mit dem zweiten Flügel dahinter")
                      : Tr("Hauptfenster", "Doppeldecker, der untere Flügel gestrichelt, wo ihn der obere verdeckt"));
    if (f.ueberlagerung.ersatzAn) teile << Tr("Hauptfenster", "mit Ersatzgeometrie");
    // Positions in the units shown.
    const auto lage = [dezimal](double mm) {
        return QString::fromStdString(MassZahl(mm, Groesse::Laenge, AktuelleEinheit(), dezimal));
    };
    if (f.ueberlagerung.FTF != 0)
        teile << MitEinheitenwoertern(Tr("Hauptfenster", "Schwerpunkt %1 mm hinter der Vorderkante der Flügelwurzel"))
                     .arg(lage(RSP_));
    if (f.xEmpfohlen && f.xHinten)
        //: %1 and %2: positions with their unit ("85 mm", "3.35 in").
        teile << Tr("Hauptfenster", "Erstflug-Schwerpunkt %1, hinterste Lage %2")
                     .arg(QString::fromStdString(Schwerpunktangabe(*f.xEmpfohlen, AktuelleEinheit(), dezimal)),
                          QString::fromStdString(Schwerpunktangabe(*f.xHinten, AktuelleEinheit(), dezimal)));
    if (f.xGewogen)
        teile << MitEinheitenwoertern(Tr("Hauptfenster", "Schwerpunkt gewogen %1 mm")).arg(lage(*f.xGewogen));
    if (f.NPWirbelgitter)
        teile << MitEinheitenwoertern(Tr("Hauptfenster", "Neutralpunkt (Wirbelgitter) %1 mm"))
                     .arg(lage(*f.NPWirbelgitter));
    bildText_ = teile.join(QStringLiteral(", "));
    if (stand.grundriss || stand.ueberlagerung) bildZeigen();
}

void Hauptfenster::chkErsatz_Click() { ChkGrafik_Click(); }

void Hauptfenster::ChkGesAns_Click() {
    Ansichtsmodus_ = ui.ChkGesAns->isChecked() ? Ansicht::Gesamt : Ansicht::Halb;
    ChkGrafik_Click();
}

}  // namespace cgplan
