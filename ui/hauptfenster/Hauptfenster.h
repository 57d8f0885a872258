#pragma once
// The main window: its state, its panels and its commands.

#include "adapter/Einheitenwahl.h"
#include "adapter/Sprache.h"
#include "adapter/Werkstattblatt.h"
#include "calc/Berechnung.h"
#include "calc/Empfehlung.h"
#include "graphics/Bildliste.h"
#include "graphics/GrundrissZeichnen.h"
#include "model/GeoDatei.h"
#include "model/Geometrie.h"
#include "ui/Plattform.h"
#include "ui/extras/Anordnungsdialog.h"
#include "ui/extras/Auswiegedialog.h"
#include "ui/extras/Leitwerksdialog.h"
#include "ui/extras/Leitwerksformdialog.h"
#include "ui/extras/Rumpfdialog.h"
#include "ui/extras/Schraenkungsdialog.h"
#include "ui/extras/Wirbelgitterdialog.h"
#include "ui/hauptfenster/Steuerelemente.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QResizeEvent;
class QRadioButton;
class QLineEdit;

namespace cgplan {

/// The panel groups BereicheEinblenden shows, one bit each.
namespace Bereich {
inline constexpr std::int16_t Name = 32;  ///< model name and weight
inline constexpr std::int16_t Tragfluegel = 16;
inline constexpr std::int16_t Hoehenleitwerk = 8;
inline constexpr std::int16_t Rumpf = 4;
inline constexpr std::int16_t Ergebnistitel = 2;
inline constexpr std::int16_t Grafikschalter = 1;
inline constexpr std::int16_t Alle = 63;
}  // namespace Bereich

/// The one window of the program. It owns the geometry, the results and the display
/// state for the whole run and hands them explicitly to the core and the drawing.
class Hauptfenster : public QMainWindow {
public:
    explicit Hauptfenster(Plattform& plattform, QWidget* eltern = nullptr);
    /// Whether the record or the model name differ from what was last loaded or saved.
    bool geaendert() const;
    ~Hauptfenster() override;

    /// Hides everything the user works with; changes no data.
    void BildschirmReset();
    /// Shows the panel groups whose bits (Bereich) are set in `maske`; leaves only the graphics
    /// switch's bit in it.
    void BereicheEinblenden(std::int16_t& maske);

    Geometrie& geometrie() { return geo_; }
    const Bildliste& bild() const { return bild_; }
    const Zeichenlage& zeichenlage() const { return lage_; }
    Ansicht ansichtsmodus() const { return Ansichtsmodus_; }
    bool geoAktiv() const { return GeoAktiv_; }
    double rsp() const { return RSP_; }
    const Steuerelemente& steuerelemente() const { return ui; }
    /// Loads a ".GEO" file exactly as "Geometrie &laden" does once its dialog has answered;
    /// an unreadable file gives the same message and changes nothing. For a file named on
    /// the command line or dropped on the window.
    void GeometrieLaden(const QString& pfad);

    /// The vortex-lattice comparison, while it is open.
    Wirbelgitterdialog* wirbelgittervergleich() const { return vergleich_; }
    /// The weighing, while it is open.
    Auswiegedialog* auswiegen() const { return waegung_; }

private:
    // Start-up and shell
    void steuerelementeAnlegen();
    void stapeln(std::span<QWidget* const> angelegt);
    void tabReihenfolge(std::span<QWidget* const> angelegt);
    void verdrahten();
    void menueAnlegen();
    void Form_Load();
    void cmdAbout_Click();
    void textMittigZeigen(const QString& text);

    // Language: every text the window shows is set anew when the language changes.
    void changeEvent(QEvent* ereignis) override;
    void texteUebersetzen();
    void meldungenUebersetzen();
    void spracheWaehlen(Sprache sprache);
    void einheitenAnlegen(QMenu* extras);
    void einheitWaehlen(Einheit einheit);

    // Calculation and results
    void Bef_Berechnung_Click();
    void ErgebnisAnzeigen(const Ergebnis& e);
    /// The static margin the field holds, per cent, by the number rule.
    double stabilitaetsmass() const;
    void ErgebnisLoeschen();
    /// The first number field on show that holds no number: its name and why.
    struct Tippfehler {
        QString feld, grund;
    };
    std::optional<Tippfehler> ersterTippfehler() const;
    /// "  FEHLER : Flügeltiefe außen »abc« ist keine Zahl ! " for it; empty when every field holds
    /// a number.
    QString tippfehler() const;
    /// Whether the geometry may leave the window (saved, or changed by a side dialog's
    /// "Übernehmen"): not while a field holds a typing mistake, which the number rule would read
    /// as some other number. Says so in a box titled `titel`, naming the field.
    bool ohneTippfehler(const QString& titel);

    // Drawing and display switches; the drawing itself is GrundrissZeichnen and
    // RumpfErsatzZeichnen of the graphics core.
    void GrundrissZeigen(Ansicht modus);
    void ChkGrafik_Click();
    void chkErsatz_Click();
    void ChkGesAns_Click();
    GrundrissDaten grundrissDaten() const;
    void bildZeigen();

