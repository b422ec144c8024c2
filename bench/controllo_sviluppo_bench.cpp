// The simulated check of a development of 20 matches with every group developed and every row
// ticked: all 988,095 bets win, so the check flags and lists every one with its win. Target
// under 1 s; the window adds only its grid model over the list.
#include "core/development/controllo_sviluppo.h"
#include <benchmark/benchmark.h>

namespace {

using namespace vm::sviluppo;

void ControlloSimulatoTuttiSpuntati(benchmark::State& state) {
    std::vector<Partita> p;
    for (int i = 0; i < partite_massime; ++i) p.push_back({1.30f + 0.05f * float(i), false});
    Sviluppo s(p, Denaro{1.0, 5.0, 10.0});
    s.elabora_tutti();
    const InVigore tutti{tutti_i_gruppi()};
    const std::vector<bool> spuntate(partite_massime, true);
    for (auto _ : state) {
        const Vincenti v = controlla(s, spuntate, tutti);
        if (v.righe.size() != 988'095) state.SkipWithError("not every bet won");
        benchmark::DoNotOptimize(v.totale);
    }
}
BENCHMARK(ControlloSimulatoTuttiSpuntati)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
