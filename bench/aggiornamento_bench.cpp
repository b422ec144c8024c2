// The whole online update of the sample archives plus a cup of 5,000 matches: signature checked,
// package inflated and parsed, every archive rebuilt and replaced, list files rebuilt. The sample
// archives are read from VELMAR_PROGRAM_DIR when set, else from the build's programma folder.
#include "cartella_programma.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/update/aggiornamento.h"
#include "core/update/firma.h"
#include "core/update/pacchetto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
namespace agg = vm::aggiornamento;

namespace {

fs::path campioni() { return cartella_programma_bench() / "archivi"; }

void BM_AggiornamentoCompleto(benchmark::State& state) {
    QTemporaryDir dir;
    vm::programma::imposta_cartelle(dir.path());
    const QString archivi = vm::programma::stato().percorso_archivi;
    QDir().mkpath(archivi);
    const fs::path cartella(QFile::encodeName(archivi).toStdString());
    agg::DatiAggiornamento d{"Velmora", "Benchmark", 0, "15/03/2012", {}};
    for (const QString& f : QDir(QString::fromStdString(campioni().string())).entryList({"ca*.mdb"}, QDir::Files)) {
        QFile::copy(QString::fromStdString((campioni() / f.toStdString()).string()), archivi + f);
        d.blocchi << agg::blocco_da_archivio(cartella, f);
    }
    agg::BloccoArchivio coppa{"cl0001.mdb", 15, "Coppa", "2011/2012", "", {}};
    for (int i = 0; i < 5000; ++i) {
        const QString data = QDate(2000, 1, 1).addDays(i / 8).toString("dd/MM/yyyy");
        coppa.righe << QStringList{QString::number(i), QString::number(i), data, QStringLiteral("Squadra %1").arg(i % 8),
                                   QStringLiteral("Ospite %1").arg(i % 8), "1", "0", "2", "1", "", "", "", "", "Gironi", "A", "Vero"};
    }
    d.blocchi << coppa;
    d.archivi = static_cast<int>(d.blocchi.size());
    const auto chiavi = agg::nuova_coppia_chiavi();
    const QByteArray pacchetto = agg::scrivi_pacchetto(agg::scrivi_dati(d));
    const QByteArray firma = agg::firma(pacchetto, chiavi.privata_pem);
    agg::Opzioni o;
    for (auto _ : state) {
        const auto esito = agg::applica_aggiornamento(agg::ricevi_pacchetto(pacchetto, firma, chiavi.pubblica), o);
        benchmark::DoNotOptimize(esito.archivi.size());
    }
    state.counters["archivi"] = d.archivi;
}
BENCHMARK(BM_AggiornamentoCompleto)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
