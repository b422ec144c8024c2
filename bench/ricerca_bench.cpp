// A full statistics search of one series, "In Corso" to "Precedente", at the last stored match
// day of its current season, by match day and by date (seven days from that match day's date),
// up to the written system table; one benchmark per series of the program folder. The archives
// are copied to a scratch folder first (the list files are built there). The program folder is
// VELMAR_PROGRAM_DIR when set, else the build's programma folder beside this program.
#include "cartella_programma.h"
#include "core/analysis/ricerca.h"

#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace vm;
using namespace vm::analisi;

namespace {

namespace fs = std::filesystem;

fs::path cartella_programma() { return cartella_programma_bench(); }

struct Ambiente {
    QTemporaryDir dir;
    fs::path archivi;
    ElencoCampionati elenco;
};

Ambiente& ambiente() {
    static const std::unique_ptr<Ambiente> unico = [] {
        auto a = std::make_unique<Ambiente>();
        const QString origine = QString::fromStdString((cartella_programma() / "archivi").string());
        programma::imposta_cartelle(a->dir.path());
        const QString archivi = programma::stato().percorso_archivi;
        QDir().mkpath(archivi);
        for (const QString& f : QDir(origine).entryList({"ca*.mdb"}, QDir::Files)) QFile::copy(origine + "/" + f, archivi + f);
        archivi::crea_liste();
        archivi::ordina_liste();
        a->archivi = fs::path(QFile::encodeName(archivi).toStdString());
        a->elenco = ElencoCampionati::campionati_tutti(a->archivi);
        return a;
    }();
    return *unico;
}

// The date of the first dated slot of match day `giornata`.
QDate data_della_giornata(const fs::path& archivio, int giornata) {
    auto db = db::Database::open(archivio, true);
    for (const auto& riga : db.select("SELECT * FROM \"calendario\" WHERE trim(\"c1\") = ?", {QString::number(giornata)})) {
        const QStringList campi = db.fieldNames("calendario");
        for (int m = 1;; ++m) {
            const int c = int(campi.indexOf(campionato::nome_d(m)));
            if (c < 0) break;
            if (const QDate d = data_campo(riga[c]); d.isValid()) return d;
        }
    }
    return {};
}

void BM_RicercaDiUnaSerie(benchmark::State& state, int numero, bool per_data) {
    auto& a = ambiente();
    const auto& riga = a.elenco.righe[numero];
    SceltaAnalisi scelta = SceltaAnalisi::da_elenco(a.elenco);
    for (auto& c : scelta.campionati) c.spuntato = false;
    auto& c = scelta.campionati[numero];
    c.spuntato = true;
    c.giornata = std::max(1, riga.giornate);
    scelta.stagione_a = Stagione::precedente;
    scelta.per_data = per_data;
    if (per_data) {
        scelta.data = data_della_giornata(a.archivi / riga.file.toStdString(), c.giornata);
        scelta.giorni = 6;
    }
    TabellaSistema tabella;
    const fs::path tmp = fs::path(QFile::encodeName(a.dir.path()).toStdString()) / nome_database_ricerca;
    qsizetype partite = 0;
    for (auto _ : state) {
        const auto e = ricerca_statistica(a.archivi, scelta, tabella, tmp);
        partite = e.partite.size();
        benchmark::DoNotOptimize(partite);
    }
    state.counters["partite"] = double(partite);
}

const bool registrate = [] {
    auto& a = ambiente();
    for (const auto& r : a.elenco.righe) {
        if (!r.presente()) continue;
        for (const bool per_data : {false, true}) {
            const std::string nome =
                QStringLiteral("BM_Ricerca/%1/%2").arg(serie_abbr(r.numero), per_data ? "data" : "giornata").toStdString();
            benchmark::RegisterBenchmark(
                nome.c_str(),
                [n = r.numero, per_data](benchmark::State& s) { BM_RicercaDiUnaSerie(s, n, per_data); })
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
