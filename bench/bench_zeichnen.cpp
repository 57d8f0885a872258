// A full redraw of the picture into the display list, and its replay into an image of the
// picture area's size (5532 x 7092 twips, 369 x 473 pixels).
#include "adapter/Abspielen.h"
#include "graphics/GrundrissZeichnen.h"
#include "tests/Beispiele.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace cgplan;

namespace {

void zeichnen(Bildliste& bild, Ansicht modus) {
    Zeichenlage lage;
    GrundrissZeichnen(modus, beispiele::DreifachPlanform(), bild, lage);
    RumpfErsatzZeichnen(modus, beispiele::Ueberlagerung(), bild, lage);
}

void BM_Neuzeichnen(benchmark::State& state) {
    Bildliste bild;
    for (auto _ : state) {
        zeichnen(bild, static_cast<Ansicht>(state.range(0)));
        benchmark::DoNotOptimize(bild.befehle().data());
    }
}
BENCHMARK(BM_Neuzeichnen)->Arg(1)->Arg(2);

void BM_Abspielen(benchmark::State& state) {
    Bildliste bild;
    zeichnen(bild, static_cast<Ansicht>(state.range(0)));
    QImage ziel(369, 473, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ziel.fill(QColor(255, 255, 224));
        QPainter maler(&ziel);
        Abspielen(maler, bild, QRectF(0, 0, 369, 473));
    }
}
BENCHMARK(BM_Abspielen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
