// The grand-prix development of 13 events (8,178 bets): the AND/LINK filter of 20 Links of 50
// panels over every group, given to the development, then the figures of the filtered bets.
// Target: under 20 ms.
#include "core/development/filtro_sviluppo.h"
#include "core/development/vincite.h"
#include "core/filters/tabelle_and_link.h"
#include "core/filters/valutatore.h"
#include "core/grandprix/sviluppo_gp.h"
#include "core/text/formats.h"
#include "filtro_casuale.h"
#include "righe_gp_bench.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<vm::gp::RigaEventoGp> tredici_righe() {
    return righe_gp_bench(13, [](int r, vm::gp::RigaEventoGp& g) {
        g.evento = 4 + r % 4;
        g.quota = vm::fmt::format(1.15 + 0.35 * (r % 9), QStringLiteral("0.00")).rightJustified(6);
    });
}

void BM_FiltroSviluppoGpTrediciEventi(benchmark::State& state) {
    namespace sv = vm::sviluppo;
    vm::gp::SviluppoGp s(tredici_righe());
    // Panels of 3 to 6 of the 13 rows, each row asked with its own event; Links hold with 10 to
    // 40 panels; bets pass with 5 Links or more.
    const vm::filtri::TabelleAndLink tabelle =
        filtro_casuale(4242, 13, 3, 10, 40, 5, [&s](int m, auto&) { return s.riga(m).evento; });
    std::uint64_t passate = 0;
    for (auto _ : state) {
        const vm::filtri::ValutatoreAndLink giudice(tabelle, s.numero_righe());
        s.imposta_filtrate(sv::controllo_filtro(s.sviluppo(), sv::tutti_i_gruppi(), giudice));
        const sv::TestiRiepilogo t = sv::testi_riepilogo(s.riepilogo());
        passate = s.totale_filtrate();
        benchmark::DoNotOptimize(t);
        state.PauseTiming();
        s.imposta_filtrate(std::nullopt);
        state.ResumeTiming();
    }
    state.counters["scommesse"] = static_cast<double>(s.sviluppo().totale());
    state.counters["passate"] = static_cast<double>(passate);
}
BENCHMARK(BM_FiltroSviluppoGpTrediciEventi)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
