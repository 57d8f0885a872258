// What the exports make of a ".GEO" file, under libFuzzer: the workshop sheet as SVG must be
// well-formed XML whatever bytes the model name holds, with no element a name brought in, and
// its DXF keeps its promises on the lettering. Input: a ".GEO" file; the model name also
// stands for the file's name on the sheet.
#include "adapter/Werkstattblatt.h"
#include "calc/Auswertung.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "tests/fuzz/DxfPruefen.h"

#include <QGuiApplication>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace cgplan;

namespace {

void pruefe(bool gut, const char* was, const QString& einzelheit = {}) {
    if (gut) return;
    std::fprintf(stderr, "Zusage verletzt: %s: %s\n", was, einzelheit.toLocal8Bit().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The sheet's lettering wants fonts, which come with a GUI application (offscreen).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), std::min(groesse, GeoLeseGrenze + 1));
    const Werte werte = GeoItemsLesen(bytes);
    if (KeineGeometrie(werte)) return 0;
    Geometrie g;
    GeoKennung k;
    GeoDekodieren(werte, "8", g, k);
    TypenAnwenden(g, k.LadeTypTF, k.LadeTypHLW);
    const Auswertung a = Auswerten(g, 8, k.LadeTypTF, k.LadeTypHLW);
    if (!a.ok()) return 0;
    const QString name = QString::fromStdString(k.Modell);
    const Werkstattdaten d = WerkstattDaten(a, name, name, std::nullopt);

    QString fehler;
    const std::optional<QByteArray> svg = WerkstattInhalt(d.zeichnung, d.titel, QStringLiteral("svg"), 0, fehler);
    pruefe(svg.has_value(), "SVG geschrieben", fehler);
    QXmlStreamReader xml(*svg);
    int titel = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        pruefe(xml.name() != QLatin1String("script"), "SVG ohne Skript");
        if (xml.name() == QLatin1String("title")) ++titel;
    }
    pruefe(!xml.hasError(), "SVG wohlgeformt", xml.errorString());
    pruefe(titel == 1, "SVG mit einem Titel");

    const std::optional<QByteArray> dxf = WerkstattInhalt(d.zeichnung, d.titel, QStringLiteral("dxf"), 0, fehler);
    pruefe(dxf.has_value(), "DXF geschrieben", fehler);
    const std::string grund = pruefen::DxfTexteFehler(std::string_view(dxf->constData(), std::size_t(dxf->size())));
    pruefe(grund.empty(), "DXF-Beschriftung", QString::fromStdString(grund));
    return 0;
}
