// The development of 20 matches (988,095 bets in groups 2 to 13): what "Inverti" does when it
// ticks all twelve groups (every group enumerated, then the summary and the share of each match),
// target under 0.5 s; and "Stabilizza Resa" on all of those bets through its raises of the unit
// stake to the end, target under 2 s. The windows add only their captions to these.
#include "core/betting/denaro.h"
#include "core/development/stabilizzazione.h"
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include <benchmark/benchmark.h>

namespace {

using namespace vm::sviluppo;

// Odds high enough for the products of the large groups to make a useful common return over
// all 988,095 bets, so that the stabilisation goes through its raises.
std::vector<Partita> venti() {
    std::vector<Partita> p;
    for (int i = 0; i < partite_massime; ++i) p.push_back({3.20f + 0.04f * float(i), i % 4 == 0});
    return p;
}

void Inverti(benchmark::State& state) {
    for (auto _ : state) {
        Sviluppo s(venti(), Denaro{1.0, 5.0, 10.0});
        const Gruppi tutti = tutti_i_gruppi();
        for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) s.elabora(k);
        const Riepilogo r = vincita_max_min(s, tutti);
        auto testi = calcolo_percentuale(conta_partite(s, tutti), s.totale(tutti));
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(Inverti)->Unit(benchmark::kMillisecond);

void StabilizzaResa(benchmark::State& state) {
    Sviluppo s(venti(), Denaro{1.0, 5.0, 10.0});
    std::vector<float> quote;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        s.elabora(k);
        for (std::uint32_t j = 1; j <= s.conteggio(k); ++j) quote.push_back(float(s.quota(k, j)));
    }
    const QStringList puntate = vm::scommessa::lista_puntate_sviluppo();
    for (auto _ : state) {
        RichiestaStabilizzazione r;
        r.quote = quote;
        r.puntate = std::span<const QString>(puntate.data(), std::size_t(puntate.size()));
        r.indice = vm::scommessa::puntata_sviluppo_iniziale;
        r.tassa = 5;
        r.bonus = 10;
        const Stabilizzazione esito = stabilizza(r);
        state.counters["rialzi"] = esito.rialzi;
        state.counters["riuscita"] = esito.riuscita();
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(StabilizzaResa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
