// The AND/LINK filter over the development of 20 matches (988,095 bets): 20 Links of 50 panels.
// Target: under 1 s.
#include "core/development/filtro_sviluppo.h"
#include "core/filters/tabelle_and_link.h"
#include "filtro_casuale.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Panels of 4 to 7 of the 20 matches; Links hold with 20 to 35 panels; bets pass with 15 Links
// or more.
vm::filtri::TabelleAndLink venti_link() {
    return filtro_casuale(12345, 20, 4, 20, 35, 15, [](int, auto&) { return 1; });
}

void BM_FiltroVentiLinkSuVentiPartite(benchmark::State& state) {
    using namespace vm::sviluppo;
    std::vector<Partita> partite;
    for (int i = 0; i < partite_massime; ++i) partite.push_back({1.15f + 0.1f * static_cast<float>(i % 9), false});
    Sviluppo s(partite);
    s.elabora_tutti();
    const vm::filtri::ValutatoreAndLink filtro(venti_link(), partite_massime);
    std::uint64_t passate = 0;
    for (auto _ : state) {
        const Filtrate f = controllo_filtro(s, tutti_i_gruppi(), filtro);
        passate = f.totale(tutti_i_gruppi());
        benchmark::DoNotOptimize(f);
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["scommesse"] = static_cast<double>(s.totale());
    state.counters["passate"] = static_cast<double>(passate);
    state.counters["picco_rss_byte"] = static_cast<double>(u.ru_maxrss) * 1024.0;
}
BENCHMARK(BM_FiltroVentiLinkSuVentiPartite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
