// The grand-prix development's real result check of 8,178 bets (13 rows, every group size 2..13):
// every row judged from its archive, every bet's won flag set and the winners listed with their
// wins. Target: under 50 ms.
#include "archivio_gp_bench.h"
#include "core/grandprix/controllo_sviluppo_gp.h"
#include "righe_gp_bench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

void BM_ControlloSviluppoGp(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    const QString nome = gara_monza_bench(c, QDate(2010, 5, 9));
    // Thirteen drivers classified: rows 1..13 all "Classificato", so every bet wins.
    const auto righe = righe_gp_bench(13, [&nome](int, gp::RigaEventoGp& g) {
        g.archivio = nome;
        g.gran_premio = g.tag_gp = QStringLiteral("Monza");
        g.evento = 4;
        g.quota = QStringLiteral("  1,50");
    });
    gp::SviluppoGp s(righe, sviluppo::Denaro{2.0, 5.0, 10.0});
    std::size_t vincenti = 0;
    for (auto _ : state) {
        const auto e = gp::esiti_reali_gp(c, s.righe());
        if (!e.completi()) {
            state.SkipWithError("rows without result");
            return;
        }
        const auto v = s.controlla(e.verificate);
        vincenti = v.righe.size();
        benchmark::DoNotOptimize(v.totale);
    }
    state.counters["vincenti"] = double(vincenti);
}
BENCHMARK(BM_ControlloSviluppoGp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
