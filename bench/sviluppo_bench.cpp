// The development of 20 matches (988,095 bets in groups 2 to 13): what "Inverti" does when it
// ticks all twelve groups (every group enumerated, then the summary and the share of each match),
// target under 0.5 s; and "Stabilizza Resa" on all of those bets through its raises of the unit
// stake to the end, target under 2 s. The windows add only their captions to these.
//
// "Riferimento" is the plainest loop that does the core of that work: the same k-subsets with
// float products into 8-byte records, each group's least and greatest product. "Inverti" times
// it too, alternating with the engine, and reports engine / loop as "rapporto" (target: 2 or
// less), so that the figure compares the two under the same load of the machine.
#include "core/betting/denaro.h"
#include "core/development/stabilizzazione.h"
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include "core/maths/combinatoria.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

using namespace vm::sviluppo;

// Odds high enough for the products of the large groups to make a useful common return over
// all 988,095 bets, so that the stabilisation goes through its raises.
std::vector<Partita> venti() {
    std::vector<Partita> p;
    for (int i = 0; i < partite_massime; ++i) p.push_back({3.20f + 0.04f * float(i), i % 4 == 0});
    return p;
}

struct Record {
    std::uint32_t partite;
    float prodotto;
};

struct Estremi {
    float minimo, massimo;
};

// Every k-subset of the n odds, last place fastest, its product in float from the left.
std::vector<Record> riferimento(const std::vector<Partita>& p, int k, Estremi& e) {
    const int n = int(p.size());
    std::vector<Record> out;
    out.reserve(std::size_t(vm::matematica::combinazioni(n, k)));
    int a[gruppo_massimo];
    for (int m = 0; m < k; ++m) a[m] = m;
    e = {std::numeric_limits<float>::max(), 0.0f};
    for (;;) {
        float q = 1.0f;
        std::uint32_t bits = 0;
        for (int m = 0; m < k; ++m) {
            q *= p[std::size_t(a[m])].quota;
            bits |= 2u << a[m];
        }
        out.push_back({bits, q});
        e.minimo = std::min(e.minimo, q);
        e.massimo = std::max(e.massimo, q);
        int pos = k - 1;
        while (pos >= 0 && a[pos] == n - k + pos) --pos;
        if (pos < 0) break;
        ++a[pos];
        for (int m = pos + 1; m < k; ++m) a[m] = a[m - 1] + 1;
    }
    return out;
}

void esegui_riferimento(const std::vector<Partita>& p) {
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        Estremi e{};
        auto out = riferimento(p, k, e);
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(e);
    }
}

void Riferimento(benchmark::State& state) {
    const auto p = venti();
    for (auto _ : state) esegui_riferimento(p);
}
BENCHMARK(Riferimento)->Unit(benchmark::kMillisecond);

void inverti(const std::vector<Partita>& p, RegolaProdotto regola) {
    Sviluppo s(p, Denaro{1.0, 5.0, 10.0}, regola);
    const Gruppi tutti = tutti_i_gruppi();
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) s.elabora(k);
    const Riepilogo r = vincita_max_min(s, tutti);
    auto testi = calcolo_percentuale(conta_partite(s, tutti), s.totale(tutti));
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(testi);
}

// Argument 0: the football rule of the product; 1: the grand-prix rule.
void Inverti(benchmark::State& state) {
    using orologio = std::chrono::steady_clock;
    const RegolaProdotto regola = state.range(0) ? RegolaProdotto::doppia : RegolaProdotto::singola;
    const auto p = venti();
    double motore = std::numeric_limits<double>::max(), ciclo = motore;
    for (auto _ : state) {
        const auto t0 = orologio::now();
        inverti(p, regola);
        const auto t1 = orologio::now();
        state.PauseTiming();
        esegui_riferimento(p);
        const auto t2 = orologio::now();
        state.ResumeTiming();
        // The quickest of each: the run least disturbed by the rest of the machine.
        motore = std::min(motore, std::chrono::duration<double>(t1 - t0).count());
        ciclo = std::min(ciclo, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["rapporto"] = motore / ciclo;
}
BENCHMARK(Inverti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
