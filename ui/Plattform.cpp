#include "ui/Plattform.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace cgplan {

QString QtPlattform::dateiOeffnen(QWidget* fenster, const QString& titel, const QString& filter,
                                  const QString& ordner) {
    return QFileDialog::getOpenFileName(fenster, titel, ordner, filter);
}

QString QtPlattform::dateiSpeichern(QWidget* fenster, const QString& titel, const QString& filter,
                                    const QString& ordner) {
    QFileDialog dialog(fenster, titel, ordner, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("GEO"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

bool QtPlattform::druckerWaehlen(QWidget* fenster, QPrinter& drucker) {
    QPrintDialog dialog(&drucker, fenster);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// File names and model names reach these texts: they are shown as they are, never as markup.
void kasten(QWidget* fenster, QMessageBox::Icon art, const QString& titel, const QString& text) {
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

void QtPlattform::piepen() { QApplication::beep(); }

void QtPlattform::beenden() { QApplication::exit(0); }

}  // namespace cgplan
