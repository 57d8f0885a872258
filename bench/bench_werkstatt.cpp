// The workshop sheet (A4) as PNG at rising resolutions, as `cgplan-cli draw --dpi` writes it:
// painted in strips, so time grows with the pixels and memory stays that of one strip.
#include "adapter/Werkstattblatt.h"
#include "calc/Auswertung.h"
#include "tests/Beispiele.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace cgplan;

namespace {

void BM_WerkstattPng(benchmark::State& state) {
    const Geometrie g = beispiele::Dreifach();
    const Werkstattdaten d =
        WerkstattDaten(Auswerten(g, 8, g.TF.Typ, g.HLW.Typ), "Dreifach", "Dreifach.GEO", std::nullopt);
    const int dpi = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QString fehler;
        const std::optional<QByteArray> png = WerkstattInhalt(d.zeichnung, d.titel, QStringLiteral("png"), dpi, fehler);
        if (!png) state.SkipWithError(fehler.toUtf8().constData());
        benchmark::DoNotOptimize(png);
    }
    state.counters["Megapixel"] = (297 / 25.4 * dpi) * (210 / 25.4 * dpi) / 1e6;
}
BENCHMARK(BM_WerkstattPng)->Arg(150)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
