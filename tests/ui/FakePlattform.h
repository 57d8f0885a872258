#pragma once
// A desktop for the window tests: it records what is asked and answers as told.

#include "ui/Plattform.h"

#include <QPrinter>
#include <QStringList>

#include <utility>

/// Records what the window asks of the desktop and answers as a test tells it.
class FakePlattform : public cgplan::Plattform {
public:
    QString antwortOeffnen, antwortSpeichern;  // empty = cancelled
    QString pdfZiel;                           // empty = printer dialog cancelled
    int pieptoene = 0;
    Antwort antwortFrage = Antwort::Abbrechen;
    QStringList fragen;  // title and text of every question asked
    bool beendet = false;
    QStringList meldungen, fehlermeldungen, dialogTitel, dialogFilter, dialogOrdner;

    QString dateiOeffnen(QWidget*, const QString& titel, const QString& filter, const QString& ordner) override {
        dialogTitel << titel;
        dialogFilter << filter;
        dialogOrdner << ordner;
        return antwortOeffnen;
    }
    QString dateiSpeichern(QWidget*, const QString& titel, const QString& filter, const QString& ordner) override {
        dialogTitel << titel;
        dialogFilter << filter;
        dialogOrdner << ordner;
        return antwortSpeichern;
    }
    int druckseiten = 0;  // the pages the last printer dialog offered
    QString drucktitel;
    QString auftrag;                   // the print job's name in the queue
    std::pair<int, int> druckbereich;  // the pages to print, as a user picks them; none for all
    bool druckerWaehlen(QWidget*, QPrinter& drucker, const QString& titel, int seiten) override {
        druckseiten = seiten;
        drucktitel = titel;
        auftrag = drucker.docName();
        if (pdfZiel.isEmpty()) return false;
        if (druckbereich.first > 0) {
            drucker.setPrintRange(QPrinter::PageRange);
            drucker.setFromTo(druckbereich.first, druckbereich.second);
        }
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdfZiel);
        return true;
    }
    void meldung(QWidget*, const QString& titel, const QString& text) override { meldungen << titel << text; }
    void fehler(QWidget*, const QString& titel, const QString& text) override { fehlermeldungen << titel << text; }
    Antwort aenderungenFragen(QWidget*, const QString& titel, const QString& text) override {
        fragen << titel << text;
        return antwortFrage;
    }
    void piepen() override { ++pieptoene; }
    void beenden() override { beendet = true; }
};
