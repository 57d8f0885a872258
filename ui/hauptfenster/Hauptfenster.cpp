#include "ui/hauptfenster/Hauptfenster.h"

#include "adapter/Einstellungen.h"
#include "calc/ErsatzRechteck.h"
#include "model/Leitwerksform.h"
#include "ui/Feldtext.h"
#include "ui/Feldwaechter.h"
#include "ui/Menuezugang.h"
#include "ui/hauptfenster/Bildflaeche.h"
#include "ui/hauptfenster/Fokusrahmen.h"
#include "ui/hauptfenster/Steuertabelle.h"
#include "ui/hauptfenster/Texte.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <tuple>

namespace cgplan {

namespace {

// The client area holds the layout's right edge (11415) and bottom (7632) with a margin.
constexpr int clientBreite = 11700;
constexpr int clientHoehe = 7900;

// A control whose background the window sets gets its text colour with it, black where no
// other is given, in every state: a dark desktop theme's white text would vanish on the
// window's yellow, green, cyan and white. Disabled text stays grey, apart from enabled text.
void farbenSetzen(QWidget* w, const Steuerelement& s) {
    QPalette p = w->palette();
    if (s.hinten.isValid()) {
        for (const QPalette::ColorRole rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(rolle, s.hinten);
        w->setAutoFillBackground(true);
    }
    if (s.hinten.isValid() || s.vorne.isValid()) {
        const QColor text = s.vorne.isValid() ? s.vorne : QColor(Qt::black);
        for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(rolle, text);
            p.setColor(QPalette::Disabled, rolle, QColor(120, 120, 120));
        }
    }
    w->setPalette(p);
}

}  // namespace

Hauptfenster::Hauptfenster(Plattform& plattform, QWidget* eltern) : QMainWindow(eltern), plattform_(plattform) {
    setWindowTitle(Tr("Hauptfenster", "Schwerpunktsermittlung von Flugmodellen"));
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    steuerelementeAnlegen();
    extrasAnlegen();
    grundlageMerken();
    verdrahten();
    menueAnlegen();
    geoAktivSetzen(false);
    Form_Load();
}

Hauptfenster::~Hauptfenster() {
    // The controls go first: the picture refers to the drawing, the fields' watchers to the window.
    delete takeCentralWidget();
}

void Hauptfenster::steuerelementeAnlegen() {
    auto* flaeche = new QWidget(this);
    flaeche_ = flaeche;
    flaeche->setObjectName(QStringLiteral("Form"));
    // The layout at its own size; a larger window gives the room to the picture (groesseFolgen).
    flaeche->setMinimumSize(Pixel(clientBreite), Pixel(clientHoehe));
    flaeche->resize(Pixel(clientBreite), Pixel(clientHoehe));
    // Where no control shows (after the start text, a cleared screen), the focus rests here.
    flaeche->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(flaeche);

    for (const Steuerelement& s : Steuertabelle()) {
        QWidget* eltern = s.eltern ? s.eltern(ui) : flaeche;
        QWidget* w = nullptr;
        switch (s.art) {
            case Art::Rahmen: w = new QGroupBox(s.text, eltern); break;
            case Art::Bezeichnung: w = new QLabel(s.text, eltern); break;
            case Art::Feld:
            case Art::Ausgabe: w = new QLineEdit(s.text, eltern); break;
            case Art::Meldung: {
                auto* f = new QLineEdit(s.text, eltern);
                f->setReadOnly(true);
                f->setFocusPolicy(Qt::ClickFocus);
                w = f;
                break;
            }
            case Art::Knopf: w = new QPushButton(s.text, eltern); break;
            case Art::Kaestchen: w = new QCheckBox(s.text, eltern); break;
            case Art::Option: w = new QRadioButton(s.text, eltern); break;
            case Art::Form: {
                auto* f = new QFrame(eltern);
                f->setFrameShape(s.hinten.isValid() ? QFrame::NoFrame : QFrame::Box);
                w = f;
                break;
            }
            case Art::Bild: w = new Bildflaeche(bild_, eltern); break;
            case Art::Linie:
                // Element 1 is the equivalent geometry's dash-dot-dot sample.
                w = new Musterlinie(s.vorne, s.ablage.index == 1 ? Qt::DashDotDotLine : Qt::SolidLine, eltern);
                break;
        }
        w->setObjectName(s.name);
        w->setGeometry(Pixel(s.links), Pixel(s.oben), Pixel(s.breite), std::max(Pixel(s.hoehe), 3));
        farbenSetzen(w, s);
        if (!s.sprechname.isEmpty()) {
            w->setAccessibleName(s.sprechname);
            w->setProperty(sprechnameEigenschaft, s.sprechname);  // a column cell adds its column
        }
        w->setVisible(s.sichtbar);
        if (s.ablage.ablegen) s.ablage.ablegen(ui, w, s.ablage.index);
        angelegt_.push_back(w);
    }

    QFont fett = ui.cmdAbout->font();
    fett.setBold(true);
    ui.cmdAbout->setFont(fett);
    ui.lblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Trap[0]->setChecked(true);
    ui.HTrap[0]->setChecked(true);
    ui.chkErsatz->setEnabled(false);
    stapeln(angelegt_);
    tabReihenfolge(angelegt_);
}

// As on the platform the layout comes from: labels and shapes beneath, the containers above
// them in table order (so the picture lies over the results frame), and every control that
// takes input on top, whatever its place in the table. The yellow "Grafikdarstellung" sits
// on the red results caption and must stay clickable there.
void Hauptfenster::stapeln(std::span<QWidget* const> angelegt) {
    const std::vector<Steuerelement>& tabelle = Steuertabelle();
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (tabelle[i].art == Art::Rahmen || tabelle[i].art == Art::Bild) angelegt[i]->raise();
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (NimmtEingabe(tabelle[i].art)) angelegt[i]->raise();
}

// Tab walks the window in reading order, frame by frame: name and weight, wing, tail,
// fuselage, the calculation button, then the switches and the result boxes. Within a frame
// the option buttons come first, then the fields row by row. Hidden controls are skipped.
void Hauptfenster::tabReihenfolge(std::span<QWidget* const> angelegt) {
    const QWidget* kette[] = {ui.Text_Modell,    ui.Text_Gew,  ui.fra_TF,    ui.fra_HLW,      ui.fra_Rumpf,
                              ui.Bef_Berechnung, ui.ChkGrafik, ui.picGrafik, ui.fra_Ergebnis, ui.cmdAbout};
    const std::vector<Steuerelement>& tabelle = Steuertabelle();
    std::vector<QWidget*> reihe;
    for (const QWidget* glied : kette) {
        std::vector<std::size_t> kinder;
        for (std::size_t i = 0; i < tabelle.size(); ++i)
            if (NimmtEingabe(tabelle[i].art) && (angelegt[i] == glied || angelegt[i]->parentWidget() == glied))
                kinder.push_back(i);
        std::stable_sort(kinder.begin(), kinder.end(), [&](std::size_t a, std::size_t b) {
            return std::tuple(tabelle[a].art != Art::Option, tabelle[a].oben, tabelle[a].links) <
                   std::tuple(tabelle[b].art != Art::Option, tabelle[b].oben, tabelle[b].links);
        });
        for (std::size_t i : kinder) reihe.push_back(angelegt[i]);
    }
    for (std::size_t i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

// Buttons, switches and options by signal; every field's check and key filter by a watcher
// attached here, so that no handler is looked up at event time.
void Hauptfenster::verdrahten() {
    for (QPushButton* knopf : {ui.cmdAbout, ui.Bef_Berechnung}) {
        // Enter on the focused button runs it, as Space does.
        knopf->setAutoDefault(true);
    }
    connect(ui.cmdAbout, &QPushButton::clicked, this, [this] { cmdAbout_Click(); });
    connect(ui.Bef_Berechnung, &QPushButton::clicked, this, [this] { Bef_Berechnung_Click(); });
    // toggled, not clicked: a change made by the program runs the handler as well.
    connect(ui.ChkGrafik, &QCheckBox::toggled, this, [this] { ChkGrafik_Click(); });
    connect(ui.chkErsatz, &QCheckBox::toggled, this, [this] { chkErsatz_Click(); });
    connect(ui.ChkGesAns, &QCheckBox::toggled, this, [this] { ChkGesAns_Click(); });
    // clicked, not toggled: a click on the option already selected lays the panel out anew
    // from the record as well; selecting by program runs nothing (the caller lays out).
    for (int i = 0; i < 4; ++i)
        connect(ui.Trap[i], &QRadioButton::clicked, this, [this, i] {
            Trap_Click(i);
            titelSetzen();
        });
    for (int i = 0; i < 3; ++i)
        connect(ui.HTrap[i], &QRadioButton::clicked, this, [this, i] {
            HTrap_Click(i);
            titelSetzen();
        });
    connect(ui.Text_Modell, &QLineEdit::textEdited, this, [this] { titelSetzen(); });
    auto* fokusrahmen = new Fokusrahmen(this);
    for (QAbstractButton* k : flaeche_->findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(k) || qobject_cast<QCheckBox*>(k)) k->installEventFilter(fokusrahmen);
    for (QRadioButton* o : flaeche_->findChildren<QRadioButton*>()) {
        // An option group is one stop for Tab, at its selected button; the arrow keys move within.
        const auto tabstopp = [o](bool an) { o->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus); };
        tabstopp(o->isChecked());
        connect(o, &QRadioButton::toggled, this, tabstopp);
    }

    // After every field check the comparison, when open, follows the geometry, and the title
    // says whether there are unsaved changes.
    const auto waechter = [this](QLineEdit* feld, Feldwaechter::Handler h) {
        // Every number field but the margin is a length or the weight.
        if (h.zahl && feld != ui.Text_Stabopt) h.mass = feld == ui.Text_Gew ? Groesse::Gewicht : Groesse::Laenge;
        if (h.verlassen)
            h.verlassen = [this, pruefen = std::move(h.verlassen)] {
                pruefen();
                dialogeAuffrischen();
                titelSetzen();
            };
        new Feldwaechter(feld, std::move(h), umbau_);
    };
    for (int k = 0; k < 4; ++k) {
        waechter(ui.Text_s[k], {[this, k] { Text_s_LostFocus(k); }, [this, k] { return Text_s_KeyPress(k); }, {}});
        waechter(ui.Text_x[k], {[this, k] { Text_x_LostFocus(k); }, [this, k] { return Text_x_KeyPress(k); }, {}});
        waechter(ui.Text_t[k], {[this, k] { Text_t_LostFocus(k); }, {}, {}});
    }
    for (int k = 0; k < 3; ++k) {
        waechter(ui.Text_sH[k], {[this, k] { Text_sH_LostFocus(k); }, [this, k] { return Text_sH_KeyPress(k); }, {}});
        waechter(ui.Text_xH[k], {[this, k] { Text_xH_LostFocus(k); }, [this, k] { return Text_xH_KeyPress(k); }, {}});
        waechter(ui.Text_tH[k], {[this, k] { Text_tH_LostFocus(k); }, {}, {}});
    }
    waechter(ui.Text_B, {[this] { Text_B_LostFocus(); }, {}, {}});
    waechter(ui.Text_BH, {[this] { Text_BH_LostFocus(); }, {}, {}});
    waechter(ui.Text_lR, {[this] { Text_lR_LostFocus(); }, {}, {}});
    waechter(ui.Text_Dmax, {[this] { Text_Dmax_LostFocus(); }, {}, {}});
    waechter(ui.Text_NA, {[this] { Text_NA_LostFocus(); }, {}, {}});
    // A distance beyond a kilometre is no model; the calculation would lose the chord in its digits.
    waechter(ui.Text_RH, {[this] { Text_RH_LostFocus(); }, {}, {}, true, true, false, HoeheHoechstens});
    waechter(ui.Text_Gew, {[this] { Text_Gew_LostFocus(); }, {}, {}});
    waechter(ui.Text_Stabopt, {{}, {}, [this] { Text_Stabopt_GotFocus(); }});
    waechter(ui.Text_R, {[this] { Text_R_LostFocus(); }, {}, {}, false});
    nurLesenEinrichten();
}

void Hauptfenster::menueAnlegen() {
    struct Eintrag {
        const char* name;
        const char* text;
        void (Hauptfenster::*handler)();
        QKeySequence::StandardKey taste = QKeySequence::UnknownKey;  // the desktop's usual shortcut
        QAction* Hauptfenster::*ablage = nullptr;                    // where the window keeps the item
    };
    struct Menue {
        const char* name;
        const char* text;
        std::vector<Eintrag> eintraege;
    };
    const Menue menues[] = {
        {"DateiTeil",
         QT_TRANSLATE_NOOP("Hauptfenster", " &Datei     "),
         {{"MDateiLaden", QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie &laden"), &Hauptfenster::MDateiLaden_Click,
           QKeySequence::Open},
          // Ctrl+S saves into the loaded file (E&xtras → Geometrie speichern); saving under another
          // name is the desktop's Ctrl+Shift+S.
          {"MSaveas", QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie &speichern unter ..."), &Hauptfenster::MSaveas_Click,
           QKeySequence::SaveAs, &Hauptfenster::speichernUnter_},
          {"MDruck", QT_TRANSLATE_NOOP("Hauptfenster", "&Drucken"), &Hauptfenster::MDruck_Click, QKeySequence::Print},
          {"MEnde", QT_TRANSLATE_NOOP("Hauptfenster", "&Beenden"), &Hauptfenster::MEnde_Click, QKeySequence::Quit}}},
        {"BearbeitenTeil",
         QT_TRANSLATE_NOOP("Hauptfenster", "&Bearbeiten"),
         {{"MGeoEditor", QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie-&Neueingabe"), &Hauptfenster::MGeoEditor_Click},
          {"MCls", QT_TRANSLATE_NOOP("Hauptfenster", "Bilds&chirm löschen"), &Hauptfenster::MCls_Click}}},
        {"ExtrasTeil",
         QT_TRANSLATE_NOOP("Hauptfenster", "E&xtras"),
         {{"MSpeichern", QT_TRANSLATE_NOOP("Hauptfenster", "Geometrie spei&chern"), &Hauptfenster::MSpeichern_Click,
           QKeySequence::Save, &Hauptfenster::speichern_},
          {"MWirbelgitter", QT_TRANSLATE_NOOP("Hauptfenster", "&Wirbelgitter-Vergleich ..."),
           &Hauptfenster::MWirbelgitter_Click},
          {"MZeichnungExportieren", QT_TRANSLATE_NOOP("Hauptfenster", "&Zeichnung exportieren ..."),
           &Hauptfenster::MZeichnungExportieren_Click},
          {"MBauplanDrucken", QT_TRANSLATE_NOOP("Hauptfenster", "&Bauplan 1:1 drucken ..."),
           &Hauptfenster::MBauplanDrucken_Click},
          {"MAuswiegen", QT_TRANSLATE_NOOP("Hauptfenster", "&Auswiegen und Trimmblei ..."),
           &Hauptfenster::MAuswiegen_Click},
          {"MLeitwerkAuslegen", QT_TRANSLATE_NOOP("Hauptfenster", "&Leitwerk auslegen ..."),
           &Hauptfenster::MLeitwerkAuslegen_Click},
          {"MLeitwerksform", QT_TRANSLATE_NOOP("Hauptfenster", "Leitwerks&form ..."),
           &Hauptfenster::MLeitwerksform_Click},
          {"MFluegelanordnung", QT_TRANSLATE_NOOP("Hauptfenster", "Flügela&nordnung ..."),
           &Hauptfenster::MFluegelanordnung_Click},
          {"MSchraenkung", QT_TRANSLATE_NOOP("Hauptfenster", "&Schränkung (Nurflügel) ..."),
           &Hauptfenster::MSchraenkung_Click},
          {"MRumpf", QT_TRANSLATE_NOOP("Hauptfenster", "&Rumpf ..."), &Hauptfenster::MRumpf_Click}}},
        {"HilfeTeil",
         QT_TRANSLATE_NOOP("Hauptfenster", "&Hilfe  "),
         {{"MAnleitung", QT_TRANSLATE_NOOP("Hauptfenster", "&Anleitung"), &Hauptfenster::MAnleitung_Click},
          {"MInfo", QT_TRANSLATE_NOOP("Hauptfenster", "In&fo...        "), &Hauptfenster::MInfo_Click}}},
    };
    // A reader names the items without the captions' layout blanks.
    MenuezugangEinrichten();
    for (const Menue& m : menues) {
        QMenu* menue = menuBar()->addMenu(Tr("Hauptfenster", m.text));
        menue->setObjectName(m.name);
        menues_.emplace_back(menue, m.text);
        for (const Eintrag& e : m.eintraege) {
            QAction* aktion = menue->addAction(Tr("Hauptfenster", e.text));
            aktion->setObjectName(e.name);
            aktion->setShortcut(e.taste);
            // Where the desktop names no key for "save as" or "quit", the usual one.
            if (aktion->shortcuts().isEmpty() && e.taste == QKeySequence::SaveAs)
                aktion->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
            if (aktion->shortcuts().isEmpty() && e.taste == QKeySequence::Quit)
                aktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
            aktionen_.emplace_back(aktion, e.text);
            if (e.ablage) this->*e.ablage = aktion;
            connect(aktion, &QAction::triggered, this, [this, h = e.handler] { (this->*h)(); });
        }
        if (QLatin1String(m.name) == QLatin1String("ExtrasTeil")) {
            zuletztAnlegen(menue);
            // Each language by its own name, so that it can be found in any language.
            QMenu* sprache = menue->addMenu(Tr("Hauptfenster", "S&prache"));
            sprache->setObjectName(QStringLiteral("SpracheTeil"));
            menues_.emplace_back(sprache, QT_TRANSLATE_NOOP("Hauptfenster", "S&prache"));
            for (const auto& [name, text, s] : {std::tuple{"MDeutsch", "&Deutsch", Sprache::Deutsch},
                                                std::tuple{"MEnglish", "&English", Sprache::Englisch}}) {
                QAction* aktion = sprache->addAction(QString::fromUtf8(text));
                aktion->setObjectName(QString::fromUtf8(name));
                aktion->setCheckable(true);
                aktion->setChecked(AktuelleSprache() == s);
                sprachen_.emplace_back(aktion, s);
                connect(aktion, &QAction::triggered, this, [this, s = s] { spracheWaehlen(s); });
            }
            einheitenAnlegen(menue);
        }
    }
    // F5 calculates from anywhere in the window; the field being edited is checked first, as
    // the button's click checks it when the field loses the focus.
    auto* rechnen = new QAction(this);
    rechnen->setObjectName(QStringLiteral("MRechnen"));
    rechnen->setShortcut(Qt::Key_F5);
    rechnen->setShortcutContext(Qt::WindowShortcut);
    addAction(rechnen);
    connect(rechnen, &QAction::triggered, this, [this] {
        if (!ui.Bef_Berechnung->isVisible() || !ui.Bef_Berechnung->isEnabled()) return;
        if (auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget()); feld && isAncestorOf(feld))
            if (Feldwaechter* waechter = Feldwaechter::von(feld)) waechter->verlassen();
        Bef_Berechnung_Click();
    });
}

void Hauptfenster::Form_Load() {
    adjustSize();
    if (const QScreen* schirm = screen()) {
        const QRect verfuegbar = schirm->availableGeometry();
        // On a screen smaller than the fixed layout (a small one, or a large scale) the layout
        // scrolls in a window that fits, instead of leaving controls and the menu off the screen.
        if (width() > verfuegbar.width() || height() > verfuegbar.height()) {
            auto* rollen = new QScrollArea(this);
            rollen->setObjectName(QStringLiteral("Rollbereich"));
            rollen->setFrameShape(QFrame::NoFrame);
            rollen->setWidget(takeCentralWidget());
            setCentralWidget(rollen);
            layout()->activate();  // the fixed layout's minimum size no longer holds
            // Room for the frame and title bar the desktop adds, which is not known before showing.
            const QSize rahmen(16, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16);
            resize(size().boundedTo(verfuegbar.size() - rahmen));
        }
        move(verfuegbar.left() + std::max(0, (verfuegbar.width() - frameGeometry().width()) / 2),
             verfuegbar.top() + std::max(0, (verfuegbar.height() - frameGeometry().height()) / 2));
    }
    Pi_ = PiEinfach();
    QApplication::restoreOverrideCursor();
    mitteltext_ = &Starttext;
    textMittigZeigen(Starttext());
}

// Chosen in the menu: applied at once and kept for the next start.
void Hauptfenster::spracheWaehlen(Sprache sprache) {
    if (const std::unique_ptr<QSettings> s = Einstellungen()) s->setValue(QStringLiteral("Sprache"), Kuerzel(sprache));
    if (sprache != AktuelleSprache()) SpracheSetzen(sprache);
    for (const auto& [aktion, s] : sprachen_) aktion->setChecked(s == sprache);
}

void Hauptfenster::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) texteUebersetzen();
    QMainWindow::changeEvent(ereignis);
}

