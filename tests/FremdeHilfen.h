#pragma once
// What the tests of strangers' files share: a model file under a name, the hostile names, the
// readers of DXF and SVG that check what a name made of them, cgplan-cli as its own process.

#include "app/cli/GeoJson.h"
#include "tests/Beispiele.h"
#include "tests/CliAufruf.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace cgplan::pruefung {

// The Rechenbeispiel as a ".json" model file under `name`.
inline QString modellDatei(const QTemporaryDir& dir, const QString& name,
                           const Geometrie& g = beispiele::Rechenbeispiel()) {
    const QString pfad = dir.filePath("modell.json");
    schreiben(pfad, QJsonDocument(QJsonObject{{"model", name}, {"geometry", GeometrieAlsJson(g)}}).toJson());
    return pfad;
}

// Names that try to be more than text: markup, every control character, CAD codes,
// terminal escapes, non-characters, and one far too long.
inline QStringList feindlicheNamen() {
    QString steuer;
    for (char16_t c = 1; c < 0x20; ++c) steuer += QChar(c);
    steuer += QChar(0x7F);
    for (char16_t c = 0x80; c < 0xA0; ++c) steuer += QChar(c);
    return {
        QStringLiteral("</title><script>alert(1)</script>"),
        QStringLiteral("a & b <c> \"d\" 'e' ]]>"),
        steuer,
        QStringLiteral("%%d %%p %%c %%u %%o %%% %%123 100%"),
        QStringLiteral("\x1b]0;gekapert\x07\x1b[2J\x1b[31mrot"),
        QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("x"),
        QString(10000, QChar('W')),
    };
}

// A DXF TEXT value as a CAD program reads it: "%%%" is a percent sign, any other "%%" a code.
inline bool dxfTextOhneCodes(const QByteArray& wert, QString& warum) {
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const auto b = static_cast<unsigned char>(wert[i]);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            warum = QStringLiteral("Steuerbyte %1").arg(b);
            return false;
        }
        if (wert.mid(i, 3) == "%%%") {
            i += 2;
        } else if (wert.mid(i, 2) == "%%") {
            warum = QStringLiteral("Code %1").arg(QString::fromLatin1(wert.mid(i, 3)));
            return false;
        }
    }
    return true;
}

// The TEXT entities of a DXF: layer and value.
inline QList<std::pair<QByteArray, QByteArray>> dxfTexte(const QByteArray& dxf) {
    const QList<QByteArray> zeilen = dxf.split('\n');
    QList<std::pair<QByteArray, QByteArray>> texte;
    for (qsizetype i = 0; i + 1 < zeilen.size(); i += 2) {
        if (zeilen[i].trimmed() != "0" || zeilen[i + 1].trimmed() != "TEXT") continue;
        std::pair<QByteArray, QByteArray> t;
        for (qsizetype k = i + 2; k + 1 < zeilen.size() && zeilen[k].trimmed() != "0"; k += 2) {
            QByteArray wert = zeilen[k + 1];
            if (wert.endsWith('\r')) wert.chop(1);
            if (zeilen[k].trimmed() == "8") t.first = wert;
            if (zeilen[k].trimmed() == "1") t.second = wert;
        }
        texte << t;
    }
    return texte;
}

// Every element of a well-formed SVG; empty, with the parser's complaint, when it is not.
inline QStringList svgElemente(const QByteArray& svg, QString& fehler) {
    QXmlStreamReader xml(svg);
    QStringList elemente;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) elemente << xml.name().toString();
    if (xml.hasError()) {
        fehler = xml.errorString();
        return {};
    }
    return elemente;
}

// Runs `schritt` as an ordinary user (nobody) in a child process when the test runs as root, so
// that permissions apply; returns whether it passed.
inline bool alsNutzer(const std::function<bool()>& schritt) {
    if (::geteuid() != 0) return schritt();
    const pid_t kind = ::fork();
    if (kind == 0) {
        const bool gut = ::setgid(65534) == 0 && ::setuid(65534) == 0 && schritt();
        ::_exit(gut ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// cgplan-cli as its own process, with `vorher` run in the child before it starts.
struct Prozess {
    int status = -1;
    QString err;
};
inline Prozess prozess(const QStringList& argumente, const QString& ausgabe, std::function<void()> vorher = {}) {
    QProcess p;
    p.setProgram(QStringLiteral(CGPLAN_CLI));
    p.setArguments(argumente);
    if (!ausgabe.isEmpty()) p.setStandardOutputFile(ausgabe);
    if (vorher) p.setChildProcessModifier(vorher);
    p.start();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace cgplan::pruefung
