// The team-counter walk over every season archive of the program folder, each season whole (match
// days 1..2T-2, every team of the season on both sides). The program folder is VELMAR_PROGRAM_DIR
// when set, else the build's programma folder beside this program.
#include "cartella_programma.h"
#include "core/analysis/contatori.h"

#include "core/archives/championship/classifica.h"
#include "core/db/database.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace vm;
using namespace vm::analisi;

namespace {

namespace fs = std::filesystem;

fs::path cartella_archivi() { return cartella_programma_bench() / "archivi"; }

struct Stagione {
    fs::path file;
    int squadre = 0;
    QStringList nomi;
};

// Reads the team counts and names up front, so the timed loop does not pay for these queries.
QList<Stagione> stagioni() {
    QList<Stagione> out;
    const fs::path cartella = cartella_archivi();
    for (const QString& f : QDir(QString::fromStdString(cartella.string())).entryList({"ca*.mdb"}, QDir::Files)) {
        Stagione s{cartella / f.toStdString()};
        auto db = db::Database::open(s.file, true);
        // The value goes through text, so one that is not a number yields 0 teams.
        s.squadre = db.scalar("SELECT squadre FROM \"desc\"").toString().toInt();
        s.nomi = campionato::squadre_del_calendario(db, s.squadre);
        out << s;
    }
    return out;
}

void BM_PercorsoDiOgniStagione(benchmark::State& state) {
    const auto tutte = stagioni();
    if (tutte.isEmpty()) {
        // SkipWithError does not leave the function, hence the return after it.
        state.SkipWithError("no season archive in the program folder");
        return;
    }
    const scommessa::Handicap handicap{true, -1.0f};
    long long partite = 0;
    for (auto _ : state) {
        for (const auto& s : tutte) {
            // New counters for each season, so the teams of one do not carry over into the next.
            Contatori c;
            // Each name is added once per side, so 20 teams make 40 calls.
            for (const QString& n : s.nomi) {
                c.aggiungi_squadra(n, 1);
                c.aggiungi_squadra(n, 2);
            }
            ParametriCampionato p;
            p.ordinale = 2;
            p.squadre = p.num_squadre_giornata = s.squadre;
            SorgenteCampionato sorgente(s.file, p);
            int fatte = 0;
            // The callback overwrites instead of adding: fatte ends as the last value reported, or
            // 0 if none is, and only then joins the total.
            c.percorri(sorgente, handicap, [&](int f, int) { fatte = f; });
            partite += fatte;
            benchmark::DoNotOptimize(c.records().data());
        }
    }
    state.counters["stagioni"] = double(tutte.size());
    // partite sums over all iterations and kAvgIterations divides it back: three passes of 380
    // matches add up to 1140 and show as 380.
    state.counters["partite"] = benchmark::Counter(double(partite), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PercorsoDiOgniStagione)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
