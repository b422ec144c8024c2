// The companion's advantage table: built from a group of 10,000 matches with ten bookmakers, then
// sorted by the advantage, and the variant of the two most likely signs.
#include "core/companion/gruppo_quote.h"
#include "core/companion/vantaggio.h"

#include <benchmark/benchmark.h>

using namespace vm::compagno;

namespace {

// Builds rows of made-up odds, turns them into the advantage table and times three steps. One
// benchmark times the build itself at two sizes; the other two build a table of 10,000 matches
// before their loops, then time sorting it or deriving the variant. The odds come from a formula
// on row, bookmaker and sign, so every run sees the same data.
QList<RigaQuote> partite(int n) {
    QList<RigaQuote> righe;
    for (int i = 0; i < n; ++i) {
        RigaQuote r;
        r.testi[0] = QStringLiteral("Serie %1").arg(i % 7);
        r.testi[1] = QStringLiteral("Squadra %1").arg(i);
        r.testi[2] = QStringLiteral("Ospite %1").arg(i);
        for (int b = 0; b < numero_bookmaker; ++b) {
            // The first of a bookmaker's four columns gets a whole number from 100 to 999,
            // repeating every 900 rows.
            r.quota(4 * b) = QString::number(100 + i % 900);
            for (int s = 1; s <= 3; ++s)
                r.quota(4 * b + s) = QStringLiteral("%1,%2").arg(1 + (i + b * s) % 5).arg((i * 7 + b + s) % 100, 2, 10, QLatin1Char('0'));
        }
        righe << r;
    }
    return righe;
}

std::array<QString, numero_bookmaker> nomi() {
    std::array<QString, numero_bookmaker> n;
    for (int b = 0; b < numero_bookmaker; ++b) n[size_t(b)] = QStringLiteral("Bookmaker %1").arg(b + 1);
    return n;
}

ColonneVisibili tutte() {
    ColonneVisibili v;
    v.fill(true);
    return v;
}

void Tabella(benchmark::State& s) {
    const auto righe = partite(int(s.range(0)));
    for (auto _ : s) benchmark::DoNotOptimize(tabella_vantaggio(righe, nomi(), tutte(), false));
}
BENCHMARK(Tabella)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void OrdinaPerVantaggio(benchmark::State& s) {
    const auto tabella = tabella_vantaggio(partite(10000), nomi(), tutte(), false);
    for (auto _ : s) {
        // Sorting works in place, so each pass starts from a fresh copy; without it, later passes
        // would sort a table already in order. The copy counts in the time.
        auto t = tabella;
        ordina_vantaggio(t, campo_vantaggio, false);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(OrdinaPerVantaggio)->Unit(benchmark::kMillisecond);

void Variante(benchmark::State& s) {
    const auto tabella = tabella_vantaggio(partite(10000), nomi(), tutte(), false);
    for (auto _ : s) benchmark::DoNotOptimize(variante(tabella, 100.0, 10.0));
}
BENCHMARK(Variante)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
