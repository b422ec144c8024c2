// The grand-prix betting engine: the figures of a grand prix after 20 others of 22 drivers; the
// integral bets of 13 drivers (18,432 bets); those bets through 20 Links of 50 panels; the
// system file of those bets written and parsed.
#include "archivio_gp_bench.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/filtro_gp.h"
#include "core/grandprix/salvataggio_gp.h"
#include "core/grandprix/statistiche.h"
#include "core/grandprix/tabella_gp.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vm;

namespace {

namespace fs = std::filesystem;

// The archive is written once, before the loop, so only the analysis is timed. In the 20 earlier
// grands prix the last column is a rotation of 1 to 22 with no repeats: with g = 1, driver 20 gets
// 22 and driver 21 wraps to 1. In the last one (g = 20) each driver gets 200 instead.
void BM_StatisticheGp(benchmark::State& state) {
    QTemporaryDir dir;
    const fs::path c = cartella_archivi_bench(dir);
    const QString nome = archivio_gp_bench(c, [](const auto& riga) {
        for (int g = 0; g < 21; ++g)
            for (int p = 0; p < 22; ++p)
                riga({QString::number(g + 1), QDate(2010, 3, 1).addDays(g * 14).toString(Qt::ISODate),
                      QStringLiteral("Circuito %1").arg(g), QStringLiteral("Pilota %1").arg(p), QStringLiteral("Team %1").arg(p / 2),
                      QString::number(p + 1), g == 20 ? QStringLiteral("200") : QString::number((p + g) % 22 + 1)});
    });
    // Must name the last grand prix as its rows were written: g = 20 gives number 21, "Circuito
    // 20" and the date 280 days after the first.
    const gp::GranPremioScelto scelto{nome, QDate(2010, 3, 1).addDays(20 * 14), "Circuito 20", 21};
    for (auto _ : state) benchmark::DoNotOptimize(gp::analisi_gp(c, scelto, false));
}
BENCHMARK(BM_StatisticheGp)->Unit(benchmark::kMillisecond);

// 13 drivers: two of three events, eleven of two: 9 x 2^11 = 18,432 bets.
std::vector<gp::RecordGp> sistema() {
    std::vector<gp::FigurePilota> f(13);
    for (int i = 0; i < 13; ++i) f[std::size_t(i)].pilota = QStringLiteral("Pilota %1").arg(i);
    auto t = gp::tabella_lavoro(f, {});
    // Columns 4 and 6 are filled for each driver and 7 only for the first two, which is what gives
    // 3 x 3 x 2^11 bets.
    for (int i = 0; i < 13; ++i) {
        gp::imposta_quota(t, i, 4, "1,50", i);
        gp::imposta_quota(t, i, 6, "3,00", i);
        if (i < 2) gp::imposta_quota(t, i, 7, "5,00", i);
    }
    return t;
}

void BM_GeneraGp(benchmark::State& state) {
    const auto t = sistema();
    for (auto _ : state) benchmark::DoNotOptimize(gp::genera_gp(t));
    // Generated once more after the loop, so the count costs no measured time.
    state.counters["scommesse"] = double(gp::genera_gp(t)->scommesse());
}
BENCHMARK(BM_GeneraGp)->Unit(benchmark::kMillisecond);

void BM_FiltroGp(benchmark::State& state) {
    const auto g = gp::genera_gp(sistema());
    filtri::TabelleAndLink f;
    filtri::azzera_filtri(f);
    f.num_and_link[0] = 20;
    for (int l = 1; l <= 20; ++l) {
        const auto L = std::size_t(l);
        f.num_and_link[L] = 50;
        // 0 to 50 spans any number of holding panels out of 50, so this range turns no bet away;
        // the panels are still there to be evaluated.
        f.link_da_a[L] = {0, 50};
        f.and_partite[0][L] = std::int16_t(l);
        for (int a = 1; a <= 50; ++a) {
            const auto A = std::size_t(a);
            // Each panel asks every third driver for code 4, which sistema() gives to all 13. With
            // l = 1 and a = 1 these are drivers 1, 4, 7, 10 and 13; with a = 2, drivers 3, 6, 9
            // and 12.
            for (int m = 1; m <= 13; ++m) f.and_eventi[L][A][std::size_t(m)] = std::int16_t((m + a + l) % 3 == 0 ? 4 : 0);
            f.and_usa_ammessi[L][A] = -1;
            // An odd count is stored as itself; an even one gets 500, which equals no count from 0
            // to 13.
            for (int n = 0; n <= 13; ++n) f.and_ammessi[L][A][std::size_t(n)] = std::int16_t(n % 2 ? n : 500);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(gp::controllo_filtro(*g, f));
}
BENCHMARK(BM_FiltroGp)->Unit(benchmark::kMillisecond);

gp::SistemaGpSalvato salvato() {
    const auto t = sistema();
    const auto g = gp::genera_gp(t);
    gp::SistemaGpSalvato s;
    s.record = 13;
    s.piloti = 13;
    // 2 drivers x 3 events + 11 x 2 = 28, in step with sistema().
    s.eventi = 28;
    s.voci.resize(13);
    s.testo_scommesse = QString::number(g->scommesse());
    s.scommesse_presenti = true;
    s.tabulato = "integrali";
    // Bets are numbered from 1, so the last one is scommesse() itself.
    for (std::size_t k = 1; k <= g->scommesse(); ++k)
        s.scommesse.push_back({g->codice_scommessa(k), g->quota_totale(k), 0, g->quote_testo(k)});
    return s;
}

void BM_SalvaGp(benchmark::State& state) {
    const auto s = salvato();
    for (auto _ : state) benchmark::DoNotOptimize(gp::scrivi_salvataggio_gp(s));
}
BENCHMARK(BM_SalvaGp)->Unit(benchmark::kMillisecond);

// The bytes come from the writer, once and untimed, so a change to the written format also changes
// what is parsed here.
void BM_LeggiGp(benchmark::State& state) {
    const QByteArray b = gp::scrivi_salvataggio_gp(salvato());
    for (auto _ : state) benchmark::DoNotOptimize(gp::leggi_salvataggio_gp(b));
}
BENCHMARK(BM_LeggiGp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
