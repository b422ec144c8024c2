// The AND/LINK judge over every bet of a 20-match development (groups 2..13, 988,095 bets)
// through 20 Links of 50 panels each.
#include "core/filters/valutatore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

std::vector<vm::filtri::MascheraRighe> sviluppo_20() {
    std::vector<vm::filtri::MascheraRighe> scommesse;
    for (int k = 2; k <= 13; ++k) {
        // Every k-subset of rows 1..20, as bits 1..20.
        for (std::uint32_t x = (1u << k) - 1; x < (1u << 20);) {
            scommesse.push_back(x << 1);
            const std::uint32_t c = x & -x, r = x + c;
            x = (((r ^ x) >> 2) / c) | r;
        }
    }
    return scommesse;
}

// Panels of about ten matches (or of all twenty, `pieni`) with both rows in use; Link ranges and
// T-Link chosen so that nothing can be decided early: the judge works through every panel of
// every Link.
std::unique_ptr<vm::filtri::TabelleAndLink> filtro_pesante(bool consecutivi, bool pieni = false) {
    auto t = std::make_unique<vm::filtri::TabelleAndLink>();
    vm::filtri::azzera_filtri(*t);
    std::mt19937 caso(7);
    t->num_and_link[0] = 20;
    for (int L = 1; L <= 20; ++L) {
        t->num_and_link[L] = 50;
        t->link_da_a[L] = {0, 50};
        t->link_da_a[L][0] = 10;
        t->link_da_a[L][1] = 40;
        for (int A = 1; A <= 50; ++A) {
            for (int m = 1; m <= 20; ++m) t->and_eventi[L][A][m] = (pieni || caso() % 2) ? 3 : 0;
            for (int c = 0; c <= 20; ++c) {
                t->and_ammessi[L][A][c] = (caso() % 3) ? std::int16_t(c) : std::int16_t(500);
                t->and_consecutivi[L][A][c] = (caso() % 3) ? std::int16_t(c) : std::int16_t((c + 1) * 10);
            }
            t->and_usa_ammessi[L][A] = -1;
            t->and_usa_consecutivi[L][A] = consecutivi ? -1 : 0;
        }
    }
    for (int s = 0; s <= 20; s += 2) t->and_partite[0][s] = std::int16_t(s);
    return t;
}

void filtra(benchmark::State& state, bool consecutivi, bool tutti_i_core, bool pieni = false) {
    const auto scommesse = sviluppo_20();
    const auto t = filtro_pesante(consecutivi, pieni);
    const vm::filtri::ValutatoreAndLink v(*t, 20);
    std::vector<std::uint8_t> esiti(scommesse.size());
    for (auto _ : state) {
        if (tutti_i_core) {
            v.filtra_insiemi(scommesse, esiti);
        } else {  // batches too small to be shared among threads
            const std::span<const vm::filtri::MascheraRighe> tutte(scommesse);
            for (std::size_t i = 0; i < tutte.size(); i += 32768) {
                const std::size_t n = std::min<std::size_t>(32768, tutte.size() - i);
                v.filtra_insiemi(tutte.subspan(i, n), std::span(esiti).subspan(i, n));
            }
        }
        benchmark::DoNotOptimize(esiti.data());
    }
    std::size_t passano = 0;
    for (auto e : esiti) passano += e;
    state.counters["scommesse"] = double(scommesse.size());
    state.counters["passano"] = double(passano);
}

// The per-bet path (a reduced system judged one bet at a time): every 16th bet of the development.
void una_alla_volta(benchmark::State& state) {
    const auto scommesse = sviluppo_20();
    const auto t = filtro_pesante(true);
    const vm::filtri::ValutatoreAndLink v(*t, 20);
    std::size_t passano = 0;
    for (auto _ : state) {
        passano = 0;
        for (std::size_t i = 0; i < scommesse.size(); i += 16) passano += v.passa_insieme(scommesse[i]);
        benchmark::DoNotOptimize(passano);
    }
    state.counters["passano"] = double(passano);
}

} // namespace

BENCHMARK(una_alla_volta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filtra, ammessi_e_consecutivi, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filtra, solo_ammessi, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filtra, ammessi_e_consecutivi_un_core, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filtra, venti_righe_per_pannello, true, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
