// Number fields that hold no number: the first one, named, stops the calculation.
#include "adapter/Sprache.h"
#include "ui/Feldtext.h"
#include "ui/Feldwaechter.h"
#include "ui/hauptfenster/Hauptfenster.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace cgplan {

std::optional<Hauptfenster::Tippfehler> Hauptfenster::ersterTippfehler() const {
    struct Feld {
        const QLineEdit* feld;
        QString name;
    };
    std::vector<Feld> felder{{ui.Text_B, Tr("Hauptfenster", "Spannweite")}};
    const auto reihe = [&](const auto& felderDerReihe, const auto& koepfe, const QString& zeile) {
        for (std::size_t k = 0; k < felderDerReihe.size(); ++k)
            felder.push_back({felderDerReihe[k], zeile + ' ' + Spaltenwort(koepfe[k]->text())});
    };
    reihe(ui.Text_s, ui.Bez_s, Tr("Hauptfenster", "s-Koordinate"));
    reihe(ui.Text_x, ui.Bez_s, Tr("Hauptfenster", "Pfeilung"));
    reihe(ui.Text_t, ui.Bez_s, Tr("Hauptfenster", "Flügeltiefe"));
    //: HLW: Höhenleitwerk, the horizontal tail.
    felder.push_back({ui.Text_BH, Tr("Hauptfenster", "HLW-Spannweite")});
    //: HLW: Höhenleitwerk, the horizontal tail.
    reihe(ui.Text_sH, ui.Bez_sH, Tr("Hauptfenster", "HLW s-Koordinate"));
    //: HLW: Höhenleitwerk, the horizontal tail.
    reihe(ui.Text_xH, ui.Bez_sH, Tr("Hauptfenster", "HLW-Pfeilung"));
    //: HLW: Höhenleitwerk, the horizontal tail.
    reihe(ui.Text_tH, ui.Bez_sH, Tr("Hauptfenster", "HLW-Tiefe"));
    for (const auto& [feld, bezeichnung] : {std::pair{ui.Text_lR, ui.Bez_lR}, std::pair{ui.Text_Dmax, ui.Bez_Dmax},
                                            std::pair{ui.Text_NA, ui.Bez_NA}, std::pair{ui.Text_RH, ui.Bez_RH[0]}})
        felder.push_back({feld, bezeichnung->text().trimmed()});
    felder.push_back({ui.Text_Stabopt, Tr("Hauptfenster", "Stabilitätsmaß")});
    felder.push_back({ui.Text_Gew, Tr("Hauptfenster", "Gewicht")});

    for (const Feld& f : felder) {
        const Feldwaechter* waechter = Feldwaechter::von(f.feld);
        if (!f.feld->isVisible() || f.feld->isReadOnly() || !waechter || !waechter->fehlerhaft()) continue;
        // A long typo is cut, so that the line stays readable.
        const QString text = QFontMetrics(ui.Text1->font()).elidedText(f.feld->text(), Qt::ElideRight, 60);
        return Tippfehler{f.name, QString(waechter->grund()).replace(f.feld->text(), text)};
    }
    return std::nullopt;
}

QString Hauptfenster::tippfehler() const {
    const std::optional<Tippfehler> t = ersterTippfehler();
    return t ? Tr("Hauptfenster", "  FEHLER : %1 %2 ! ").arg(t->feld, t->grund) : QString();
}

bool Hauptfenster::ohneTippfehler(const QString& titel) {
    eingabeUebernehmen();
    const std::optional<Tippfehler> t = ersterTippfehler();
    if (!t) return true;
    //: %1: the field's name ("Flügeltiefe Innen"), %2: what is wrong with it ("»5OO« ist keine Zahl").
    plattform_.fehler(this, titel, Tr("Hauptfenster", "Erst das Feld berichtigen: %1 %2").arg(t->feld, t->grund));
    return false;
}

}  // namespace cgplan
