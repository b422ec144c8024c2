// Each reduction the list offers for 13 matches (every group ticked), on the developed bets.
// Target: each under 0.1 s.
#include "core/development/riduzioni.h"
#include <benchmark/benchmark.h>

namespace {

using namespace vm::sviluppo;

// Built on the first call and kept for the whole run, so every reduction works on the same
// development.
const Sviluppo& tredici() {
    static const Sviluppo s = [] {
        std::vector<Partita> partite;
        // The first value climbs from 1.15 (i = 0) to 1.95 (i = 8), then restarts: i = 9 to 12
        // repeat 1.15 to 1.45.
        for (int i = 0; i < 13; ++i) partite.push_back({1.15f + 0.1f * static_cast<float>(i % 9), false});
        Sviluppo x(partite);
        x.elabora_tutti();
        return x;
    }();
    return s;
}

void BM_RiduzioneTredici(benchmark::State& state) {
    const VoceRiduzione v{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    std::size_t tenute = 0;
    for (auto _ : state) {
        const Ridotte r = riduci(tredici(), v);
        tenute = r.numeri.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["tenute"] = static_cast<double>(tenute);
}

// One run per list entry; the order g, r must match range(0) and range(1) above, and 13 the
// matches built in tredici().
void voci(benchmark::internal::Benchmark* b) {
    for (VoceRiduzione v : lista_riduzioni(13, tutti_i_gruppi())) b->Args({v.g, v.r});
}
BENCHMARK(BM_RiduzioneTredici)->Apply(voci)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
