#pragma once
// Everything the window asks of the desktop, real or recorded for tests.

#include <QString>

class QPrinter;
class QWidget;

namespace cgplan {

/// Everything the window asks of the desktop: dialogs, message box, beep, ending.
/// The window gets the real one; tests get a fake that records and answers.
class Plattform {
public:
    virtual ~Plattform() = default;
    /// The chosen path, empty when the dialog was cancelled.
    virtual QString dateiOeffnen(QWidget* fenster, const QString& titel, const QString& filter,
                                 const QString& ordner) = 0;
    /// A name typed without an ending gets the ending of the chosen filter (its first pattern).
    virtual QString dateiSpeichern(QWidget* fenster, const QString& titel, const QString& filter,
                                   const QString& ordner) = 0;
    /// Lets the user set up `drucker`; false when cancelled. With `seiten` the dialog offers the
    /// pages 1 to `seiten` to choose from, under the title `titel`.
    virtual bool druckerWaehlen(QWidget* fenster, QPrinter& drucker, const QString& titel = {}, int seiten = 0) = 0;
    /// A modal message box with one "OK" button and no icon.
    virtual void meldung(QWidget* fenster, const QString& titel, const QString& text) = 0;
    /// Error message box (file could not be read or written).
    virtual void fehler(QWidget* fenster, const QString& titel, const QString& text) = 0;
    /// What to do with unsaved changes: the answer of a question with the buttons
    /// "Speichern", "Verwerfen" and "Abbrechen" (also for a closed question).
    enum class Antwort { Speichern, Verwerfen, Abbrechen };
    virtual Antwort aenderungenFragen(QWidget* fenster, const QString& titel, const QString& text) = 0;
    virtual void piepen() = 0;
    virtual void beenden() = 0;
};

/// The desktop's own dialogs.
class QtPlattform : public Plattform {
public:
    QString dateiOeffnen(QWidget* fenster, const QString& titel, const QString& filter, const QString& ordner) override;
    QString dateiSpeichern(QWidget* fenster, const QString& titel, const QString& filter,
                           const QString& ordner) override;
    bool druckerWaehlen(QWidget* fenster, QPrinter& drucker, const QString& titel, int seiten) override;
    void meldung(QWidget* fenster, const QString& titel, const QString& text) override;
    void fehler(QWidget* fenster, const QString& titel, const QString& text) override;
    Antwort aenderungenFragen(QWidget* fenster, const QString& titel, const QString& text) override;
    void piepen() override;
    void beenden() override;
};

}  // namespace cgplan
