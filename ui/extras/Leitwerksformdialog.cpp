/*
 * Builds the non-modal tail-form dialog and its front-view sketch. Three radio buttons choose the
 * form by index, cast to Leitwerksform (index 1 is the V-tail). Every toggle and every keystroke
 * in the angle or height field calls skizzieren. skizzieren parses the fields through eingabe,
 * updates the sketch only for valid input, shows eingabe's error in the hint line, and enables
 * "Übernehmen" only for a valid configuration. zeigen loads a Leitwerk into the fields and records
 * the units the height is shown in; the button reads the fields again and hands the result to
 * uebernehmen.
 */
#include "ui/extras/Leitwerksformdialog.h"

#include "adapter/Sprache.h"
#include "model/Leitwerksform.h"
#include "ui/Feldtext.h"
#include "ui/Massfeld.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cgplan {

// The configuration seen from ahead: the wing as a line through the centre, the second surface
// at its height, a V-tail's halves rising at their angle.
class Frontskizze : public QWidget {
public:
    // A fixed white background with black text keeps the sketch the same under any palette;
    // autoFillBackground paints the Window colour.
    explicit Frontskizze(QWidget* eltern) : QWidget(eltern) {
        setMinimumSize(260, 130);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
    }

    // Stores a copy for paintEvent, describes it for a screen reader, then update schedules a
    // repaint.
    void setzen(const Leitwerk& lw) {
        lw_ = lw;
        // What the sketch shows, with its values, for a screen reader.
        const QString hoehe =
            QString::fromStdString(MassZahl(lw.Hoehe, Groesse::Laenge, AktuelleEinheit(), Dezimaltrenner(), "0.0"));
        // The form is chosen as in paintEvent's caption: V-tail, canard, otherwise the plain tail.
        setAccessibleDescription(MitEinheitenwoertern(
            lw.Form == Leitwerksform::V ? Tr("Leitwerksformdialog",
                                             "V-Leitwerk, Hälften %1° über der Waagrechten, Wurzel %2 mm über der "
                                             "Flügelebene")
                                              .arg(Zahltext(lw.Winkel, "0.0"), hoehe)
            : lw.Form == Leitwerksform::Ente
                ? Tr("Leitwerksformdialog", "Ente vor dem Flügel, %1 mm über der Flügelebene").arg(hoehe)
                : Tr("Leitwerksformdialog", "Höhenleitwerk %1 mm über der Flügelebene").arg(hoehe)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        // The wing line lies at 70 % of the height and spans 90 % of the width, centred.
        const double mitte = w / 2, flaeche = h * 0.7;
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(mitte - 0.45 * w, flaeche), QPointF(mitte + 0.45 * w, flaeche));
        p.setPen(QPen(Qt::black, 1));
        p.drawText(QRectF(4, flaeche + 4, w - 8, h - flaeche - 4), Qt::AlignLeft | Qt::AlignTop,
                   Tr("Leitwerksformdialog", "Tragflügel"));
        // The height to scale with the half span of the sketch's second surface, 0.2·w.
        const double halb = 0.2 * w;
        // A height of 300 maps to halb pixels, clamped between a quarter of the height below the
        // wing and 0.6 of it above. Example: w = 260, h = 130, halb = 52; a height of 150 lies 26
        // px above the wing, and -1000 gives -173.3, clamped to -32.5.
        const double hoehe = std::clamp(lw_.Hoehe / 300.0 * halb, -0.25 * h, 0.6 * h);
        const double y = flaeche - hoehe;
        // The halves rise only for a V-tail with a usable angle, converted from degrees to
        // radians; otherwise they are drawn flat.
        const double winkel =
            lw_.Form == Leitwerksform::V && WinkelBrauchbar(lw_.Winkel) ? lw_.Winkel * std::numbers::pi / 180 : 0.0;
        p.setPen(QPen(QColor(0, 0, 160), 3));
        // The two halves are mirrored about the root by seite; sin is subtracted because screen y
        // grows downward.
        for (double seite : {-1.0, 1.0})
            p.drawLine(QPointF(mitte, y),
                       QPointF(mitte + seite * halb * std::cos(winkel), y - halb * std::sin(winkel)));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // A dashed line from the wing to the root, only when the root is offset.
        if (hoehe != 0) p.drawLine(QPointF(mitte, flaeche), QPointF(mitte, y));
        p.setPen(QPen(QColor(0, 0, 160), 1));
        const QString name = lw_.Form == Leitwerksform::V      ? Tr("Leitwerksformdialog", "V-Leitwerk Γ")
                             : lw_.Form == Leitwerksform::Ente ? Tr("Leitwerksformdialog", "Ente (vor dem Flügel)")
                                                               : Tr("Leitwerksformdialog", "Höhenleitwerk");
        p.drawText(QRectF(4, 4, w - 8, 20), Qt::AlignLeft | Qt::AlignTop, name);
    }

private:
    Leitwerk lw_;
};

Leitwerksformdialog::Leitwerksformdialog(QWidget* eltern) : Nebendialog(eltern, QStringLiteral("Leitwerksformdialog")) {
    auto* spalte = new QVBoxLayout(this);
    // The buttons are named Form_0 to Form_2 by their index, the same index eingabe casts to the
    // form.
    for (int i = 0; i < 3; ++i) {
        formen_[i] = new QRadioButton(this);
        formen_[i]->setObjectName(QStringLiteral("Form_%1").arg(i));
        spalte->addWidget(formen_[i]);
        connect(formen_[i], &QRadioButton::toggled, this, [this] { skizzieren(); });
    }
    // Both fields start at "0", so eingabe has numbers before zeigen fills them.
    winkel_ = new QLineEdit(QStringLiteral("0"), this);
    winkel_->setObjectName(QStringLiteral("Text_Winkel"));
    Zahlenfeld(winkel_);
    hoehe_ = new QLineEdit(QStringLiteral("0"), this);
    hoehe_->setObjectName(QStringLiteral("Text_Hoehe"));
    Zahlenfeld(hoehe_, Groesse::Laenge);

    auto* eingaben = new QFormLayout;
    winkelBez_ = new QLabel(this);
    winkelBez_->setBuddy(winkel_);
    auto* hoeheBez = new QLabel(this);
    hoeheBez->setBuddy(hoehe_);
    eingaben->addRow(winkelBez_, winkel_);
    eingaben->addRow(hoeheBez, hoehe_);
    spalte->addLayout(eingaben);
    skizze_ = new Frontskizze(this);
    skizze_->setObjectName(QStringLiteral("Frontansicht"));

    spalte->addWidget(skizze_, 1);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Leitwerksformhinweis"));
    hinweis_->setTextFormat(Qt::PlainText);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    // textChanged, so the sketch and the hint follow every keystroke.
    connect(winkel_, &QLineEdit::textChanged, this, [this] { skizzieren(); });
    connect(hoehe_, &QLineEdit::textChanged, this, [this] { skizzieren(); });

    ok_ = knopf(QStringLiteral("Uebernehmen"), QDialogButtonBox::ApplyRole);
    // skizzieren runs here too, so the sketch's spoken description and the hint follow the new
    // language.
    texte_.binden([=, this] {
        setWindowTitle(Tr("Leitwerksformdialog", "Leitwerksform"));
        formen_[0]->setText(Tr("Leitwerksformdialog", "Normal (Höhenleitwerk hinten)"));
        formen_[1]->setText(Tr("Leitwerksformdialog", "V-Leitwerk (Werte abgewickelt)"));
        formen_[2]->setText(Tr("Leitwerksformdialog", "Ente (Entenflügel vor dem Tragflügel)"));
        winkelBez_->setText(Tr("Leitwerksformdialog", "V-Winkel über der Waagrechten (Grad)"));
        hoeheBez->setText(MitEinheitenwoertern(Tr("Leitwerksformdialog", "Höhe der Wurzel über der Flügelebene (mm)")));
        // The spoken names are the visible captions.
        winkel_->setAccessibleName(winkelBez_->text());
        hoehe_->setAccessibleName(hoeheBez->text());
        skizze_->setAccessibleName(Tr("Leitwerksformdialog", "Skizze von vorn"));
        ok_->setText(Tr("Leitwerksformdialog", "Übernehmen"));
        skizzieren();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        QString fehler;
        // The error is not shown here; skizzieren already shows it in the hint line.
        if (const std::optional<Leitwerk> lw = eingabe(fehler); lw && uebernehmen) uebernehmen(*lw);
    });
    spalte->addWidget(knoepfe());
    // A default Leitwerk, so that one form is checked and the sketch has values from the start.
    zeigen({});
}

void Leitwerksformdialog::zeigen(const Leitwerk& lw) {
    // The form's value picks its button; auto-exclusivity unchecks the other two.
    formen_[static_cast<int>(lw.Form)]->setChecked(true);
    winkel_->setText(Volltext(lw.Winkel));
    // Recorded before the height is shown, so the field's text and einheit_ agree.
    einheit_ = AktuelleEinheit();
    DialogMassZeigen(hoehe_, lw.Hoehe, Groesse::Laenge);
    skizzieren();
}

// The height typed keeps its value when the units change; the sketch's words follow.
void Leitwerksformdialog::nachSprachwechsel() {
    // The typed height is converted to the new units before the sketch reads it again.
    MassfelderFolgen({hoehe_}, Groesse::Laenge, einheit_);
    skizzieren();
}

// An angle only for a V-tail; each value within what the calculation takes.
std::optional<Leitwerk> Leitwerksformdialog::eingabe(QString& fehler) const {
    Leitwerk lw;
    // If no button were checked, Form would keep the default of Leitwerk.
    for (int i = 0; i < 3; ++i)
        if (formen_[i]->isChecked()) lw.Form = static_cast<Leitwerksform>(i);
    Feldleser lies;
    // The angle field is read only for a V-tail; otherwise it counts as 0.0, so text in the
    // disabled field cannot block the input.
    const std::optional<double> winkel = lw.Form == Leitwerksform::V ? lies(winkel_) : 0.0,
                                hoehe = lies.mass(hoehe_, Groesse::Laenge, einheit_);
    if (!lies.gut()) {
        fehler = lies.fehler();
        return std::nullopt;
    }
    // The same check also applies to the 0.0 taken for other forms.
    if (!WinkelBrauchbar(*winkel)) {
        fehler = Tr("Leitwerksformdialog", "Der V-Winkel liegt von 0 bis unter 90°.");
        return std::nullopt;
    }
    // Written as a negated comparison, so a NaN height is rejected too.
    if (!(std::fabs(*hoehe) <= HoeheHoechstens)) {
        // The limit is stated in the units the height was typed in, with no decimals.
        fehler = MitEinheitenwoertern(Tr("Leitwerksformdialog", "Die Höhe liegt zwischen -%1 und %1 mm."))
                     .arg(InEinheit(HoeheHoechstens, Groesse::Laenge, einheit_), 0, 'f', 0);
        return std::nullopt;
    }
    lw.Winkel = *winkel;
    lw.Hoehe = *hoehe;
    return lw;
}

void Leitwerksformdialog::skizzieren() {
    // Index 1 is the V-tail; only then can the angle be edited.
    const bool v = formen_[1]->isChecked();
    winkel_->setEnabled(v);
    winkelBez_->setEnabled(v);
    QString fehler;
    const std::optional<Leitwerk> lw = eingabe(fehler);
    // With invalid input, the sketch keeps the last valid configuration.
    if (lw) skizze_->setzen(*lw);
    // fehler stays empty on success, so a valid input clears the hint.
    hinweis_->setText(fehler);
    ok_->setEnabled(lw.has_value());
}

}  // namespace cgplan