// Captions, names, menus, the text in the middle, the message lines and the picture's words;
// what the user typed stays.
void Hauptfenster::texteUebersetzen() {
    if (!flaeche_) return;
    const std::vector<Steuerelement> tabelle = Steuertabelle();
    for (std::size_t i = 0; i < tabelle.size() && i < angelegt_.size(); ++i) {
        const Steuerelement& s = tabelle[i];
        QWidget* w = angelegt_[i];
        if (!s.text.isEmpty()) {
            if (auto* rahmen = qobject_cast<QGroupBox*>(w))
                rahmen->setTitle(s.text);
            else if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(s.text);
            else if (auto* knopf = qobject_cast<QAbstractButton*>(w))
                knopf->setText(s.text);
        }
        if (!s.sprechname.isEmpty()) {
            w->setAccessibleName(s.sprechname);
            w->setProperty(sprechnameEigenschaft, s.sprechname);
        }
    }
    for (const auto& [menue, text] : menues_) menue->setTitle(Tr("Hauptfenster", text));
    for (const auto& [aktion, text] : aktionen_) aktion->setText(Tr("Hauptfenster", text));
    for (const auto& [aktion, s] : sprachen_) aktion->setChecked(s == AktuelleSprache());
    panelsBeschriften();
    leitwerksformBeschriften();
    legendenBeschriften();
    if (mitteltext_ && ui.lblAbout->isVisible()) ui.lblAbout->setText(mitteltext_());
    titelSetzen();
    meldungenUebersetzen();
    bildAuffrischen();
}

