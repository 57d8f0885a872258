// Core throughput: one calculation per type, reading and decoding a 52-item file, writing.
#include "calc/Berechnung.h"
#include "calc/Leitwerksauslegung.h"
#include "calc/Wirbelgitter.h"
#include "model/GeoDatei.h"
#include "model/Typen.h"
#include "tests/Beispiele.h"

#include <benchmark/benchmark.h>

using namespace cgplan;

namespace {

Geometrie dreifach() { return beispiele::Dreifach(); }

void BM_Berechnung(benchmark::State& state) {
    const auto typ = static_cast<std::int16_t>(state.range(0));
    Geometrie g = dreifach();
    for (auto _ : state) {
        Geometrie h = g;
        Rechenlauf lauf = Berechnung(h, 8, static_cast<Trapeztyp>(typ), static_cast<Trapeztyp>(typ > 2 ? 2 : typ));
        benchmark::DoNotOptimize(lauf);
    }
}
BENCHMARK(BM_Berechnung)->DenseRange(0, 3);

void BM_LesenUndDekodieren(benchmark::State& state) {
    const std::string datei = GeoSchreiben(dreifach(), "Dreifachtrapez-Segler").bytes;  // code 5, 52 items
    for (auto _ : state) {
        Geometrie g;
        GeoKennung k;
        GeoDekodieren(GeoItemsLesen(datei), "8", g, k);
        TypenAnwenden(g, k.LadeTypTF, k.LadeTypHLW);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_LesenUndDekodieren);

void BM_Schreiben(benchmark::State& state) {
    const Geometrie g = dreifach();
    for (auto _ : state) {
        GeoText text = GeoSchreiben(g, "Dreifachtrapez-Segler");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Schreiben);

// The inverse solve of the tail sizing: a bisection over the handbook calculation.
void BM_LeitwerkAuslegen(benchmark::State& state) {
    const Geometrie g = beispiele::Rechenbeispiel();
    const auto art = state.range(0) == 0 ? Auslegung::Flaeche : Auslegung::Hebelarm;
    for (auto _ : state) {
        std::string fehler;
        auto r = LeitwerkAuslegen(g, 120, 12, art, fehler);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LeitwerkAuslegen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One whole vortex-lattice analysis (set-up, three solves, results) per mesh level, on the
// Rechenbeispiel; the panel count of one half of wing and tail is reported as a counter.
void BM_Wirbelgitter(benchmark::State& state) {
    const Geometrie g = beispiele::Rechenbeispiel();
    const auto netz = static_cast<Netz>(state.range(0));
    int panels = 0;
    for (auto _ : state) {
        Wirbelgitterlauf lauf = WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, 0, netz);
        panels = lauf.ergebnis ? lauf.ergebnis->panels : 0;
        benchmark::DoNotOptimize(lauf);
    }
    state.counters["panels"] = panels;
    state.SetLabel(NetzName(netz));
}
BENCHMARK(BM_Wirbelgitter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The default mesh for a V-tail at 40° (0), a canard 700 mm ahead (1), a biplane with its tail
// (2: a lower wing like the upper one, 60 mm behind and 250 mm below) and a tandem (3: the same
// wing 800 mm behind, no tail): the canard's wing has more strips, split at the canard's tips;
// a biplane has three surfaces.
void BM_WirbelgitterForm(benchmark::State& state) {
    Geometrie g = beispiele::Rechenbeispiel();
    if (state.range(0) == 0) {
        g.LW = {Leitwerksform::V, 40, 0};
    } else if (state.range(0) >= 2) {
        const bool tandem = state.range(0) == 3;
        g.ZweiterFluegel = Zweitfluegel{tandem ? Anordnung::Tandem : Anordnung::Doppeldecker, g.TF,
                                        tandem ? 800.0 : 60.0, tandem ? 0.0 : -250.0};
        if (tandem) g.HLW.B = 0;
    } else {
        g.RH = -700;
        g.HLW.t[Innen] = 120;
        g.LW = {Leitwerksform::Ente, 0, 0};
    }
    for (auto _ : state) {
        Wirbelgitterlauf lauf =
            WirbelgitterRechnen(g, Trapeztyp::Einfachtrapez, Trapeztyp::Einfachtrapez, 8, g.LW.Hoehe, Netz::Normal);
        benchmark::DoNotOptimize(lauf);
    }
    const char* namen[] = {"V", "Ente", "Doppeldecker", "Tandem"};
    state.SetLabel(namen[state.range(0)]);
}
BENCHMARK(BM_WirbelgitterForm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
