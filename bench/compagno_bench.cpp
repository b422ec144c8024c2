// The companion's odds group of 5,000 matches: opening its file, each sort, duplicate removal,
// writing it (the autosave) and laying out the printed odds list of four bookmakers.
#include "principale_gui.h"
#include "core/companion/gruppo_quote.h"
#include "core/companion/serie.h"
#include "printing/recording.h"
#include "printing/stampa_quote.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace vm::compagno;

namespace {

// Builds the same rows on every call, so runs compare. Since 7919 shares no factor with 5000, the
// second text covers the whole range in mixed order without repeats: rows 0, 1 and 2 get 0, 2919
// and 838. The third text holds i itself, so no two rows are equal.
GruppoQuote gruppo(int partite) {
    GruppoQuote g;
    for (int i = 0; i < partite; ++i) {
        RigaQuote r;
        r.testi[0] = QStringLiteral("Serie %1").arg(i % 7);
        r.testi[1] = QStringLiteral("Squadra %1").arg((i * 7919) % partite);
        r.testi[2] = QStringLiteral("Ospite %1").arg(i);
        // Columns 0, 4, 8 and so on vary with the row: row 40, column 4 gives (1240 + 4) % 997 =
        // 247.
        for (int c = 0; c < colonne_quote; ++c) r.quota(c) = c % 4 == 0 ? QString::number((i * 31 + c) % 997) : "1,85";
        g.righe << r;
    }
    return g;
}

void Apertura(benchmark::State& s) {
    const QByteArray b = scrivi_gruppo(gruppo(5000));
    for (auto _ : s) benchmark::DoNotOptimize(leggi_gruppo(b));
}
BENCHMARK(Apertura)->Unit(benchmark::kMillisecond);

void Autosalvataggio(benchmark::State& s) {
    const GruppoQuote g = gruppo(5000);
    for (auto _ : s) benchmark::DoNotOptimize(scrivi_gruppo(g));
}
BENCHMARK(Autosalvataggio)->Unit(benchmark::kMillisecond);

void OrdinaPerSquadra(benchmark::State& s) {
    const GruppoQuote g = gruppo(5000);
    for (auto _ : s) {
        // A new copy each pass, since the sort works in place and a later pass would otherwise get
        // an ordered list. Qt shares the data until the first write, so the deep copy is timed
        // too.
        QList<RigaQuote> r = g.righe;
        ordina_per_testo(r, 1, true);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(OrdinaPerSquadra)->Unit(benchmark::kMillisecond);

void OrdinaPerCodice(benchmark::State& s) {
    const GruppoQuote g = gruppo(5000);
    for (auto _ : s) {
        QList<RigaQuote> r = g.righe;
        ordina_per_codice(r, 3);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(OrdinaPerCodice)->Unit(benchmark::kMillisecond);

// 5,000 matches loaded twice: every second copy goes.
void TogliDoppioni(benchmark::State& s) {
    const GruppoQuote g = gruppo(5000);
    for (auto _ : s) {
        // Row i stands again at 5000 + i. The joined list is rebuilt each pass, inside the timing.
        QList<RigaQuote> r = g.righe + g.righe;
        benchmark::DoNotOptimize(togli_doppioni(r));
    }
}
BENCHMARK(TogliDoppioni)->Unit(benchmark::kMillisecond);

void ImpaginazioneStampa(benchmark::State& s) {
    const GruppoQuote g = gruppo(5000);
    vm::print::ListaQuote l;
    l.bookmaker = QStringList{"A", "B", "C", "D"};
    for (const RigaQuote& r : g.righe) {
        l.partite.append({r.testi[0], r.testi[1], r.testi[2]});
        QStringList q;
        // gruppo fills only the columns below colonne_quote, so that must be at least 16 here.
        for (int c = 0; c < 16; ++c) q << r.quota(c);
        l.quote << q;
    }
    l.data = QDate(2026, 12, 17);
    for (auto _ : s) {
        // A new printer and back end each pass, so no pass starts with the pages of an earlier
        // one.
        vm::print::Printer p(std::make_unique<vm::print::RecordingBackend>());
        vm::print::stampa_lista_quote(p, l);
        benchmark::DoNotOptimize(p.endDoc());
    }
}
BENCHMARK(ImpaginazioneStampa)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_benchmark_gui(argc, argv); }