    // Input panels and the transfer of the record into the fields
    struct Panel;
    Panel tragfluegelPanel();
    Panel leitwerkPanel();
    void maskeEinrichten(const Panel& p, Trapeztyp n);
    void spaltenBeschriften(const Panel& p, Trapeztyp n);
    void zellenBenennen(const Panel& p);
    void panelsBeschriften();
    void spaltenFuellen(const Panel& p, const Spaltenwerte& werte, const Spaltentexte& texte, int ab);
    void TFMaskeEinrichten(Trapeztyp typ);
    void HLWMaskeEinrichten(Trapeztyp typ);
    void Trap_Click(int index);
    void HTrap_Click(int index);
    void TypenEinstellen();
    void GeoInFelder();

    // Load, save, new entry
    void MDateiLaden_Click();
    void MSaveas_Click();
    /// "Geometrie speichern" (Ctrl+S): into the file on screen without a dialog; a geometry that
    /// has none yet asks for a name as "speichern unter" does.
    void MSpeichern_Click();
    void MGeoEditor_Click();
    QString dialogOrdner() const;
    void ordnerMerken(const QString& pfad);
    // The files last loaded or saved, in "E&xtras → Zuletzt geöffnet" (Zuletzt.cpp).
    void zuletztAnlegen(QMenu* extras);
    void zuletztMerken(const QString& pfad);
    void zuletztFuellen();
    void zuletztOeffnen(const QString& pfad);
    /// Saves through the dialog; false when cancelled or not written.
    bool geometrieSpeichern();
    /// Writes the geometry on screen to `pfad` and makes it the file on screen; says why not.
    bool geometrieSchreiben(const QString& pfad);

    // Unsaved changes: what saving would write now, against what it wrote or loaded last.
    QByteArray stand() const;
    void standMerken();
    void titelSetzen();
    /// Asks what to do with unsaved changes; false when the user cancels.
    bool aenderungenSichern();
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

    // Field checks and key filters
    void nurLesenEinrichten();
    void spannweiteVerlassen(QLineEdit* spannweite, std::span<QLineEdit* const> sReihe, Grundriss& f);
    void stationenOrdnen(std::span<QLineEdit* const> sReihe, Trapeztyp typ);
    void reiheVerlassen(std::span<QLineEdit* const> reihe, float* werte, int k, Trapeztyp typ, bool mitWurzel);
    void eingabeUebernehmen();
    void Text_B_LostFocus();
    void Text_BH_LostFocus();
    void Text_s_LostFocus(int k);
    void Text_sH_LostFocus(int k);
    void Text_t_LostFocus(int k);
    void Text_x_LostFocus(int k);
    void Text_tH_LostFocus(int k);
    void Text_xH_LostFocus(int k);
    void rumpfmassUebernehmen(const QLineEdit* feld, double& ziel);
    void Text_lR_LostFocus();
    void Text_Dmax_LostFocus();
    void Text_NA_LostFocus();
    void Text_RH_LostFocus();
    void Text_Gew_LostFocus();
    bool tasteVerwerfen(bool verwerfen);
    bool Text_s_KeyPress(int k);
    bool Text_sH_KeyPress(int k);
    bool Text_x_KeyPress(int k);
    bool Text_xH_KeyPress(int k);
    void Text_Stabopt_GotFocus();
    void Text_R_LostFocus();

    // Extras: the vortex-lattice comparison
    void extrasAnlegen();
    void MWirbelgitter_Click();
    void MAuswiegen_Click();
    void MLeitwerkAuslegen_Click();
    void leitwerkUebernehmen(Geometrie neu);
    // The second surface's configuration
    void MLeitwerksform_Click();
    void MSchraenkung_Click();
    void MRumpf_Click();
    void MFluegelanordnung_Click();
    /// The fuselage height the fuselage dialog hands over (nothing: the width stands for it).
    void rumpfhoeheSetzen(std::optional<double> hoehe);
    void zweiterFluegelSetzen(const std::optional<Zweitfluegel>& z);
    void leitwerksformSetzen(const Leitwerk& lw);
    void leitwerksformZeigen();
    void leitwerksformBeschriften();
    void legendenBeschriften();
    /// Read-only result boxes, no Tab stops under the picture, Escape for the start and info text.
    void tastaturwegEinrichten();
    void ergebnisTabstoppsSetzen();
    /// Where the focus rests on a control that has just been hidden: the next one a person can
    /// reach, else the menu bar.
    void fokusRetten();
    /// The window active again after a modal dialog, the focus in a control that shows.
    void fensterZurueckholen();
    /// Remembers where the picture, the results frame and what lies in them stand at the layout's
    /// own size, and follows every change of the window's size from there.
    void grundlageMerken();
    /// A window larger than the layout gives its room to the picture and the results frame (the
    /// inputs and the grid keep their size); the marks' legends and switches stay at the
    /// picture's lower right corner.
    void groesseFolgen();
    /// The recommendation's line and legend entry, made once with the window.
    void empfehlungAnlegen();
    /// Keeps the fuselage's share and the CG to fly of the last evaluation and shows the line;
    /// nothing for a stopped or no calculation.
    void empfehlungSetzen(std::optional<Beurteilung> beurteilung);
    /// The line in the words of the language now chosen.
    void empfehlungZeigen();
    /// What is spoken after a calculation.
    QString ansageText() const;
    void konfigurationZeigen(const std::optional<Rechenlauf>& lauf);
    void abstandZeigen(double RH);
    double abstandAusFeld() const;
    bool waegungZeigen() const;
    void MZeichnungExportieren_Click();
    void MBauplanDrucken_Click();
    std::optional<Werkstattdaten> werkstattDaten(const QString& titel);
    void dialogeAuffrischen();
    void nebenZeigen(QDialog* dialog);
    void bildAuffrischen();
    bool vergleichZeigen() const;
    /// The selected option of a group (the trapezoid type).
    static Trapeztyp gewaehlt(std::span<QRadioButton* const> optionen);

