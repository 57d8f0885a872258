#include "ui/Hauptfenster.h"

#include "ui/Bildflaeche.h"
#include "ui/Steuertabelle.h"
#include "ui/Texte.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cgplan {

namespace {

// The client area holds the layout's right edge (11415) and bottom (7632) with a margin.
constexpr int clientBreite = 11700;
constexpr int clientHoehe = 7900;

void farbenSetzen(QWidget* w, const Steuerelement& s) {
    QPalette p = w->palette();
    if (s.hinten.isValid()) {
        p.setColor(QPalette::Window, s.hinten);
        p.setColor(QPalette::Base, s.hinten);
        p.setColor(QPalette::Button, s.hinten);
        w->setAutoFillBackground(true);
    }
    if (s.vorne.isValid()) {
        p.setColor(QPalette::WindowText, s.vorne);
        p.setColor(QPalette::Text, s.vorne);
    }
    w->setPalette(p);
}

}  // namespace

Hauptfenster::Hauptfenster(Plattform& plattform, QWidget* eltern) : QMainWindow(eltern), plattform_(plattform) {
    setWindowTitle(QStringLiteral("Schwerpunktsermittlung von Flugmodellen"));
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    steuerelementeAnlegen();
    menueAnlegen();
    Form_Load();
}

Hauptfenster::~Hauptfenster() {
    // The controls go first: the picture refers to the drawing, the fields to their checks.
    for (QLineEdit* f : findChildren<QLineEdit*>()) f->removeEventFilter(this);
    delete takeCentralWidget();
}

void Hauptfenster::steuerelementeAnlegen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Form"));
    flaeche->setFixedSize(Pixel(clientBreite), Pixel(clientHoehe));
    setCentralWidget(flaeche);

    for (const Steuerelement& s : Steuertabelle()) {
        QWidget* eltern = s.eltern.isEmpty() ? flaeche : elemente_.value(s.eltern);
        QWidget* w = nullptr;
        switch (s.art) {
            case Art::Rahmen: w = new QGroupBox(s.text, eltern); break;
            case Art::Bezeichnung: w = new QLabel(s.text, eltern); break;
            case Art::Feld:
            case Art::Ausgabe: {
                auto* f = new QLineEdit(s.text, eltern);
                f->setFrame(true);
                if (s.name == "Text1" || s.name == "Text2") f->setReadOnly(true);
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
                w = new Musterlinie(s.vorne, s.name.endsWith("_1") ? Qt::DashDotDotLine : Qt::SolidLine, eltern);
                break;
        }
        w->setObjectName(s.name);
        w->setGeometry(Pixel(s.links), Pixel(s.oben), Pixel(s.breite), std::max(Pixel(s.hoehe), 3));
        farbenSetzen(w, s);
        w->setVisible(s.sichtbar);
        elemente_.insert(s.name, w);
    }

    QFont fett = element("cmdAbout")->font();
    fett.setBold(true);
    element("cmdAbout")->setFont(fett);
    bezeichnung("lblAbout")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    option("Trap", 0)->setChecked(true);
    option("HTrap", 0)->setChecked(true);
    kaestchen("chkErsatz")->setEnabled(false);
    stapeln();
    tabReihenfolge();

    for (const char* name : {"cmdAbout", "Bef_Berechnung"}) {
        // Enter on the focused button runs it, as Space does.
        qobject_cast<QPushButton*>(element(name))->setAutoDefault(true);
    }
    connect(qobject_cast<QPushButton*>(element("cmdAbout")), &QPushButton::clicked, this, [this] { cmdAbout_Click(); });
    connect(qobject_cast<QPushButton*>(element("Bef_Berechnung")), &QPushButton::clicked, this,
            [this] { Bef_Berechnung_Click(); });
    // toggled, not clicked: a change made by the program runs the handler as well.
    connect(kaestchen("ChkGrafik"), &QCheckBox::toggled, this, [this] { ChkGrafik_Click(); });
    connect(kaestchen("chkErsatz"), &QCheckBox::toggled, this, [this] { chkErsatz_Click(); });
    connect(kaestchen("ChkGesAns"), &QCheckBox::toggled, this, [this] { ChkGesAns_Click(); });
    // clicked, not toggled: a click on the option already selected lays the panel out anew
    // from the record as well; selecting by program runs nothing (the caller lays out).
    for (int i = 0; i < 4; ++i) connect(option("Trap", i), &QRadioButton::clicked, this, [this, i] { Trap_Click(i); });
    for (int i = 0; i < 3; ++i) connect(option("HTrap", i), &QRadioButton::clicked, this, [this, i] { HTrap_Click(i); });
    for (QLineEdit* f : flaeche->findChildren<QLineEdit*>()) f->installEventFilter(this);
    for (QRadioButton* o : flaeche->findChildren<QRadioButton*>()) {
        // An option group is one stop for Tab, at its selected button; the arrow keys move within.
        const auto tabstopp = [o](bool an) { o->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus); };
        tabstopp(o->isChecked());
        connect(o, &QRadioButton::toggled, this, tabstopp);
    }
    nurLesenEinrichten();
}

