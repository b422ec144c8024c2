// The cup statistics search: 100 chosen cup matches over two seasons' archives of 500 matches
// each, previous season included; and the reading of a 10,000-match archive as the cup window
// loads it. The archives are made in a scratch folder by the engine's own creator.
#include "core/analysis/ricerca_coppe.h"

#include "core/archives/cups/archivio.h"
#include "core/archives/cups/sessione.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

// n matches of 32 teams from `inizio`, one a day, every fourth without a result.
QString riempi(const fs::path& cartella, const QString& stagione, QDate inizio, int n) {
    const QString nome = coppa::crea_archivio_coppa(cartella, "Coppa Uefa", stagione);
    auto db = db::Database::open(cartella / nome.toStdString());
    db::Transaction t(db);
    auto ins = db.prepare("INSERT INTO archivio (data, squadraA, squadraB, risA1, risB1, risA, risB, analizza) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, 0)");
    for (int i = 0; i < n; ++i) {
        const QVariant g = i % 4 == 3 ? QVariant() : QVariant(QString::number(i % 5));
        ins.run({inizio.addDays(i), QStringLiteral("Squadra %1").arg(i % 32), QStringLiteral("Squadra %1").arg((i * 7 + 3) % 32),
                 g, g, g, QString::number(i % 3)});
    }
    t.commit();
    return nome;
}

void BM_CercaCoppe(benchmark::State& state) {
    QTemporaryDir dir;
    programma::imposta_cartelle(dir.path());
    const fs::path cartella(programma::stato().percorso_archivi.toStdString());
    fs::create_directories(cartella);
    riempi(cartella, "2010/2011", QDate(2009, 1, 1), 500);
    const QString file = riempi(cartella, "2011/2012", QDate(2010, 6, 1), 500);
    archivi::aggiorna_lista_coppe();
    QList<analisi::PartitaScelta> scelte;
    for (int i = 400; i < 500; ++i) {
        const QDate d = QDate(2010, 6, 1).addDays(i);
        scelte << analisi::PartitaScelta{"Coppa Uefa", "2011/2012", file, QString::number(i), d.toString("dd/MM/yyyy"),
                                         QStringLiteral("Squadra %1").arg(i % 32), QStringLiteral("Squadra %1").arg((i * 7 + 3) % 32)};
    }
    for (auto _ : state) {
        const auto esito = analisi::cerca_coppe(cartella, analisi::Stagione::precedente, scelte);
        benchmark::DoNotOptimize(esito.partite.size());
    }
}
BENCHMARK(BM_CercaCoppe)->Unit(benchmark::kMillisecond);

void BM_LetturaArchivioCoppa(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path cartella(dir.path().toStdString());
    const QString nome = riempi(cartella, "2011/2012", QDate(1990, 1, 1), 10000);
    coppa::Sessione s;
    s.apri(cartella, nome);
    for (auto _ : state) benchmark::DoNotOptimize(s.partite().size());
}
BENCHMARK(BM_LetturaArchivioCoppa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
