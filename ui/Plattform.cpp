#include "ui/Plattform.h"

#include "adapter/Sprache.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace cgplan {

namespace {

// When a dialog closes, its window is the active one again, with its focus where it was left:
// a window manager does not always hand it back, and then typing goes nowhere.
class Rueckkehr {
public:
    explicit Rueckkehr(QWidget* fenster) : fenster_(fenster ? fenster->window() : nullptr) {}
    ~Rueckkehr() {
        if (!fenster_) return;
        fenster_->activateWindow();
        fenster_->raise();
    }
    Rueckkehr(const Rueckkehr&) = delete;
    Rueckkehr& operator=(const Rueckkehr&) = delete;

private:
    QPointer<QWidget> fenster_;
};

// A modal dialog takes the keyboard as soon as it shows: without a window manager nobody else
// hands it over.
void aktivWennGezeigt(QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
}

}  // namespace

QString QtPlattform::dateiOeffnen(QWidget* fenster, const QString& titel, const QString& filter,
                                  const QString& ordner) {
    const Rueckkehr zurueck(fenster);
    QFileDialog dialog(fenster, titel, ordner, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    aktivWennGezeigt(dialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

namespace {

// The ending of a filter's first pattern: "GEO" for "Geometriedateien *.GEO (*.GEO *.geo)".
QString endungDes(const QString& filter) {
    const QRegularExpressionMatch treffer = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(filter);
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

}  // namespace

QString QtPlattform::dateiSpeichern(QWidget* fenster, const QString& titel, const QString& filter,
                                    const QString& ordner) {
    const Rueckkehr zurueck(fenster);
    QFileDialog dialog(fenster, titel, ordner, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(endungDes(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& gewaehlt) { dialog.setDefaultSuffix(endungDes(gewaehlt)); });
    aktivWennGezeigt(dialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

bool QtPlattform::druckerWaehlen(QWidget* fenster, QPrinter& drucker, const QString& titel, int seiten) {
    const Rueckkehr zurueck(fenster);
    QPrintDialog dialog(&drucker, fenster);
    if (!titel.isEmpty()) dialog.setWindowTitle(titel);
    if (seiten > 0) {
        dialog.setMinMax(1, seiten);
        dialog.setFromTo(1, seiten);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    }
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// File names and model names reach these texts: they are shown as they are, never as markup.
void kasten(QWidget* fenster, QMessageBox::Icon art, const QString& titel, const QString& text) {
    const Rueckkehr zurueck(fenster);
    QMessageBox box(art, titel, text, QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtPlattform::meldung(QWidget* fenster, const QString& titel, const QString& text) {
    kasten(fenster, QMessageBox::NoIcon, titel, text);
}

void QtPlattform::fehler(QWidget* fenster, const QString& titel, const QString& text) {
    kasten(fenster, QMessageBox::Warning, titel, text);
}

Plattform::Antwort QtPlattform::aenderungenFragen(QWidget* fenster, const QString& titel, const QString& text) {
    const Rueckkehr zurueck(fenster);
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, fenster);
    box.setTextFormat(Qt::PlainText);
    QPushButton* speichern = box.addButton(Tr("Hauptfenster", "Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(Tr("Hauptfenster", "Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(Tr("Hauptfenster", "Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern) return Antwort::Speichern;
    if (box.clickedButton() == verwerfen) return Antwort::Verwerfen;
    return Antwort::Abbrechen;
}

void QtPlattform::piepen() { QApplication::beep(); }

void QtPlattform::beenden() { QApplication::exit(0); }

}  // namespace cgplan
