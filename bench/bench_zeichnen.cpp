// A full redraw of the picture into the display list, and its replay into an image of the
// picture area's size (5532 x 7092 twips, 369 x 473 pixels).
#include "Abspielen.h"
#include "Planform.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace cgplan;

namespace {

GrundrissDaten planform() {
    GrundrissDaten d;
    d.grafikAn = true;
    d.B = 3000;
    d.lR = 1400;
    d.NA = 300;
    d.RH = 1000;
    d.typTF = 3;
    d.typHLW = 2;
    const float t[] = {280, 260, 220, 120}, x[] = {0, 30, 90, 200}, s[] = {0, 500, 1000, 1500};
    for (int k = 0; k < 4; ++k) d.tTF[k] = t[k], d.xTF[k] = x[k], d.sTF[k] = s[k];
    const float tH[] = {140, 130, 80}, xH[] = {0, 10, 50}, sH[] = {0, 200, 350};
    for (int k = 0; k < 3; ++k) d.tHLW[k] = tH[k], d.xHLW[k] = xH[k], d.sHLW[k] = sH[k];
    return d;
}

UeberlagerungDaten ueberlagerung() {
    UeberlagerungDaten u;
    u.grafikAn = u.ersatzAn = true;
    u.beTF = 2882.8f;
    u.teTF = 235.9f;
    u.xeTF = 61.7f;
    u.FTF = 680000;
    u.beHLW = 686;
    u.teHLW = 125;
    u.xeHLW = 14;
    u.RSP = 158;
    u.NA = 300;
    u.Dmax = 55;
    u.lR = 1400;
    u.RH = 1000;
    return u;
}

void zeichnen(Bildliste& bild, std::int16_t modus) {
    Zeichenlage lage;
    GrundrissZeichnen(modus, planform(), bild, lage);
    RumpfErsatzZeichnen(modus, ueberlagerung(), bild, lage);
}

void BM_Neuzeichnen(benchmark::State& state) {
    Bildliste bild;
    for (auto _ : state) {
        zeichnen(bild, static_cast<std::int16_t>(state.range(0)));
        benchmark::DoNotOptimize(bild.befehle().data());
    }
}
BENCHMARK(BM_Neuzeichnen)->Arg(1)->Arg(2);

void BM_Abspielen(benchmark::State& state) {
    Bildliste bild;
    zeichnen(bild, static_cast<std::int16_t>(state.range(0)));
    QImage ziel(369, 473, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ziel.fill(QColor(255, 255, 224));
        QPainter maler(&ziel);
        Abspielen(maler, bild, QRectF(0, 0, 369, 473));
    }
}
BENCHMARK(BM_Abspielen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
