// The win check of a system of 20,000 bets (the betting window's limit): four matches of ten
// events and one of two, every bet judged on stored results. Target: under 50 ms.
#include "core/betting/controllo_vincita.h"
#include <benchmark/benchmark.h>

namespace {

void BM_ControlloVincita20000(benchmark::State& state) {
    using namespace vm::scommessa;
    std::vector<ScommessaInGioco> scommesse;
    scommesse.reserve(20000);
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                for (int d = 0; d < 10; ++d)
                    for (int e = 0; e < 2; ++e)
                        scommesse.push_back({{3 + a, 3 + b, 3 + c, 3 + d, 3 + e}, 2.0, 1.5 * (a + 1) * (e + 1)});
    const std::vector<std::optional<Risultato>> risultati = {Risultato{2, 1, 1, 1}, Risultato{0, 0, 0, 0}, Risultato{1, 3, 0, 1},
                                                             Risultato{2, 2, 1, 0}, Risultato{1, 0, 1, 0}};
    const Handicap handicap{true, -1.0f};
    for (auto _ : state) {
        const auto esito = controlla_vincite(scommesse, risultati, handicap, 10.0);
        benchmark::DoNotOptimize(esito);
    }
    state.counters["scommesse"] = 20000;
}
BENCHMARK(BM_ControlloVincita20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
