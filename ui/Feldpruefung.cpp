// What happens when a field loses the focus, and the key filter of the read-only fields.
#include "Hauptfenster.h"

#include "Zahl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

namespace cgplan {

namespace {

QString laenge(double wert) { return QString::fromStdString(Muster(wert, "###0.0")); }

// Splits "Text_s_2" into "Text_s" and 2; -1 for a name without index.
std::pair<QString, int> nameUndIndex(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^(.*)_(\\d)$"));
    const QRegularExpressionMatch treffer = muster.match(name);
    if (!treffer.hasMatch()) return {name, -1};
    return {treffer.captured(1), treffer.captured(2).toInt()};
}

// A key that puts a character into a field: printable keys, Backspace, Enter, Ctrl combinations.
bool erzeugtZeichen(const QKeyEvent* taste) {
    switch (taste->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return false;
        default: return !taste->text().isEmpty();
    }
}

// Focus that leaves for a menu or another window comes back; it is no leaving of the field.
bool echterWechsel(const QFocusEvent* fokus) {
    return fokus->reason() != Qt::PopupFocusReason && fokus->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

bool Hauptfenster::nurLesen(const QString& name) const {
    const auto [basis, k] = nameUndIndex(name);
    if (basis == "Text_s") return k == 0 || k == geo_.TF.Typ;
    if (basis == "Text_sH") return k == 0 || k == geo_.HLW.Typ;
    return name == "Text_x_0" || name == "Text_xH_0";
}

// The key filters: a key that would put a character into a read-only field beeps instead.
bool Hauptfenster::Text_s_KeyPress(int k) { return tasteVerwerfen(k == 0 || k == geo_.TF.Typ); }
bool Hauptfenster::Text_sH_KeyPress(int k) { return tasteVerwerfen(k == 0 || k == geo_.HLW.Typ); }
bool Hauptfenster::Text_x_KeyPress(int k) { return tasteVerwerfen(k == 0); }
bool Hauptfenster::Text_xH_KeyPress(int k) { return tasteVerwerfen(k == 0); }

bool Hauptfenster::tasteVerwerfen(bool verwerfen) {
    if (verwerfen) plattform_.piepen();
    return verwerfen;
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* f = qobject_cast<QLineEdit*>(objekt);
    if (!f) return QMainWindow::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            if (erzeugtZeichen(static_cast<QKeyEvent*>(ereignis))) {
                const auto [basis, k] = nameUndIndex(f->objectName());
                if (basis == "Text_s") return Text_s_KeyPress(k);
                if (basis == "Text_sH") return Text_sH_KeyPress(k);
                if (basis == "Text_x") return Text_x_KeyPress(k);
                if (basis == "Text_xH") return Text_xH_KeyPress(k);
            }
            break;
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            // Neither a paste from the context menu nor a drop gets into a read-only field.
            if (nurLesen(f->objectName())) return true;
            break;
        case QEvent::FocusOut:
            if (echterWechsel(static_cast<QFocusEvent*>(ereignis))) feldVerlassen(f->objectName());
            break;
        case QEvent::FocusIn:
            if (f->objectName() == "Text_Stabopt" && echterWechsel(static_cast<QFocusEvent*>(ereignis)))
                Text_Stabopt_GotFocus();
            break;
        default: break;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// A menu takes no focus, so a field being edited would not yet have stored its value.
void Hauptfenster::eingabeUebernehmen() {
    if (auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget()); f && f->window() == this)
        feldVerlassen(f->objectName());
}

void Hauptfenster::feldVerlassen(const QString& name) {
    const auto [basis, k] = nameUndIndex(name);
    if (basis == "Text_s") Text_s_LostFocus(k);
    else if (basis == "Text_sH") Text_sH_LostFocus(k);
    else if (basis == "Text_t") Text_t_LostFocus(k);
    else if (basis == "Text_x") Text_x_LostFocus(k);
    else if (basis == "Text_tH") Text_tH_LostFocus(k);
    else if (basis == "Text_xH") Text_xH_LostFocus(k);
    else if (name == "Text_B") Text_B_LostFocus();
    else if (name == "Text_BH") Text_BH_LostFocus();
    else if (name == "Text_R") Text_R_LostFocus();
    else if (name == "Text_Gew") Text_Gew_LostFocus();
    else if (name == "Text_lR") Text_lR_LostFocus();
    else if (name == "Text_Dmax") Text_Dmax_LostFocus();
    else if (name == "Text_NA") Text_NA_LostFocus();
    else if (name == "Text_RH") Text_RH_LostFocus();
}

float Hauptfenster::einfach(const char* name, int index) const {
    return EinfachAusText(feld(name, index)->text().toStdString());
}

double Hauptfenster::zahl(const QString& name) const { return ZahlAusText(feld(name)->text().toStdString()); }

void Hauptfenster::Text_B_LostFocus() {
    geo_.TF.B = EinfachAusText(feld("Text_B")->text().toStdString());
    const float halb = geo_.TF.B / 2;
    const int typ = geo_.TF.Typ;
    for (int k = 3; k >= typ; --k) feld("Text_s", k)->setText(laenge(halb));
    // Kinks beyond the new half span are pulled back to it on screen only.
    for (int k = 1; k <= typ; ++k)
        if (halb < einfach("Text_s", k)) feld("Text_s", k)->setText(laenge(halb));
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_BH_LostFocus() {
    geo_.HLW.B = EinfachAusText(feld("Text_BH")->text().toStdString());
    const float halb = geo_.HLW.B / 2;
    const int typ = geo_.HLW.Typ;
    for (int k = 2; k >= typ; --k) feld("Text_sH", k)->setText(laenge(halb));
    for (int k = 1; k <= typ; ++k)
        if (halb < einfach("Text_sH", k)) feld("Text_sH", k)->setText(laenge(halb));
    GrundrissZeichnen(1);
}

namespace {

// Walking inwards from the tip, a station beyond its outer neighbour takes that neighbour's text.
void stationenOrdnen(const std::function<QLineEdit*(int)>& spalte, int typ) {
    for (int j = typ; j >= 1; --j) {
        if (ZahlAusText(spalte(j - 1)->text().toStdString()) > ZahlAusText(spalte(j)->text().toStdString()))
            spalte(j - 1)->setText(spalte(j)->text());
    }
}

}  // namespace

void Hauptfenster::Text_s_LostFocus(int k) {
    if (k == 1) geo_.TF.s[Knick1] = einfach("Text_s", 1);
    if (k == 2) geo_.TF.s[Knick2] = einfach("Text_s", 2);
    GrundrissZeichnen(1);
    stationenOrdnen([this](int j) { return feld("Text_s", j); }, geo_.TF.Typ);
}

void Hauptfenster::Text_sH_LostFocus(int k) {
    if (k == 1) geo_.HLW.s[Knick1] = einfach("Text_sH", 1);
    stationenOrdnen([this](int j) { return feld("Text_sH", j); }, geo_.HLW.Typ);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_t_LostFocus(int k) {
    float* t = geo_.TF.t;
    if (k == 0) t[Innen] = einfach("Text_t", 0);
    if (k == 1) t[Knick1] = einfach("Text_t", 1);
    if (k == 2) t[Knick2] = einfach("Text_t", 2);
    // The tip column is copied into the hidden columns above it; the tip is read from the last.
    const int typ = geo_.TF.Typ;
    for (int j = 3; j >= typ; --j) feld("Text_t", j)->setText(feld("Text_t", typ)->text());
    t[Aussen] = einfach("Text_t", 3);
    t[Knick2] = einfach("Text_t", 2);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_x_LostFocus(int k) {
    float* x = geo_.TF.x;
    if (k == 1) x[Knick1] = einfach("Text_x", 1);
    if (k == 2) x[Knick2] = einfach("Text_x", 2);
    const int typ = geo_.TF.Typ;
    for (int j = 3; j >= typ; --j) feld("Text_x", j)->setText(feld("Text_x", typ)->text());
    x[Aussen] = einfach("Text_x", 3);
    x[Knick2] = einfach("Text_x", 2);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_tH_LostFocus(int k) {
    float* t = geo_.HLW.t;
    if (k == 0) t[Innen] = einfach("Text_tH", 0);
    if (k == 1) t[Knick1] = einfach("Text_tH", 1);
    const int typ = geo_.HLW.Typ;
    for (int j = 2; j >= typ; --j) feld("Text_tH", j)->setText(feld("Text_tH", typ)->text());
    t[Aussen] = einfach("Text_tH", 2);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_xH_LostFocus(int k) {
    float* x = geo_.HLW.x;
    if (k == 1) x[Knick1] = einfach("Text_xH", 1);
    const int typ = geo_.HLW.Typ;
    for (int j = 2; j >= typ; --j) feld("Text_xH", j)->setText(feld("Text_xH", typ)->text());
    x[Aussen] = einfach("Text_xH", 2);
    GrundrissZeichnen(1);
}

void Hauptfenster::rumpfmassUebernehmen(const char* name, double& ziel) {
    ziel = zahl(name);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_lR_LostFocus() { rumpfmassUebernehmen("Text_lR", geo_.lR); }
void Hauptfenster::Text_Dmax_LostFocus() { rumpfmassUebernehmen("Text_Dmax", geo_.Dmax); }
void Hauptfenster::Text_NA_LostFocus() { rumpfmassUebernehmen("Text_NA", geo_.NA); }
void Hauptfenster::Text_RH_LostFocus() { rumpfmassUebernehmen("Text_RH", geo_.RH); }
void Hauptfenster::Text_Gew_LostFocus() { geo_.Gew = zahl("Text_Gew"); }

void Hauptfenster::Text_Stabopt_GotFocus() { geo_.Stabopt = zahl("Text_Stabopt"); }

void Hauptfenster::Text_R_LostFocus() { GrundrissZeichnen(1); }

}  // namespace cgplan
