// The development of 20 matches (988,095 bets in groups 2 to 13): what "Inverti" does when it
// ticks all twelve groups (every group enumerated, then the summary and the share of each match),
// target under 0.5 s; and "Stabilizza Resa" on all of those bets through its raises of the unit
// stake to the end, target under 2 s. The windows add only their captions to these.
//
// "Riferimento" is the plainest loop that gives the same outputs over the same data: for every
// k-subset the product of its k odds taken from the left in double and stored once in single
// precision, rounded to 2 decimals; its rows and won flag; the bet added to the summary; each of
// its matches counted for the shares. "Inverti" times it too, alternating with the engine, checks
// that both gave the same bets, summary and shares, and reports the medians of engine and loop
// and their ratio as "rapporto" (target: 1.5 or less), so that the figure compares the two under
// the same load of the machine.
#include "core/betting/denaro.h"
#include "core/development/stabilizzazione.h"
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include "core/maths/combinatoria.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using namespace vm::sviluppo;

// Odds high enough for the products of the large groups to make a useful common return over
// all 988,095 bets, so that the stabilisation goes through its raises.
std::vector<Partita> venti() {
    std::vector<Partita> p;
    for (int i = 0; i < partite_massime; ++i) p.push_back({3.20f + 0.04f * float(i), i % 4 == 0});
    return p;
}

const Denaro denaro_bench{1.0, 5.0, 10.0};

// What "Inverti" shows once every group is ticked.
struct Esito {
    std::array<std::vector<Scommessa>, gruppo_massimo + 1> scommesse;
    Riepilogo riepilogo;
    std::vector<QString> percentuali;
};

Esito riferimento(const std::vector<Partita>& p, RegolaProdotto regola) {
    const int n = int(p.size());
    std::array<double, partite_massime + 1> quote{};
    std::uint32_t verificate = 0;
    for (int i = 1; i <= n; ++i) {
        quote[std::size_t(i)] = p[std::size_t(i - 1)].quota;
        if (p[std::size_t(i - 1)].verificata) verificate |= 1u << i;
    }
    Esito e;
    vm::scommessa::ContoScommesse conto(denaro_bench.tassa, denaro_bench.bonus);
    std::vector<std::int64_t> conta(std::size_t(n + 1), 0);
    std::uint64_t totale = 0;
    for (int k = gruppo_minimo; k <= std::min(n, gruppo_massimo); ++k) {
        std::vector<Scommessa>& out = e.scommesse[std::size_t(k)];
        out.reserve(std::size_t(vm::matematica::combinazioni(n, k)));
        std::array<int, gruppo_massimo> a{};
        for (int m = 0; m < k; ++m) a[std::size_t(m)] = m + 1;
        for (;;) {
            double prodotto = 1.0;
            std::uint32_t bits = 0;
            for (int m = 0; m < k; ++m) {
                const int i = a[std::size_t(m)];
                prodotto *= quote[std::size_t(i)];
                bits |= 1u << i;
                ++conta[std::size_t(i)];
            }
            const double centesimi = regola == RegolaProdotto::doppia ? vm::scommessa::centesimi_pari(prodotto)
                                                                     : vm::scommessa::quota_sviluppo(float(prodotto));
            const float q = float(centesimi);
            out.push_back({(bits & ~verificate) == 0 ? bits | Scommessa::bit_vincente : bits, q});
            conto.aggiungi(denaro_bench.unitario, vm::scommessa::quota_sviluppo(q));
            int pos = k - 1;
            while (pos >= 0 && a[std::size_t(pos)] == n - k + pos + 1) --pos;
            if (pos < 0) break;
            ++a[std::size_t(pos)];
            for (int m = pos + 1; m < k; ++m) a[std::size_t(m)] = a[std::size_t(m - 1)] + 1;
        }
        totale += out.size();
    }
    e.riepilogo = riepilogo(conto);
    e.percentuali = calcolo_percentuale(conta, totale);
    return e;
}

void Riferimento(benchmark::State& state) {
    const auto p = venti();
    for (auto _ : state) {
        Esito e = riferimento(p, RegolaProdotto::singola);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(Riferimento)->Unit(benchmark::kMillisecond);

Esito inverti(const std::vector<Partita>& p, RegolaProdotto regola, bool copia) {
    Sviluppo s(p, denaro_bench, regola);
    const Gruppi tutti = tutti_i_gruppi();
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) s.elabora(k);
    Esito e;
    e.riepilogo = vincita_max_min(s, tutti);
    e.percentuali = calcolo_percentuale(conta_partite(s, tutti), s.totale(tutti));
    if (copia)
        for (int k = gruppo_minimo; k <= s.gruppo_piu_grande(); ++k) e.scommesse[std::size_t(k)] = s.gruppo(k).scommesse;
    return e;
}

bool stessi(const Riepilogo& a, const Riepilogo& b) {
    return a.scommesse == b.scommesse && std::bit_cast<std::uint64_t>(a.vincita_minima) == std::bit_cast<std::uint64_t>(b.vincita_minima) &&
           std::bit_cast<std::uint64_t>(a.vincita_massima) == std::bit_cast<std::uint64_t>(b.vincita_massima) &&
           std::bit_cast<std::uint64_t>(a.totale_da_pagare) == std::bit_cast<std::uint64_t>(b.totale_da_pagare) &&
           std::bit_cast<std::uint64_t>(a.vincita_totale) == std::bit_cast<std::uint64_t>(b.vincita_totale) &&
           a.resa_minima == b.resa_minima && a.resa_massima == b.resa_massima && a.resa_totale == b.resa_totale;
}

// The same bets bit for bit, the same summary and the same shares.
bool stessi(const Esito& a, const Esito& b) {
    for (std::size_t k = 0; k < a.scommesse.size(); ++k) {
        const auto& x = a.scommesse[k];
        const auto& y = b.scommesse[k];
        if (x.size() != y.size() || (!x.empty() && std::memcmp(x.data(), y.data(), x.size() * sizeof(Scommessa)) != 0)) return false;
    }
    return stessi(a.riepilogo, b.riepilogo) && a.percentuali == b.percentuali;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Argument 0: the football rule of the product; 1: the grand-prix rule.
void Inverti(benchmark::State& state) {
    using orologio = std::chrono::steady_clock;
    const RegolaProdotto regola = state.range(0) ? RegolaProdotto::doppia : RegolaProdotto::singola;
    const auto p = venti();
    if (!stessi(inverti(p, regola, true), riferimento(p, regola))) {
        state.SkipWithError("the engine and the reference loop disagree");
        return;
    }
    std::vector<double> motore, ciclo;
    for (auto _ : state) {
        const auto t0 = orologio::now();
        benchmark::DoNotOptimize(inverti(p, regola, false));
        const auto t1 = orologio::now();
        state.PauseTiming();
        benchmark::DoNotOptimize(riferimento(p, regola));
        const auto t2 = orologio::now();
        state.ResumeTiming();
        motore.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ciclo.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double m = mediana(motore), c = mediana(ciclo);
    state.counters["motore_ms"] = m;
    state.counters["ciclo_ms"] = c;
    state.counters["rapporto"] = c > 0 ? m / c : 0.0;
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
