// The club-name table as the import meets it: the shipped table read (TabellaClub::da_testo of the
// program folder's nomi_club.tsv, about 1,100 clubs), and the plan of a one-match file of a shipped
// cup season against its stored archive (the table read once, then the cup's teams settled: the
// season's teams, their stored matches, the table of every country). The per-read figure is what
// every import pays before it looks at a file.
#include "cartella_programma.h"
#include "core/archives/importazione/lettura.h"
#include "core/archives/importazione/piano.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stato.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

QByteArray leggi(const fs::path& f) {
    QFile file(QString::fromStdString(f.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_TabellaClubSpedita(benchmark::State& state) {
    const QByteArray testo = leggi(cartella_programma_bench() / nome_file_tabella_club);
    if (testo.isEmpty()) {
        state.SkipWithError("no nomi_club.tsv in the program folder");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(TabellaClub::da_testo(testo));
    state.SetBytesProcessed(int64_t(state.iterations()) * testo.size());
}
BENCHMARK(BM_TabellaClubSpedita)->Unit(benchmark::kMillisecond);

// "Sparta" for AC Sparta Praha - FC Red Bull Salzburg 3-0 of the 2024-25 Champions League: the
// stored match of that date and opponent settles it.
void BM_PianoCoppa(benchmark::State& state) {
    QTemporaryDir dir;
    vm::programma::imposta_cartelle(dir.path());
    const fs::path programma(dir.path().toStdString()), archivi(vm::programma::stato().percorso_archivi.toStdString());
    fs::create_directories(archivi);
    std::error_code ec;
    fs::copy_file(cartella_programma_bench() / nome_file_tabella_club, programma / nome_file_tabella_club, ec);
    for (const QString& f : QDir(QString::fromStdString((cartella_programma_bench() / "archivi").string())).entryList({"cl*.mdb"}, QDir::Files))
        fs::copy_file(cartella_programma_bench() / "archivi" / f.toStdString(), archivi / f.toStdString(), ec);
    const FileRisultati d = leggi_risultati(QStringLiteral("CL_2024-2025.csv"),
                                            "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n"
                                            "2024-09-18,\"League, Matchday 1\",,Sparta,FC Red Bull Salzburg,2,0,3,0,,,,\n");
    if (!prepara_corsa(archivi, {{d, {}}}, {}).pronta()) {
        state.SkipWithError("the file does not go in (no shipped cup archive?)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(prepara_corsa(archivi, {{d, {}}}, {}));
}
BENCHMARK(BM_PianoCoppa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
