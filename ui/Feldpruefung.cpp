// What happens when a field loses the focus, and the key filter of the read-only fields.
#include "ui/Hauptfenster.h"

#include "ui/Feldtext.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace cgplan {

namespace {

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

// Keys without a character that still take text away: Delete and the cut and delete shortcuts.
bool loeschtText(const QKeyEvent* taste) {
    return taste->key() == Qt::Key_Delete || taste->matches(QKeySequence::Cut) ||
           taste->matches(QKeySequence::DeleteEndOfWord) || taste->matches(QKeySequence::DeleteStartOfWord) ||
           taste->matches(QKeySequence::DeleteEndOfLine) || taste->matches(QKeySequence::DeleteCompleteLine);
}

// Focus that leaves for a menu or another window comes back; it is no leaving of the field.
bool echterWechsel(const QFocusEvent* fokus) {
    return fokus->reason() != Qt::PopupFocusReason && fokus->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

// The root's s and x and the tip's s are computed, never typed.
bool Hauptfenster::nurLesen(const QString& reihe, int k) const {
    if (reihe == "Text_s") return k == 0 || k == geo_.TF.Typ;
    if (reihe == "Text_sH") return k == 0 || k == geo_.HLW.Typ;
    return (reihe == "Text_x" || reihe == "Text_xH") && k == 0;
}

// The read-only fields are read-only for Qt as well, so that Delete, cut, paste, the context
// menu and drops leave their text alone; they keep the not-allowed pointer.
void Hauptfenster::nurLesenEinrichten() {
    for (const char* reihe : {"Text_s", "Text_x", "Text_sH", "Text_xH"}) {
        const int spalten = QLatin1String(reihe).endsWith('H') ? 3 : 4;
        for (int k = 0; k < spalten; ++k) {
            QLineEdit* f = feld(reihe, k);
            const bool gesperrt = nurLesen(QLatin1String(reihe), k);
            f->setReadOnly(gesperrt);
            f->setCursor(gesperrt ? Qt::ForbiddenCursor : Qt::IBeamCursor);
        }
    }
}

// The key filters: a key that would put a character into a read-only field beeps instead.
bool Hauptfenster::Text_s_KeyPress(int k) { return tasteVerwerfen(nurLesen("Text_s", k)); }
bool Hauptfenster::Text_sH_KeyPress(int k) { return tasteVerwerfen(nurLesen("Text_sH", k)); }
bool Hauptfenster::Text_x_KeyPress(int k) { return tasteVerwerfen(nurLesen("Text_x", k)); }
bool Hauptfenster::Text_xH_KeyPress(int k) { return tasteVerwerfen(nurLesen("Text_xH", k)); }

bool Hauptfenster::tasteVerwerfen(bool verwerfen) {
    if (verwerfen) plattform_.piepen();
    return verwerfen;
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* f = qobject_cast<QLineEdit*>(objekt);
    if (!f) return QMainWindow::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            if (const auto* taste = static_cast<QKeyEvent*>(ereignis); erzeugtZeichen(taste) || loeschtText(taste)) {
                const auto [basis, k] = nameUndIndex(f->objectName());
                if (basis == "Text_s") return Text_s_KeyPress(k);
                if (basis == "Text_sH") return Text_sH_KeyPress(k);
                if (basis == "Text_x") return Text_x_KeyPress(k);
                if (basis == "Text_xH") return Text_xH_KeyPress(k);
            }
            break;
        case QEvent::FocusOut:
            if (!umbau_ && echterWechsel(static_cast<QFocusEvent*>(ereignis))) feldVerlassen(f->objectName());
            break;
        case QEvent::FocusIn:
            if (!umbau_ && f->objectName() == "Text_Stabopt" && echterWechsel(static_cast<QFocusEvent*>(ereignis)))
                Text_Stabopt_GotFocus();
            break;
        default: break;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// A menu takes no focus, so a field the user has typed into would not yet have stored its
// value. A field merely holding the focus stores nothing: its text may be a rounded copy.
void Hauptfenster::eingabeUebernehmen() {
    if (auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget()); f && f->window() == this && f->isModified())
        feldVerlassen(f->objectName());
}

Hauptfenster::Umbau::Umbau(Hauptfenster& fenster) : fenster_(fenster) {
    fenster_.eingabeUebernehmen();
    ++fenster_.umbau_;
    // The focus leaves the window's controls altogether; Qt would otherwise move it on into
    // whichever field comes next, and leaving that one later would store its shown text.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fenster_.centralWidget()->isAncestorOf(fokus))
        fokus->clearFocus();
}

Hauptfenster::Umbau::~Umbau() { --fenster_.umbau_; }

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

// The span's field: the tip column and the hidden ones above it show the new half span,
// kinks beyond it are pulled back to it on screen only.
void Hauptfenster::spannweiteVerlassen(const char* spannweite, const char* sReihe, Grundriss& f, int spalten) {
    f.B = EinfachAusText(feld(spannweite)->text().toStdString());
    const float halb = f.B / 2;
    for (int k = spalten - 1; k >= f.Typ; --k) feld(sReihe, k)->setText(Laengentext(halb));
    for (int k = 1; k <= f.Typ; ++k)
        if (halb < einfach(sReihe, k)) feld(sReihe, k)->setText(Laengentext(halb));
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_B_LostFocus() { spannweiteVerlassen("Text_B", "Text_s", geo_.TF, 4); }

void Hauptfenster::Text_BH_LostFocus() { spannweiteVerlassen("Text_BH", "Text_sH", geo_.HLW, 3); }

// Walking inwards from the tip, a station beyond its outer neighbour takes that neighbour's text.
void Hauptfenster::stationenOrdnen(const char* sReihe, int typ) {
    for (int j = typ; j >= 1; --j) {
        QLineEdit* innen = feld(sReihe, j - 1);
        QLineEdit* aussen = feld(sReihe, j);
        if (ZahlAusText(innen->text().toStdString()) > ZahlAusText(aussen->text().toStdString()))
            innen->setText(aussen->text());
    }
}

void Hauptfenster::Text_s_LostFocus(int k) {
    if (k == 1) geo_.TF.s[Knick1] = einfach("Text_s", 1);
    if (k == 2) geo_.TF.s[Knick2] = einfach("Text_s", 2);
    GrundrissZeichnen(1);
    stationenOrdnen("Text_s", geo_.TF.Typ);
}

void Hauptfenster::Text_sH_LostFocus(int k) {
    if (k == 1) geo_.HLW.s[Knick1] = einfach("Text_sH", 1);
    stationenOrdnen("Text_sH", geo_.HLW.Typ);
    GrundrissZeichnen(1);
}

// A chord or offset row: the left column goes to its own slot (column 0 only for the chords),
// the tip column is copied into the hidden columns above it, and the tip, and on the wing the
// second kink, are read back from their columns. Kinks a type does not use so stay on the tip.
void Hauptfenster::reiheVerlassen(const char* reihe, float* werte, int k, int typ, int spalten, bool mitWurzel) {
    if (k == 0 && mitWurzel) werte[Innen] = einfach(reihe, 0);
    if (k >= 1 && k <= spalten - 2) werte[Knick1 + k - 1] = einfach(reihe, k);
    for (int j = spalten - 1; j >= typ; --j) feld(reihe, j)->setText(feld(reihe, typ)->text());
    werte[Aussen] = einfach(reihe, spalten - 1);
    if (spalten == 4) werte[Knick2] = einfach(reihe, 2);
    GrundrissZeichnen(1);
}

void Hauptfenster::Text_t_LostFocus(int k) { reiheVerlassen("Text_t", geo_.TF.t, k, geo_.TF.Typ, 4, true); }

void Hauptfenster::Text_x_LostFocus(int k) { reiheVerlassen("Text_x", geo_.TF.x, k, geo_.TF.Typ, 4, false); }

void Hauptfenster::Text_tH_LostFocus(int k) { reiheVerlassen("Text_tH", geo_.HLW.t, k, geo_.HLW.Typ, 3, true); }

void Hauptfenster::Text_xH_LostFocus(int k) { reiheVerlassen("Text_xH", geo_.HLW.x, k, geo_.HLW.Typ, 3, false); }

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
