// The whole online update of the sample archives plus a cup of 5,000 matches: signature checked,
// package inflated and parsed, every archive rebuilt and replaced, list files rebuilt; and the
// receipt of packages of thousands of empty fields a row. The sample archives are read from
// VELMAR_PROGRAM_DIR when set, else from the build's programma folder.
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
        coppa.righe.aggiungi({QString::number(i), QString::number(i), data, QStringLiteral("Squadra %1").arg(i % 8),
                              QStringLiteral("Ospite %1").arg(i % 8), "1", "0", "2", "1", "", "", "", "", "Gironi", "A", "Vero"});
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

// Receiving a package of legal shape whose blocks hold 32,767 rows of 2,000 empty fields each:
// range(0) blocks, for archives there (range(1) = 1: refused at the first header, their tables
// being narrower) or still to be made (kept without their empty values).
void BM_PacchettoCampiVuoti(benchmark::State& state) {
    const int blocchi = int(state.range(0));
    const bool esistenti = state.range(1) != 0;
    QTemporaryDir dir;
    vm::programma::imposta_cartelle(dir.path());
    const QString archivi = vm::programma::stato().percorso_archivi;
    QDir().mkpath(archivi);
    QByteArray dati = "Velmora\r\n-----------Fine Messaggio-----------\r\n" + QByteArray::number(blocchi) + ",\"15/03/2012\"\r\n";
    const QByteArray riga = QByteArray(2000, ',') + "\r\n";
    for (int b = 1; b <= blocchi; ++b) {
        const QString nome = QStringLiteral("ca%1.mdb").arg(esistenti ? b : 900 + b, 4, 10, QLatin1Char('0'));
        if (esistenti) QFile::copy(QString::fromStdString((campioni() / "ca0001.mdb").string()), archivi + nome);
        dati += "\"" + nome.toLatin1() + "\",32767,2000,\"A\",\"2012\",\"20\"\r\n" + riga.repeated(32767) + "\"fine\"\r\n";
    }
    const QByteArray pacchetto = agg::scrivi_pacchetto(dati);
    dati.clear();
    dati.squeeze();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(agg::ricevi_pacchetto(pacchetto, std::nullopt, {}).blocchi.size());
            if (esistenti) state.SkipWithError("accepted");
        } catch (const agg::ErroreAggiornamento&) {
            if (!esistenti) state.SkipWithError("refused");
        }
    }
    state.counters["KB"] = double(pacchetto.size()) / 1024;
}
BENCHMARK(BM_PacchettoCampiVuoti)->Args({1, 1})->Args({4, 1})->Args({1, 0})->Args({4, 0})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