// The start text and the info text sit centred in the window with "OK" on their lower edge.
void Hauptfenster::textMittigZeigen(const QString& text) {
    QLabel* label = ui.lblAbout;
    QWidget* ok = ui.cmdAbout;
    label->setText(text);
    const QWidget* flaeche = flaeche_;
    label->move(flaeche->width() / 2 - label->width() / 2, flaeche->height() / 2 - label->height() / 2);
    ok->move(flaeche->width() / 2 - ok->width() / 2, label->y() + label->height() - ok->height() / 2);
    label->show();
    ok->show();
}

void Hauptfenster::cmdAbout_Click() {
    ui.cmdAbout->hide();
    fokusRetten();
}

void Hauptfenster::BildschirmReset() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.fra_TF, ui.fra_HLW, ui.fra_Rumpf, ui.Text_Modell, ui.SHP_Modell, ui.Bez_Gewicht, ui.Text_Gew,
             ui.Bez_Ergebnis, ui.ChkGrafik, ui.fra_Ergebnis, ui.picGrafik, ui.Bef_Berechnung, ui.cmdAbout, ui.lblAbout})
        w->hide();
}

void Hauptfenster::BereicheEinblenden(std::int16_t& m) {
    // Largest bit first, as each is taken out of the mask.
    if (m >= Bereich::Name) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.Text_Modell, ui.SHP_Modell, ui.Bez_Gewicht, ui.Text_Gew})
            w->show();
        m -= Bereich::Name;
    }
    if (m >= Bereich::Tragfluegel) {
        ui.fra_TF->show();
        m -= Bereich::Tragfluegel;
    }
    if (m >= Bereich::Hoehenleitwerk) {
        ui.fra_HLW->show();
        m -= Bereich::Hoehenleitwerk;
    }
    if (m >= Bereich::Rumpf) {
        ui.fra_Rumpf->show();
        m -= Bereich::Rumpf;
    }
    if (m >= Bereich::Ergebnistitel) {
        ui.Bez_Ergebnis->show();
        m -= Bereich::Ergebnistitel;
    }
    if (m == Bereich::Grafikschalter) ui.ChkGrafik->show();
}

}  // namespace cgplan