// As on the platform the layout comes from: labels and shapes beneath, the containers above
// them in table order (so the picture lies over the results frame), and every control that
// takes input on top, whatever its place in the table. The yellow "Grafikdarstellung" sits
// on the red results caption and must stay clickable there.
void Hauptfenster::stapeln() {
    for (const Steuerelement& s : Steuertabelle())
        if (s.art == Art::Rahmen || s.art == Art::Bild) element(s.name)->raise();
    for (const Steuerelement& s : Steuertabelle())
        if (NimmtEingabe(s.art)) element(s.name)->raise();
}

// Tab walks the window in reading order, frame by frame: name and weight, wing, tail,
// fuselage, the calculation button, then the switches and the result boxes. Within a frame
// the option buttons come first, then the fields row by row. Hidden controls are skipped.
void Hauptfenster::tabReihenfolge() {
    const char* kette[] = {"Text_Modell", "Text_Gew", "fra_TF", "fra_HLW", "fra_Rumpf", "Bef_Berechnung",
                           "ChkGrafik", "picGrafik", "fra_Ergebnis", "cmdAbout"};
    std::vector<QWidget*> reihe;
    for (const char* glied : kette) {
        std::vector<const Steuerelement*> kinder;
        for (const Steuerelement& s : Steuertabelle())
            if (NimmtEingabe(s.art) && (s.name == QLatin1String(glied) || s.eltern == QLatin1String(glied)))
                kinder.push_back(&s);
        std::stable_sort(kinder.begin(), kinder.end(), [](const Steuerelement* a, const Steuerelement* b) {
            return std::tuple(a->art != Art::Option, a->oben, a->links) <
                   std::tuple(b->art != Art::Option, b->oben, b->links);
        });
        for (const Steuerelement* s : kinder) reihe.push_back(element(s->name));
    }
    for (std::size_t i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

void Hauptfenster::menueAnlegen() {
    struct Eintrag {
        const char* name;
        const char* text;
        void (Hauptfenster::*handler)();
    };
    struct Menue {
        const char* name;
        const char* text;
        std::vector<Eintrag> eintraege;
    };
    const Menue menues[] = {
        {"DateiTeil", " &Datei     ",
         {{"MDateiLaden", "Geometrie &laden", &Hauptfenster::MDateiLaden_Click},
          {"MSaveas", "Geometrie &speichern unter ...", &Hauptfenster::MSaveas_Click},
          {"MDruck", "&Drucken", &Hauptfenster::MDruck_Click},
          {"MEnde", "&Beenden", &Hauptfenster::MEnde_Click}}},
        {"BearbeitenTeil", "&Bearbeiten",
         {{"MGeoEditor", "Geometrie-&Neueingabe", &Hauptfenster::MGeoEditor_Click}, {"MCls", "Bilds&chirm löschen", &Hauptfenster::MCls_Click}}},
        {"HilfeTeil", "&Hilfe  ",
         {{"MAnleitung", "&Anleitung", &Hauptfenster::MAnleitung_Click},
          {"MInfo", "In&fo...        ", &Hauptfenster::MInfo_Click}}},
    };
    for (const Menue& m : menues) {
        QMenu* menue = menuBar()->addMenu(QString::fromUtf8(m.text));
        menue->setObjectName(m.name);
        for (const Eintrag& e : m.eintraege) {
            QAction* aktion = menue->addAction(QString::fromUtf8(e.text));
            aktion->setObjectName(e.name);
            connect(aktion, &QAction::triggered, this, [this, h = e.handler] { (this->*h)(); });
        }
    }
}

void Hauptfenster::Form_Load() {
    adjustSize();
    if (const QScreen* schirm = screen()) {
        const QRect verfuegbar = schirm->availableGeometry();
        move(verfuegbar.left() + (verfuegbar.width() - frameGeometry().width()) / 2,
             verfuegbar.top() + (verfuegbar.height() - frameGeometry().height()) / 2);
    }
    Pi_ = static_cast<float>(4.0 * std::atan(1.0));
    QApplication::restoreOverrideCursor();
    textMittigZeigen(Starttext());
}

// The start text and the info text sit centred in the window with "OK" on their lower edge.
void Hauptfenster::textMittigZeigen(const QString& text) {
    QLabel* label = bezeichnung("lblAbout");
    QWidget* ok = element("cmdAbout");
    label->setText(text);
    const QWidget* flaeche = centralWidget();
    label->move(flaeche->width() / 2 - label->width() / 2, flaeche->height() / 2 - label->height() / 2);
    ok->move(flaeche->width() / 2 - ok->width() / 2, label->y() + label->height() - ok->height() / 2);
    label->show();
    ok->show();
}

void Hauptfenster::cmdAbout_Click() { element("cmdAbout")->hide(); }

void Hauptfenster::BildschirmReset() {
    for (const char* name : {"fra_TF", "fra_HLW", "fra_Rumpf", "Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew",
                             "Bez_Ergebnis", "ChkGrafik", "fra_Ergebnis", "picGrafik", "Bef_Berechnung", "cmdAbout",
                             "lblAbout"})
        element(name)->hide();
}

void Hauptfenster::BereicheEinblenden(std::int16_t& m) {
    if (m >= 32) {
        for (const char* name : {"Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew"}) element(name)->show();
        m -= 32;
    }
    if (m >= 16) {
        element("fra_TF")->show();
        m -= 16;
    }
    if (m >= 8) {
        element("fra_HLW")->show();
        m -= 8;
    }
    if (m >= 4) {
        element("fra_Rumpf")->show();
        m -= 4;
    }
    if (m >= 2) {
        element("Bez_Ergebnis")->show();
        m -= 2;
    }
    if (m == 1) element("ChkGrafik")->show();
}

QLineEdit* Hauptfenster::feld(const QString& name) const { return qobject_cast<QLineEdit*>(element(name)); }

QLineEdit* Hauptfenster::feld(const char* name, int index) const {
    return feld(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}

QLabel* Hauptfenster::bezeichnung(const QString& name) const { return qobject_cast<QLabel*>(element(name)); }

QCheckBox* Hauptfenster::kaestchen(const QString& name) const { return qobject_cast<QCheckBox*>(element(name)); }

QRadioButton* Hauptfenster::option(const char* name, int index) const {
    return qobject_cast<QRadioButton*>(element(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index)));
}

std::int16_t Hauptfenster::gewaehlt(const char* name, int anzahl) const {
    for (int i = 0; i < anzahl; ++i)
        if (option(name, i)->isChecked()) return static_cast<std::int16_t>(i);
    return 0;
}

}  // namespace cgplan
