// The grand-prix archive: list3.dat rebuilt over 200 archives; a 2,000-row season read as the
// archive window loads it; the standings and the summary of that season. The archives are made
// in a scratch folder by the engine's own creator.
#include "archivio_gp_bench.h"
#include "core/archives/grandprix/classifiche.h"
#include "core/archives/grandprix/sessione.h"
#include "core/archives/liste.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

// 100 grands prix of 20 drivers.
QString stagione(const fs::path& cartella) {
    return archivio_gp_bench(cartella, [](const auto& riga) {
        for (int g = 0; g < 100; ++g)
            for (int p = 0; p < 20; ++p)
                riga({QString::number(g + 1), QDate(2010, 1, 1).addDays(g * 3), QStringLiteral("Circuito %1").arg(g % 19),
                      QStringLiteral("Pilota %1").arg(p), QStringLiteral("Team %1").arg(p / 2), QString::number(p + 1),
                      QString::number((p + g) % 20 + 1)});
    });
}

void BM_ListaGp(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    for (int i = 0; i < 200; ++i) gp::crea_archivio(c, QStringLiteral("Serie %1").arg(i % 7), QString::number(1990 + i % 30), i % 2);
    for (auto _ : state) benchmark::DoNotOptimize(archivi::aggiorna_lista_gp());
}
BENCHMARK(BM_ListaGp)->Unit(benchmark::kMillisecond);

void BM_LetturaStagione(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    gp::Sessione s;
    s.apri(c, stagione(c));
    for (auto _ : state) benchmark::DoNotOptimize(s.righe());
}
BENCHMARK(BM_LetturaStagione)->Unit(benchmark::kMillisecond);

void BM_ClassificheERiepilogo(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    gp::Sessione s;
    s.apri(c, stagione(c));
    const auto righe = s.righe();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gp::classifica_piloti(righe, gp::Tipo::formula1));
        benchmark::DoNotOptimize(gp::classifica_squadre(righe, gp::Tipo::formula1));
        benchmark::DoNotOptimize(gp::riepilogo(righe, gp::Tipo::formula1, gp::Vista::punti));
    }
}
BENCHMARK(BM_ClassificheERiepilogo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
