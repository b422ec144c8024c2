// The translation lookup of a window's captions: a table of a few thousand rows, read once per
// language, then one lookup per caption.
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Tabella {
    Tabella() {
        vm::programma::imposta_cartelle(dir.path());
        auto db = vm::db::Database::create(std::filesystem::path(dir.path().toStdString()) / "lang.mdb");
        db.createTable("traduzioni", {{"italiano"}, {"inglese"}});
        vm::db::Transaction t(db);
        for (int i = 0; i < 3000; ++i)
            db.exec(R"(INSERT INTO "traduzioni" VALUES (?, ?))",
                    {QStringLiteral("Testo italiano numero %1").arg(i), QStringLiteral("English text %1").arg(i)});
        t.commit();
        vm::programma::stato().lingua = QStringLiteral("inglese");
    }
    QTemporaryDir dir;
};

void BM_TraduciCaption(benchmark::State& state) {
    static Tabella tabella;
    const QString testo = QStringLiteral("  Testo italiano numero 1234 ");
    vm::lingua::traduci(testo);  // the table is read here, once
    for (auto _ : state) benchmark::DoNotOptimize(vm::lingua::traduci(testo));
}
BENCHMARK(BM_TraduciCaption);

void BM_TraduciCambioLingua(benchmark::State& state) {
    static Tabella tabella;
    for (auto _ : state) {
        vm::lingua::azzera_traduzioni();  // a change of language reads the table again
        benchmark::DoNotOptimize(vm::lingua::traduci(QStringLiteral("Testo italiano numero 1")));
    }
}
BENCHMARK(BM_TraduciCambioLingua);

} // namespace

BENCHMARK_MAIN();
