#include "ui/hauptfenster/Texte.h"

#include "adapter/Sprache.h"

#include <QStringList>
#include <QSysInfo>

namespace cgplan {

// The start screen's text: one message, its line breaks where the screen has them.
QString Starttext() {
    //: The start screen, 86 characters a line at most: the lines are laid out for its box.
    return Tr("Texte",
              "\nDas Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige Tragflügel-\n"
              "und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik\n"
              "kontrolliert werden. Dargestellt werden kann auch die Kontur der Rechteck-Ersatzgeometrien,\n"
              "welche für die Berechnung verwendet werden.\n\n"
              "Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle Bildschirminhalt\n"
              "kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und speichern.\n\n"
              "Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien\n"
              "(Endung .GEO)\n");
}

// Three paragraphs, each a message of its own.
QString Anleitungstext() {
    return QStringList{Tr("Texte",
                          "Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der "
                          "Tragflügel- bzw. Höhenleitwerks-Geometrie"),
                       Tr("Texte",
                          "Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in "
                          "Spannweitenrichtung."),
                       Tr("Texte",
                          "Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die Grunddaten auf "
                          "die eingelesenen Ausgangswerte zurückgesetzt.")}
        .join(QStringLiteral("\n\r\n\r"));
}

QString Plattformzeile() {
    QString system = QSysInfo::kernelType();
    if (system == QLatin1String("linux")) system = QStringLiteral("Linux");
    return QStringLiteral("%1, Qt %2").arg(system, QString::fromLatin1(qVersion()));
}

// A line each; a sentence that runs over two lines is one message with its line break.
QString Infotext() {
    const QStringList zeilen{
        QString(),
        Tr("Texte", "Schwerpunktsberechnung von Flugmodellen"),
        Tr("Texte", "cgplan, freie Software unter der MIT-Lizenz"),
        QString(),
        Tr("Texte", "Version %1 vom %2").arg(QStringLiteral(CGPLAN_VERSION), QStringLiteral(CGPLAN_DATUM)),
        Plattformzeile(),
        Tr("Texte", "Bildschirmauflösung mind. 800 x 600 Punkte"),
        QString(),
        Tr("Texte", "Das cgplan-Projekt"),
        Tr("Texte", "Quelltext und Lizenz liegen dem Programm bei."),
        Tr("Texte", "Fehler und Wünsche bitte über den\nIssue-Tracker des Projekts melden."),
        QString(),
        Tr("Texte", "Keine Gewähr für die Ergebnisse:\nden Schwerpunkt vor dem Erstflug immer nachprüfen."),
        QString(),
    };
    return zeilen.join(QChar(10));
}

}  // namespace cgplan