    // Menu commands
    void MDruck_Click();
    void MEnde_Click();
    void MCls_Click();
    void MAnleitung_Click();
    void MInfo_Click();

    Plattform& plattform_;
    QWidget* flaeche_ = nullptr;  // the fixed layout, scrolled on a screen too small for it
    Steuerelemente ui;
    QPointer<Wirbelgitterdialog> vergleich_;  // open while the user compares
    QPointer<Auswiegedialog> waegung_;        // open while the user weighs
    QLabel* waegungLegende_ = nullptr;        // legend entry of the weighed CG
    QPointer<Leitwerksdialog> auslegung_;     // open while the user sizes the tail
    QLabel* npLegende_ = nullptr;             // legend entry of the vortex-lattice neutral point
    QPointer<Leitwerksformdialog> formDialog_;
    QPointer<Schraenkungsdialog> schraenkung_;           // open while the user twists a tailless wing
    QPointer<Rumpfdialog> rumpf_;                        // open while the user looks at the fuselage's share
    QPointer<Anordnungsdialog> anordnung_;               // open while the user sets a biplane or tandem
    QLabel* konfiguration_ = nullptr;                    // what counts of a V-tail or canard, beside the grid
    QScrollArea* konfigurationRahmen_ = nullptr;         // its box
    std::vector<std::pair<QWidget*, QRect>> grundlage_;  // the growing controls at the layout's own size
    QSize zuwachs_;                                      // how much larger than the layout the window is
    QLabel* empfehlung_ = nullptr;                       // the CG to fly, below the message lines
    QScrollArea* empfehlungRahmen_ = nullptr;            // its box, which scrolls where the lines do not fit
    QLabel* empfehlungLegende_ = nullptr;                // its legend entry in the picture
    std::optional<Beurteilung> beurteilung_;  // the fuselage's share and the recommendation of the last calculation

    /// While the program rearranges the window (load, new entry, clear screen, info): a field
    /// the user typed into is stored first; then the focus moves Qt reports for hidden
    /// fields are no leaving of a field.
    class Umbau {
    public:
        explicit Umbau(Hauptfenster& fenster);
        ~Umbau();
        Umbau(const Umbau&) = delete;
        Umbau& operator=(const Umbau&) = delete;

    private:
        Hauptfenster& fenster_;
    };
    int umbau_ = 0;

    // Program state
    Geometrie geo_;
    GeoKennung kennung_;  // DateiTyp, LadeTypTF, LadeTypHLW of the last decoding
    Werte werte_;
    double RSP_ = 0;
    float GzuF_ = 0;
    Ansicht Ansichtsmodus_ = Ansicht::Keine;
    bool GeoAktiv_ = false;
    /// Sets GeoAktiv_; saving is offered only while a geometry is on screen (on the start
    /// screen it would write a file of zeros).
    void geoAktivSetzen(bool aktiv);
    float Pi_ = 0;
    Zeichenlage lage_;
    Bildliste bild_;
    QString DateiName_;
    QString datei_;                                       // the file the geometry on screen came from or went to
    QByteArray gespeichert_;                              // stand() at the last load, new entry or save
    QString tippfehlerZeile_;                             // the stop for a field that holds no number, while shown
    QString bildText_;                                    // what the picture shows, in words
    QString (*mitteltext_)() = nullptr;                   // the start or info text in the window's middle
    std::optional<Rechenlauf> letzterLauf_;               // the calculation whose messages stand in the lines
    QString meldung1_, meldung2_;                         // what it wrote there
    std::vector<std::pair<QMenu*, const char*>> menues_;  // with their German source texts
    QMenu* zuletzt_ = nullptr;                            // the files last used
    std::vector<QWidget*> angelegt_;                      // every control of the table, in the table's order
    std::vector<std::pair<QAction*, const char*>> aktionen_;
    QAction* speichern_ = nullptr;       // "Geometrie speichern", offered while a geometry is on screen
    QAction* speichernUnter_ = nullptr;  // "Geometrie speichern unter ...", likewise
    std::vector<std::pair<QAction*, Sprache>> sprachen_;
    std::vector<std::pair<QAction*, Einheit>> einheiten_;
};

}  // namespace cgplan
