// The grand-prix win check of 19,683 bets (13 drivers: nine of three events, four of one),
// positions read back from the archive and every bet judged and paid. Target: under 50 ms.
#include "archivio_gp_bench.h"
#include "core/grandprix/controllo_vincita_gp.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

void BM_ControlloVincitaGp(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    const QDate data(2010, 5, 9);
    const QString nome = gara_monza_bench(c, data);
    std::vector<gp::FigurePilota> f(13);
    for (int i = 0; i < 13; ++i) {
        f[std::size_t(i)].pilota = QStringLiteral("Pilota %1").arg(i);
        f[std::size_t(i)].circuito = "Monza";
        f[std::size_t(i)].archivio = nome;
    }
    auto t = gp::tabella_lavoro(f, std::vector<QDate>(13, data));
    for (int i = 0; i < 13; ++i) {
        gp::imposta_quota(t, i, 4, "1,50", i);
        if (i < 9) {
            gp::imposta_quota(t, i, 5, "4,00", i);
            gp::imposta_quota(t, i, 6, "3,00", i);
        }
    }
    const auto g = gp::genera_gp(t);
    if (!g) {
        state.SkipWithError("no bets");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(gp::controlla_vincite_gp(c, t, *g, {}, 2.0, 10.0));
    state.counters["scommesse"] = double(g->scommesse());
}
BENCHMARK(BM_ControlloVincitaGp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
