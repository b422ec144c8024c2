// The grand-prix development's real result check of 8,178 bets (13 rows, every group size 2..13):
// every row judged from its archive, every bet's won flag set and the winners listed with their
// wins. Target: under 50 ms.
#include "core/archives/grandprix/archivio_gp.h"
#include "core/db/database.h"
#include "core/grandprix/controllo_sviluppo_gp.h"
#include "core/programma/stato.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

void BM_ControlloSviluppoGp(benchmark::State& state) {
    QTemporaryDir dir;
    programma::imposta_cartelle(dir.path());
    const fs::path c(programma::stato().percorso_archivi.toStdString());
    fs::create_directories(c);
    const QString nome = gp::crea_archivio(c, "Formula 1", "2010", false);
    {
        auto db = db::Database::open(c / nome.toStdString());
        db::Transaction t(db);
        auto ins = db.prepare("INSERT INTO archivio (gpn, data, circuito, pilota, team, pos_p, pos_a) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int p = 0; p < 22; ++p)
            ins.run({"6", QStringLiteral("2010-05-09"), "Monza", QStringLiteral("Pilota %1").arg(p), QStringLiteral("Team %1").arg(p / 2),
                     QString::number(p + 1), QString::number(p < 18 ? p + 1 : 100)});
        t.commit();
    }
    // Thirteen drivers classified: rows 1..13 all "Classificato", so every bet wins.
    std::vector<gp::RigaEventoGp> righe;
    for (int r = 0; r < 13; ++r) {
        gp::RigaEventoGp g;
        g.archivio = nome;
        g.gran_premio = g.tag_gp = QStringLiteral("Monza");
        g.pilota = QStringLiteral("Pilota %1").arg(r);
        g.evento = 4;
        g.quota = QStringLiteral("  1,50");
        g.origine = r + 1;
        righe.push_back(g);
    }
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
