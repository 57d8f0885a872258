// The planform picture: gathering what the drawing reads, and the three display switches.
#include "ui/Hauptfenster.h"


#include <QCheckBox>
#include <QLineEdit>

namespace cgplan {

// The drawing shows what stands in the fields, which may differ from the record.
GrundrissDaten Hauptfenster::grundrissDaten() const {
    GrundrissDaten d = GrundrissKopf(geo_);
    d.grafikAn = kaestchen("ChkGrafik")->isChecked();
    for (int k = 0; k < 4; ++k) {
        d.tTF[k] = einfach("Text_t", k);
        if (k > 0) d.xTF[k] = einfach("Text_x", k), d.sTF[k] = einfach("Text_s", k);
    }
    for (int k = 0; k < 3; ++k) {
        d.tHLW[k] = einfach("Text_tH", k);
        if (k > 0) d.xHLW[k] = einfach("Text_xH", k), d.sHLW[k] = einfach("Text_sH", k);
    }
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
    UeberlagerungDaten d = UeberlagerungAus(geo_, RSP_, Pi_);
    d.grafikAn = kaestchen("ChkGrafik")->isChecked();
    d.ersatzAn = kaestchen("chkErsatz")->isChecked();
    if (cgplan::RumpfErsatzZeichnen(modus, d, bild_, lage_)) bildZeigen();
}

// Every display switch redraws the planform and then the overlay in the current view.
void Hauptfenster::ChkGrafik_Click() {
    GrundrissZeichnen(Ansichtsmodus_);
    RumpfErsatzZeichnen(Ansichtsmodus_);
}

void Hauptfenster::chkErsatz_Click() { ChkGrafik_Click(); }

void Hauptfenster::ChkGesAns_Click() {
    Ansichtsmodus_ = kaestchen("ChkGesAns")->isChecked() ? 2 : 1;
    ChkGrafik_Click();
}

}  // namespace cgplan
