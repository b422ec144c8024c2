// The grand-prix win check of 19,683 bets (13 drivers: nine of three events, four of one),
// positions read back from the archive and every bet judged and paid. Target: under 50 ms.
#include "core/archives/grandprix/archivio_gp.h"
#include "core/db/database.h"
#include "core/grandprix/controllo_vincita_gp.h"
#include "core/programma/stato.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

void BM_ControlloVincitaGp(benchmark::State& state) {
    QTemporaryDir dir;
    programma::imposta_cartelle(dir.path());
    const fs::path c(programma::stato().percorso_archivi.toStdString());
    fs::create_directories(c);
    const QString nome = gp::crea_archivio(c, "Formula 1", "2010", false);
    const QDate data(2010, 5, 9);
    {
        auto db = db::Database::open(c / nome.toStdString());
        db::Transaction t(db);
        auto ins = db.prepare("INSERT INTO archivio (gpn, data, circuito, pilota, team, pos_p, pos_a) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int p = 0; p < 22; ++p)
            ins.run({"6", data.toString(Qt::ISODate), "Monza", QStringLiteral("Pilota %1").arg(p), QStringLiteral("Team %1").arg(p / 2),
                     QString::number(p + 1), QString::number(p < 18 ? p + 1 : 100)});
        t.commit();
    }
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
