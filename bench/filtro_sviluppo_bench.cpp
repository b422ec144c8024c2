// The AND/LINK filter over the development of 20 matches (988,095 bets): 20 Links of 50 panels.
// Target: under 1 s.
#include "core/development/filtro_sviluppo.h"
#include "core/filters/tabelle_and_link.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// A fixed pseudo-random filter: each panel holds 4 to 7 of the 20 matches and admits 1 to 3 of
// them coming out, every third one also runs of 1 or 2; a Link holds with 20 to 35 of its panels,
// and the bet passes with 15 to 20 holding Links.
vm::filtri::TabelleAndLink venti_link() {
    vm::filtri::TabelleAndLink t;
    vm::filtri::azzera_filtri(t);
    std::uint32_t seme = 12345;
    auto caso = [&seme](int n) {
        seme = seme * 1103515245u + 12345u;
        return static_cast<int>((seme >> 16) % static_cast<std::uint32_t>(n));
    };
    t.num_and_link[0] = vm::filtri::max_link;
    for (int l = 1; l <= vm::filtri::max_link; ++l) {
        t.num_and_link[l] = vm::filtri::max_pannelli;
        t.link_da_a[l] = {20, 35};
        for (int a = 1; a <= vm::filtri::max_pannelli; ++a) {
            auto& eventi = t.and_eventi[l][a];
            for (int m = 1; m <= vm::filtri::max_righe; ++m) eventi[m] = 0;
            for (int n = 4 + caso(4); n > 0; --n) eventi[1 + caso(20)] = 1;
            for (int c = 1; c <= 3; ++c) t.and_ammessi[l][a][c] = static_cast<std::int16_t>(c);
            t.and_usa_ammessi[l][a] = -1;
            if (a % 3 == 0) {
                t.and_consecutivi[l][a][1] = 1;
                t.and_consecutivi[l][a][2] = 2;
                t.and_usa_consecutivi[l][a] = -1;
            }
        }
    }
    for (int s = 0; s <= vm::filtri::max_link; ++s) t.and_partite[0][s] = s >= 15 ? s : vm::filtri::tlink_non_ammesso;
    return t;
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
