// Reading a file of results: a football.json season and a championship CSV of growing size. The
// time per byte stays flat (linear reading): one season is ~100 KB.
#include "core/archives/importazione/lettura.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace {

// `partite` matches of twenty teams, each on a line of its own.
QByteArray json(int partite) {
    QByteArray t = "{\"name\": \"Serie A 2024/25\", \"matches\": [\n";
    for (int i = 0; i < partite; ++i) {
        if (i) t += ",\n";
        t += "{\"round\": \"Matchday " + QByteArray::number(i / 10 % 38 + 1) + "\", \"date\": \"2024-08-17\", \"team1\": \"Squadra " +
             QByteArray::number(i % 20) + "\", \"team2\": \"Squadra " + QByteArray::number((i + 1) % 20) +
             "\", \"score\": {\"ht\": [0, 1], \"ft\": [2, 1]}}";
    }
    return t + "\n]}\n";
}

QByteArray csv(int partite) {
    QByteArray t = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    for (int i = 0; i < partite; ++i)
        t += "2024-08-17," + QByteArray::number(i / 10 % 38 + 1) + ",Squadra " + QByteArray::number(i % 20) + ",Squadra " +
             QByteArray::number((i + 1) % 20) + ",0,1,2,1\n";
    return t;
}

template <QByteArray (*crea)(int)>
void BM_Lettura(benchmark::State& state, const char* nome) {
    const QByteArray testo = crea(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vm::archivi::leggi_risultati(QString::fromLatin1(nome), testo).partite.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * testo.size());
    state.SetComplexityN(state.range(0));
}

void BM_LetturaJson(benchmark::State& state) { BM_Lettura<json>(state, "it.1.json"); }
void BM_LetturaCsv(benchmark::State& state) { BM_Lettura<csv>(state, "A_2024-2025.csv"); }
// 380 matches are a season (~100 KB of football.json); the largest file taken holds
// massimo_partite_file matches, counted on its bytes (every object of football.json counts: its
// matches here have two each, the match and its score).
BENCHMARK(BM_LetturaJson)->Arg(380)->Arg(3800)->Arg(vm::archivi::massimo_partite_file / 2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LetturaCsv)->Arg(380)->Arg(3800)->Arg(vm::archivi::massimo_partite_file)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
