// The probability table on a system table of 1,000 matches: reading it, each kind of header sort,
// the general check and the highest-value check.
#include "core/analysis/piramide.h"
#include "core/analysis/tabella_probabilita.h"
#include "core/analysis/tabella_sistema.h"

#include <benchmark/benchmark.h>

using namespace vm::analisi;

namespace {

// Builds an in-memory table of n made-up matches. The rows depend only on i, so each run measures
// the same data. Each row binds 177 values in column order, and campi_sistema placeholders have to
// match that count.
vm::db::Database tabella(int n) {
    auto db = vm::db::Database::memory();
    db.createTable(QString::fromLatin1(nome_tabella_sistema), campi_tabella_sistema());
    QStringList segnaposti;
    for (int k = 1; k <= campi_sistema; ++k) segnaposti << QStringLiteral("?");
    vm::db::Transaction t(db);
    for (int i = 0; i < n; ++i) {
        QVariantList v{QStringLiteral("Casa %1").arg(i), QStringLiteral("Fuori %1").arg(i)};
        // Columns 3 to 65 hold 0.0 to 99.9, with a null wherever i + k divides by 9; 66 to 86 stay
        // null. Row 0 has 3.3 in column 3 and null in column 9.
        for (int k = 3; k <= 86; ++k) v << (k <= 65 && (i + k) % 9 ? QVariant(double((i * 37 + k * 11) % 1000) / 10) : QVariant());
        for (int k = 87; k <= 170; ++k) v << (k == 90 && i % 50 == 0 ? QVariant(QStringLiteral("1,85")) : QVariant());
        // Every fourth row has no code; the others are padded to four digits, so row 1 gives 0007.
        v << i + 1 << (i % 4 ? QVariant(QStringLiteral("%1").arg(i * 7 % 10000, 4, 10, QLatin1Char('0'))) : QVariant());
        v << (i % 3 ? QVariant(i % 5) : QVariant()) << (i % 3 ? QVariant(i % 4) : QVariant());
        v << (i % 3 ? QVariant(i % 2) : QVariant()) << (i % 3 ? QVariant(i % 3) : QVariant()) << QVariant();
        db.exec(QStringLiteral("INSERT INTO tmp VALUES (%1)").arg(segnaposti.join(',')), v);
    }
    t.commit();
    return db;
}

// Built on the first call and then shared, so callers must leave the rows unchanged and call it
// before their timed loop.
QList<RigaSistema>& righe() {
    static auto db = tabella(1000);
    static QList<RigaSistema> r = leggi_righe_sistema(db);
    return r;
}

void Lettura(benchmark::State& s) {
    auto db = tabella(1000);
    for (auto _ : s) benchmark::DoNotOptimize(leggi_righe_sistema(db));
}
BENCHMARK(Lettura)->Unit(benchmark::kMillisecond);
void Ordinamento(benchmark::State& s) {
    const auto& r = righe();
    for (auto _ : s) benchmark::DoNotOptimize(ordina(r, int(s.range(0))));
}
BENCHMARK(Ordinamento)->Arg(0)->Arg(62)->Arg(indice_partite)->Arg(indice_codice)->Unit(benchmark::kMillisecond);

void VerificaGenerale(benchmark::State& s) {
    const auto& r = righe();
    const auto h = vm::scommessa::Handicap{};
    for (auto _ : s) benchmark::DoNotOptimize(verifica_generale(r, h));
}
BENCHMARK(VerificaGenerale)->Unit(benchmark::kMillisecond);

void PercentualeMassima(benchmark::State& s) {
    const auto& r = righe();
    const Segni base = verifica_generale(r, vm::scommessa::Handicap{});
    for (auto _ : s) {
        // The check works on segni itself, so each iteration starts from a fresh copy of base,
        // whose cost is timed too.
        Segni segni = base;
        controllo_percentuale_massima(r, segni);
        benchmark::DoNotOptimize(segni);
    }
}
BENCHMARK(PercentualeMassima)->Unit(benchmark::kMillisecond);

void Piramide(benchmark::State& s) {
    const auto& r = righe();
    for (auto _ : s) benchmark::DoNotOptimize(scelte_piramide(r, {}));
}
BENCHMARK(Piramide)->Unit(benchmark::kMillisecond);

} // namespace

// The main supplied here creates no Qt application object.
BENCHMARK_MAIN();
