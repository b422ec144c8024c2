// The grand-prix development file at its largest: n = 13, 20 Links of 50 panels, every bet of
// every group size 2..13 filtered (8,178 entries). Written, then read back whole.
#include "core/grandprix/sviluppo_gp_salvato.h"
#include "core/maths/combinatoria.h"

#include <benchmark/benchmark.h>

using namespace vm;

namespace {

// One builder fills a full development record, and two benchmarks use it from opposite ends. The
// write benchmark builds it once and serialises the same record on every pass. The read benchmark
// serialises it once before its loop and then parses those same bytes each time, so building and
// writing stay out of its figure.
gp::SviluppoGpSalvato piu_grande() {
    gp::SviluppoGpSalvato s;
    s.righe_evento = "13";
    for (auto& r : s.righe) {
        r.codice = "0001";
        r.archivio = "f10001.mdb";
        r.pilota = "Pilota";
        r.evento = 6;
        r.quota = "2,50";
    }
    auto& f = s.filtro.emplace();
    filtri::azzera_filtri(f.tabelle);
    auto& t = f.tabelle;
    t.num_and_link[0] = filtri::max_link;
    for (std::size_t L = 1; L <= filtri::max_link; ++L) {
        t.num_and_link[L] = filtri::max_pannelli;
        for (std::size_t a = 1; a <= filtri::max_pannelli; ++a) {
            t.and_partite[L][a] = 13;
            for (std::size_t m = 1; m <= 13; ++m) t.and_eventi[L][a][m] = 6;
        }
    }
    // Slot g holds the bets of g + 2 matches, numbered from 1: slot 0 gets C(13,2) = 78 bets.
    // Sizes 2 to 13 together give 2^13 - 1 - 13 = 8,178.
    for (int g = 0; g < gp::gruppi_sviluppo_gp; ++g)
        for (int b = 1; b <= matematica::combinazioni(13, g + 2); ++b)
            f.filtrate[std::size_t(g)].push_back({b, 2.25f});
    return s;
}

void BM_ScriviSviluppoGp(benchmark::State& state) {
    const auto s = piu_grande();
    for (auto _ : state) benchmark::DoNotOptimize(gp::scrivi_sviluppo_gp(s));
}
BENCHMARK(BM_ScriviSviluppoGp)->Unit(benchmark::kMillisecond);

void BM_LeggiSviluppoGp(benchmark::State& state) {
    const QByteArray dati = gp::scrivi_sviluppo_gp(piu_grande());
    for (auto _ : state) benchmark::DoNotOptimize(gp::leggi_sviluppo_gp(dati));
    state.SetBytesProcessed(state.iterations() * dati.size());
}
BENCHMARK(BM_LeggiSviluppoGp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
