// Reading the club table shipped in the program folder (nomi_club.tsv, some 1,100 clubs and 4,000
// spellings), as every import does once: its lines split, each spelling folded and keyed, the
// clubs of each key settled.
#include "cartella_programma.h"
#include "core/archives/importazione/tabella_club.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void BM_LetturaTabellaClub(benchmark::State& state) {
    QFile f(QString::fromStdString((cartella_programma_bench() / vm::archivi::nome_file_tabella_club).string()));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no nomi_club.tsv in the program folder");
        return;
    }
    const QByteArray testo = f.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(vm::archivi::TabellaClub::da_testo(testo).vuota());
    state.SetBytesProcessed(int64_t(state.iterations()) * testo.size());
}
BENCHMARK(BM_LetturaTabellaClub)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
