// The companion's pair and triple search: 100 matches, ten visible bookmakers; with the draw the
// triples are 161,700 candidates of 27 rows each.
#include "core/companion/gruppo_quote.h"
#include "core/companion/sviluppo_partite.h"

#include <benchmark/benchmark.h>

using namespace vm::compagno;

namespace {

// Makes a fixed set of odds and times the search over it. Four small benchmarks differ only in the
// group size, 3 or 2 matches, and in whether the draw is left out; they pass both to one shared
// routine. That routine builds the input once before its loop, so the time is that of the search
// alone.
IngressoSviluppo ingresso(int partite, bool escludi_x) {
    QList<RigaQuote> righe;
    for (int i = 0; i < 100; ++i) {
        RigaQuote r;
        r.testi[1] = QStringLiteral("Squadra %1").arg(i);
        r.testi[2] = QStringLiteral("Ospite %1").arg(i);
        // Each bookmaker takes four columns, and the three odds fill 4 * b + 1 to 4 * b + 3. With
        // i = 1, b = 2 and s = 3, column 11 gets 1 + 7 % 5 = 3 and 12, so "3,12".
        for (int b = 0; b < numero_bookmaker; ++b)
            for (int s = 1; s <= 3; ++s)
                r.quota(4 * b + s) = QStringLiteral("%1,%2").arg(1 + (i + b * s) % 5).arg((i * 7 + b + s) % 100, 2, 10, QLatin1Char('0'));
        righe << r;
    }
    IngressoSviluppo in;
    in.forma = {partite, escludi_x};
    in.quote = QuoteInMemoria(righe);
    in.visibili.fill(true);
    for (int b = 0; b < numero_bookmaker; ++b) in.nomi[std::size_t(b)] = nome_predefinito(b);
    return in;
}

void cerca(benchmark::State& state, int partite, bool escludi_x) {
    const IngressoSviluppo in = ingresso(partite, escludi_x);
    for (auto _ : state) benchmark::DoNotOptimize(cerca_migliore(in));
}

void BM_TripleConLaX(benchmark::State& s) { cerca(s, 3, false); }
void BM_TripleSenzaX(benchmark::State& s) { cerca(s, 3, true); }
void BM_CoppieConLaX(benchmark::State& s) { cerca(s, 2, false); }
void BM_CoppieSenzaX(benchmark::State& s) { cerca(s, 2, true); }

} // namespace

BENCHMARK(BM_TripleConLaX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TripleSenzaX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoppieConLaX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoppieSenzaX)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
