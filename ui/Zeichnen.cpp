// The planform picture: gathering what the drawing reads, and the three display switches.
#include "Hauptfenster.h"

#include "Steuertabelle.h"
#include "Zahl.h"

#include <QCheckBox>
#include <QLineEdit>

namespace cgplan {

namespace {

const Steuerelement& bildZeile() {
    for (const Steuerelement& s : Steuertabelle())
        if (s.name == "picGrafik") return s;
    return Steuertabelle().front();
}

}  // namespace

// The drawing shows what stands in the fields, which may differ from the record.
GrundrissDaten Hauptfenster::grundrissDaten() const {
    auto zahl = [this](const char* name, int index) { return EinfachAusText(feld(name, index)->text().toStdString()); };
    GrundrissDaten d;
    d.grafikAn = kaestchen("ChkGrafik")->isChecked();
    d.B = geo_.TF.B;
    d.lR = Einfach(geo_.lR);
    d.NA = Einfach(geo_.NA);
    d.RH = Einfach(geo_.RH);
    d.typTF = geo_.TF.Typ;
    d.typHLW = geo_.HLW.Typ;
    for (int k = 0; k < 4; ++k) {
        d.tTF[k] = zahl("Text_t", k);
        if (k > 0) d.xTF[k] = zahl("Text_x", k), d.sTF[k] = zahl("Text_s", k);
    }
    for (int k = 0; k < 3; ++k) {
        d.tHLW[k] = zahl("Text_tH", k);
        if (k > 0) d.xHLW[k] = zahl("Text_xH", k), d.sHLW[k] = zahl("Text_sH", k);
    }
    d.bildBreite = bildZeile().breite;
    d.bildHoehe = bildZeile().hoehe;
    return d;
}

void Hauptfenster::bildZeigen() {
    element("Linie_Layout_1")->show();
    element("chkErsatz")->show();
    element("picGrafik")->show();
    element("picGrafik")->update();
}

void Hauptfenster::GrundrissZeichnen(const std::int16_t& modus) {
    if (cgplan::GrundrissZeichnen(modus, grundrissDaten(), bild_, lage_)) bildZeigen();
    else element("picGrafik")->hide();
}

void Hauptfenster::RumpfErsatzZeichnen(const std::int16_t& modus) {
    UeberlagerungDaten d;
    d.grafikAn = kaestchen("ChkGrafik")->isChecked();
    d.ersatzAn = kaestchen("chkErsatz")->isChecked();
    d.beTF = geo_.TF.be;
    d.teTF = geo_.TF.te;
    d.xeTF = geo_.TF.xe;
    d.FTF = geo_.TF.F;
    d.beHLW = geo_.HLW.be;
    d.teHLW = geo_.HLW.te;
    d.xeHLW = geo_.HLW.xe;
    d.RSP = RSP_;
    d.NA = geo_.NA;
    d.Dmax = geo_.Dmax;
    d.lR = geo_.lR;
    d.RH = geo_.RH;
    d.Pi = Pi_;
    if (cgplan::RumpfErsatzZeichnen(modus, d, bild_, lage_)) bildZeigen();
}

void Hauptfenster::ChkGrafik_Click() {
    GrundrissZeichnen(Ansichtsmodus_);
    RumpfErsatzZeichnen(Ansichtsmodus_);
}

void Hauptfenster::chkErsatz_Click() {
    GrundrissZeichnen(Ansichtsmodus_);
    RumpfErsatzZeichnen(Ansichtsmodus_);
}

void Hauptfenster::ChkGesAns_Click() {
    Ansichtsmodus_ = kaestchen("ChkGesAns")->isChecked() ? 2 : 1;
    GrundrissZeichnen(Ansichtsmodus_);
    RumpfErsatzZeichnen(Ansichtsmodus_);
}

}  // namespace cgplan
