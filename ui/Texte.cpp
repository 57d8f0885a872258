#include "ui/Texte.h"

#include <QSysInfo>

namespace cgplan {

QString Starttext() {
    const QChar lf(10);
    QString text;
    text += lf +
            QStringLiteral(
                "Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige Tragflügel-") +
            lf +
            QStringLiteral("und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik") +
            lf;
    text +=
        QStringLiteral("kontrolliert werden. Dargestellt werden kann auch die Kontur der Rechteck-Ersatzgeometrien,") +
        lf + QStringLiteral("welche für die Berechnung verwendet werden.") + lf + lf +
        QStringLiteral("Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle Bildschirminhalt") +
        lf;
    text += QStringLiteral(
                "kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und speichern.") +
            lf + lf +
            QStringLiteral("Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien") + lf +
            QStringLiteral("(Endung .GEO)") + lf;
    return text;
}

QString Anleitungstext() {
    const QString trenner = QStringLiteral("\n\r\n\r");
    return QStringLiteral(
               "Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der "
               "Tragflügel- bzw. Höhenleitwerks-Geometrie") +
           trenner +
           QStringLiteral(
               "Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in Spannweitenrichtung.") +
           trenner +
           QStringLiteral(
               "Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die Grunddaten auf "
               "die eingelesenen Ausgangswerte zurückgesetzt.");
}

QString Plattformzeile() {
    QString system = QSysInfo::kernelType();
    if (system == QLatin1String("linux")) system = QStringLiteral("Linux");
    return QStringLiteral("%1, Qt %2").arg(system, QString::fromLatin1(qVersion()));
}

QString Infotext() {
    const QChar lf(10);
    QString text;
    text += lf + QStringLiteral("Schwerpunktsberechnung von Flugmodellen") + lf +
            QStringLiteral("cgplan, freie Software unter der MIT-Lizenz") + lf + lf +
            QStringLiteral("Version " CGPLAN_VERSION " vom " CGPLAN_DATUM) + lf + Plattformzeile() + lf;
    text += QStringLiteral("Bildschirmauflösung mind. 800 x 600 Punkte") + lf + lf +
            QStringLiteral("Das cgplan-Projekt") + lf +
            QStringLiteral("Quelltext und Lizenz liegen dem Programm bei.") + lf +
            QStringLiteral("Fehler und Wünsche bitte über den") + lf +
            QStringLiteral("Issue-Tracker des Projekts melden.") + lf + lf;
    text += QStringLiteral("Keine Gewähr für die Ergebnisse:") + lf +
            QStringLiteral("den Schwerpunkt vor dem Erstflug immer nachprüfen.") + lf;
    return text;
}

}  // namespace cgplan
