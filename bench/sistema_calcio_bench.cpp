// The football system file of a system of 20,000 bets (five matches in play with 4, 5, 10, 10 and
// 10 events, stabilised, a Link of two panels, 40 matches in the table): rendered and parsed in
// memory, and saved to and loaded from a file as the saved-systems window does.
#include "core/betting/sistema_calcio.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace vm::scommessa;

namespace {

// Takes no input and uses nothing random, so the benchmarks below all work on the same contents.
// Several literals hang together: 4 × 5 × 10 × 10 × 10 gives the 20,000 bets, and 4 + 5 + 10 + 10
// + 10 the 39 in eventi_scelti. A change to eventi has to be carried by hand into those figures
// and the loop over k.
SistemaCalcio sistema()
{
    SistemaCalcio s;
    s.campionati[0].spuntato = 1;
    s.campionati[0].giornata = QStringLiteral("12");
    const std::array<int, 5> eventi{4, 5, 10, 10, 10};
    for (int o = 1; o <= 40; ++o) {
        RigaSalvata r;
        r.ordine = o;
        if (o <= 5) {
            for (int e = 0; e < eventi[std::size_t(o - 1)]; ++e) {
                r.quote[std::size_t(e)] = QStringLiteral("1,%1").arg(10 + e);
                // The second field is 2 + e, one less than the 3 + e stored in the generation's
                // slots: for e = 0, 2 here and 3 there.
                s.celle.append({QStringLiteral("Casa%1-Fuori%1").arg(o), 3 + e - 1, r.quote[std::size_t(e)], QStringLiteral("0%1").arg(100 + o), QStringLiteral("%1").arg(o)});
            }
            r.codice = QStringLiteral("0%1").arg(100 + o);
            r.palinsesto = QString::number(o);
        }
        s.righe.append(r);
        // One entry per row, 0 for rows 6 to 40, which keeps this list as long as s.righe.
        s.eventi_selezionati.append(o <= 5 ? eventi[std::size_t(o - 1)] : 0);
    }
    s.partite_in_gioco = 5;
    s.eventi_scelti = 39;
    s.testo_scommesse = QStringLiteral("20000");
    s.testo_totale = QStringLiteral("40.000,00");
    s.tag_totale = QStringLiteral("40000");
    GenerazioneSalvata g;
    g.vincita_minima = QStringLiteral("2,00");
    g.vincita_massima = QStringLiteral("9,00");
    g.resa_massima = QStringLiteral("1,00");
    g.resa_minima = QStringLiteral("0,10");
    g.tag_tabulato = QStringLiteral("integrali");
    g.max_eventi_partita = 10;
    g.multipli_di_3 = true;
    for (int m = 0; m < 5; ++m) {
        g.codice_partita << QStringLiteral("0%1").arg(101 + m);
        g.palinsesto << QString::number(m + 1);
        // Zeroed first, so the slots beyond a match's events stay 0: the first match fills four,
        // with 3, 4, 5 and 6.
        std::array<int, slot_eventi> slot{};
        for (int e = 0; e < eventi[std::size_t(m)]; ++e) slot[std::size_t(e)] = 3 + e;
        g.eventi.append(slot);
        g.nome << QStringLiteral("Casa%1-Fuori%1").arg(m + 1);
        g.ordine << m + 1;
    }
    // The first field is k padded to ten digits, 0000000000 to 0000019999; the last holds 1 to 5
    // for the first five bets and is a null string after them.
    for (int k = 0; k < 20000; ++k)
        g.scommesse.append({QStringLiteral("%1").arg(k, 10, 10, QLatin1Char('0')), 3.15f, 2.0f,
                            QStringLiteral("1,1-1,2-1,3-1,4-1,5"), k < 5 ? QString::number(k + 1) : QString()});
    s.generazione = std::move(g);
    PannelloSalvato p;
    p.eventi = {3, 4, 0, 0, 0};
    // The fills come before the single assignments to element 1, which they would otherwise
    // overwrite.
    p.ammessi.fill(500);
    p.consecutivi.fill(500);
    p.ammessi[1] = 1;
    s.link = {LinkSalvato{1, 2, {p, p}}};
    s.tlink.fill(100);
    s.tlink[1] = 1;
    s.analisi_per_giornata = true;
    s.giorni_analisi = QStringLiteral("0");
    return s;
}

void BM_Scrivi(benchmark::State& state)
{
    // Built before the loop, so only the rendering is timed.
    const SistemaCalcio s = sistema();
    for (auto _ : state) benchmark::DoNotOptimize(scrivi_sistema_calcio(s));
}
BENCHMARK(BM_Scrivi)->Unit(benchmark::kMillisecond);

void BM_Leggi(benchmark::State& state)
{
    const QByteArray dati = scrivi_sistema_calcio(sistema());
    // One untimed parse first: an exception is reported as a skipped benchmark instead of ending
    // the whole run.
    try {
        leggi_sistema_calcio(dati);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(leggi_sistema_calcio(dati));
}
BENCHMARK(BM_Leggi)->Unit(benchmark::kMillisecond);

// As the window saves and reopens: written beside and renamed over, then read whole.
void BM_SalvaECarica(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "grandenus.dat";
    const SistemaCalcio s = sistema();
    for (auto _ : state) {
        // Every pass writes the same path, so from the second one on the save replaces an existing
        // file.
        if (!salva_sistema_calcio(s, file)) {
            state.SkipWithError("save failed");
            return;
        }
        benchmark::DoNotOptimize(carica_sistema_calcio(file));
    }
}
BENCHMARK(BM_SalvaECarica)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
