// Development of a system of 20 matches into every group size (988,095 bets) with its win range
// and percentage figures. Target: under 0.5 s and 100 MB.
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

std::vector<vm::sviluppo::Partita> venti_partite() {
    std::vector<vm::sviluppo::Partita> p;
    for (int i = 0; i < vm::sviluppo::partite_massime; ++i)
        p.push_back({1.15f + 0.1f * static_cast<float>(i % 9), i % 3 == 0});
    return p;
}

double picco_rss_byte() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

void BM_SviluppoVentiPartite(benchmark::State& state) {
    using namespace vm::sviluppo;
    std::size_t byte = 0;
    std::uint64_t scommesse = 0;
    for (auto _ : state) {
        Sviluppo s(venti_partite(), Denaro{1.0, 5.0, 10.0});
        s.elabora_tutti();
        const Riepilogo r = vincita_max_min(s, tutti_i_gruppi());
        const auto percentuali = calcolo_percentuale(conta_partite(s, tutti_i_gruppi()), r.scommesse);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(percentuali);
        byte = s.byte_scommesse();
        scommesse = r.scommesse;
    }
    state.counters["scommesse"] = static_cast<double>(scommesse);
    state.counters["byte_scommesse"] = static_cast<double>(byte);
    state.counters["picco_rss_byte"] = picco_rss_byte();
}
BENCHMARK(BM_SviluppoVentiPartite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
