// The betting window's AND/LINK filter: 20,000 bets over 13 matches (five matches on 2 events,
// four on 5, four on 1) through 20 Links of 50 panels, with the summary of the kept bets.
// Target: under 20 ms.
#include "core/betting/prospetto.h"
#include "core/filters/filtro_scommesse.h"
#include "filtro_casuale.h"
#include <benchmark/benchmark.h>

namespace {

std::vector<vm::scommessa::PartitaInGioco> tredici_partite() {
    std::vector<vm::scommessa::PartitaInGioco> partite;
    const int eventi[13] = {2, 2, 2, 2, 2, 5, 5, 5, 5, 1, 1, 1, 1};
    for (int m = 0; m < 13; ++m) {
        vm::scommessa::PartitaInGioco p;
        p.nome = QStringLiteral("Casa%1-Fuori%1").arg(m + 1);
        p.ordine = m + 1;
        for (int e = 0; e < eventi[m]; ++e) {
            p.eventi.push_back(3 + 3 * e);
            p.quote.push_back(1.2f + 0.15f * float(e));
            p.testi_quote.push_back(vm::scommessa::testo_quota_scommessa(p.quote.back()));
        }
        partite.push_back(std::move(p));
    }
    return partite;
}

// Panels of 3 to 6 matches, each on one of its events; Links hold with 5 to 40 panels; bets pass
// with 8 Links or more.
vm::filtri::TabelleAndLink venti_link(const std::vector<vm::scommessa::PartitaInGioco>& partite) {
    return filtro_casuale(4321, 13, 3, 5, 40, 8, [&partite](int m, auto& caso) {
        const auto& eventi = partite[std::size_t(m - 1)].eventi;
        return eventi[std::size_t(caso(int(eventi.size())))];
    });
}

void BM_FiltroScommesseVentiLink(benchmark::State& state) {
    const auto partite = tredici_partite();
    const auto integrali = vm::scommessa::Integrali::genera(partite);
    const auto tabelle = venti_link(partite);
    std::size_t tenute = 0;
    for (auto _ : state) {
        const auto filtrate = vm::filtri::filtra_integrali(tabelle, *integrali);
        const auto figure = vm::scommessa::figure_generate(filtrate, {2.0, 10.0, 5.0});
        tenute = filtrate.scommesse();
        benchmark::DoNotOptimize(figure);
    }
    state.counters["scommesse"] = static_cast<double>(integrali->scommesse());
    state.counters["tenute"] = static_cast<double>(tenute);
}
BENCHMARK(BM_FiltroScommesseVentiLink)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
