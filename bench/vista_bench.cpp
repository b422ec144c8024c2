// The development viewer over 20 matches (988,095 bets in groups 2 to 13), every group ticked:
// opening the integral view (the list, the totals of the view and the first card), and showing
// the last bet of size 10 or a random page (the list's position to bet number and running
// number, and the card). Target under 100 ms each; the window adds only its captions.
#include "core/development/vincite.h"
#include "core/development/vista.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace vm::sviluppo;

struct Venti {
    Sviluppo s;
    PartiteSviluppo p;
    Venti() : s(partite(), Denaro{1.0, 5.0, 10.0}) {
        s.elabora_tutti();
        std::vector<RigaPartita> righe;
        for (int i = 1; i <= partite_massime; ++i)
            righe.push_back({QString::number(100 + i), QString::number(9000 - i), QString("Casa%1-Fuori%1").arg(i), "Esito", "1",
                             "Serie A", "1,50"});
        p.ridimensiona_quote(partite_massime);
        p.carica_strPartite(righe, false);
    }
    static std::vector<Partita> partite() {
        std::vector<Partita> v;
        for (int i = 0; i < partite_massime; ++i) v.push_back({1.2f + 0.05f * float(i), i % 3 == 0});
        return v;
    }
};

const Venti& venti() {
    static const Venti v;
    return v;
}

SchedaScommessa pagina(const ListaScommesse& l, int k, std::uint32_t p) {
    return scheda_scommessa(venti().s, venti().p, k, *l.numero(k, p), l.progressivo(k, p));
}

void ApreVistaIntegrale(benchmark::State& state) {
    const Venti& v = venti();
    for (auto _ : state) {
        const ListaScommesse l(v.s, TipoInsieme::integrale, tutti_i_gruppi());
        const Riepilogo r = vincita_max_min(v.s, tutti_i_gruppi());
        const int k = l.primo_gruppo();
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(pagina(l, k, 1));
    }
}
BENCHMARK(ApreVistaIntegrale)->Unit(benchmark::kMillisecond);

void UltimaDiDieci(benchmark::State& state) {
    const ListaScommesse l(venti().s, TipoInsieme::integrale, tutti_i_gruppi());
    for (auto _ : state) benchmark::DoNotOptimize(pagina(l, 10, l.conteggio(10)));
    state.counters["progressivo"] = double(l.progressivo(10, l.conteggio(10)));
}
BENCHMARK(UltimaDiDieci)->Unit(benchmark::kMicrosecond);

void PaginaCasuale(benchmark::State& state) {
    const ListaScommesse l(venti().s, TipoInsieme::integrale, tutti_i_gruppi());
    std::mt19937 g(7);
    for (auto _ : state) {
        const int k = 2 + int(g() % 12);
        const std::uint32_t p = 1 + g() % l.conteggio(k);
        benchmark::DoNotOptimize(pagina(l, k, p));
    }
}
BENCHMARK(PaginaCasuale)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
