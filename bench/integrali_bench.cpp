// The integral bets of a system of 20,000 bets (four matches of ten events and one of two) with
// the summary figures, and the stabilisation of their yield. Targets: under 50 ms and under 1 s.
#include "core/betting/denaro.h"
#include "core/betting/integrali.h"
#include "core/betting/prospetto.h"
#include "core/development/stabilizzazione.h"
#include <benchmark/benchmark.h>

namespace {

std::vector<vm::scommessa::PartitaInGioco> partite(float base = 1.15f, float passo = 0.35f) {
    using namespace vm::scommessa;
    std::vector<PartitaInGioco> v;
    for (int m = 1; m <= 5; ++m) {
        PartitaInGioco p;
        p.ordine = m;
        p.nome = QStringLiteral("Casa%1-Fuori%1").arg(m);
        const int eventi = m == 5 ? 2 : 10;
        for (int e = 0; e < eventi; ++e) {
            p.eventi.push_back(3 + e);
            p.quote.push_back(base + passo * float(e));
            p.testi_quote.push_back(testo_quota_scommessa(p.quote.back()));
        }
        v.push_back(std::move(p));
    }
    return v;
}

void BM_IntegraliConFigure(benchmark::State& state) {
    using namespace vm::scommessa;
    const auto p = partite();
    for (auto _ : state) {
        const auto g = Integrali::genera(p);
        const FigureProspetto f = figure_generate(*g, {2.0, 5.0, 10.0});
        benchmark::DoNotOptimize(f);
    }
    state.counters["scommesse"] = 20000;
}
BENCHMARK(BM_IntegraliConFigure)->Unit(benchmark::kMillisecond);

void BM_TestiDelleScommesse(benchmark::State& state) {
    using namespace vm::scommessa;
    const auto g = Integrali::genera(partite());
    for (auto _ : state)
        for (std::size_t k = 1; k <= g->scommesse(); ++k) {
            benchmark::DoNotOptimize(g->codice_scommessa(k));
            benchmark::DoNotOptimize(g->quote_testo(k));
        }
}
BENCHMARK(BM_TestiDelleScommesse)->Unit(benchmark::kMillisecond);

void BM_Stabilizzazione(benchmark::State& state) {
    using namespace vm::sviluppo;
    // High odds, so that the mean product exceeds the 20,000 bets and every bet can yield.
    const auto g = vm::scommessa::Integrali::genera(partite(8.0f, 1.5f));
    const QStringList puntate = vm::scommessa::lista_puntate_scommessa();
    RichiestaStabilizzazione r;
    r.quote = g->quote_totali();
    r.puntate = std::span<const QString>(puntate.data(), std::size_t(puntate.size()));
    r.indice = 99;  // 100,00
    r.tassa = 5;
    r.bonus = 10;
    int esito = 0;
    for (auto _ : state) {
        const Stabilizzazione s = stabilizza(r);
        esito = int(s.esito);
        benchmark::DoNotOptimize(s);
    }
    state.counters["esito"] = esito;  // 0: stabilised
}
BENCHMARK(BM_Stabilizzazione)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
