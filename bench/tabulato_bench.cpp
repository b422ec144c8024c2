// "Tabulato": the development of 20,000 bets (the betting window's limit: five matches in play
// with 4, 5, 10, 10 and 10 events) printed to a PDF file. Target: at least 100 pages per second,
// memory flat (the resident memory after the 2,000th bet and at the end are reported).
#include "conta_pagine.h"
#include "principale_gui.h"
#include "printing/qtbackend.h"
#include "printing/stampa_tabulato.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <unistd.h>

namespace {

// Prints a made-up development to a PDF in a temporary folder and measures speed and resident
// memory. The bets are not stored: the data carries a function that works out bet i when it is
// asked for. The benchmark wraps that function to sample the memory on the way, and wraps the PDF
// backend to count pages.
double rss_byte() {
    std::ifstream statm("/proc/self/statm");
    long pagine = 0, residenti = 0;
    statm >> pagine >> residenti;
    return double(residenti) * double(sysconf(_SC_PAGESIZE));
}

vm::print::DatiSviluppo ventimila() {
    vm::print::DatiSviluppo d;
    const std::array<int, 5> eventi{4, 5, 10, 10, 10};
    for (int m = 0; m < 5; ++m) {
        vm::print::PartitaTabulato p;
        p.nome = QStringLiteral("Squadra Casa %1-Squadra Fuori %1").arg(m + 1);
        p.codice_partita = m == 2 ? QStringLiteral("...") : QStringLiteral("%1").arg(120 - m, 4, 10, QLatin1Char('0'));
        p.palinsesto = QString::number(m + 1);
        for (int e = 0; e < eventi[std::size_t(m)]; ++e) p.eventi.push_back(3 + e);
        d.partite.push_back(p);
    }
    d.dalla = 1;
    d.alla = 20000;
    d.bonus = 10;
    // The event counts are captured by copy, because the function outlives this call.
    d.scommessa = [eventi](int i) {
        vm::print::ScommessaTabulato s;
        // Bet numbers count in a mixed base, the last match fastest, and 4 * 5 * 10 * 10 * 10 =
        // 20,000 gives each bet its own combination. For i = 12, resto is 11: the last two matches
        // take e = 1, the others 0, and prepending restores match order: 0303030404.
        int resto = i - 1;
        for (int m = 4; m >= 0; --m) {
            const int e = resto % eventi[std::size_t(m)];
            resto /= eventi[std::size_t(m)];
            s.codice.prepend(QStringLiteral("%1").arg(3 + e, 2, 10, QLatin1Char('0')));
            s.quote_testo.prepend(QStringLiteral("  1,%1").arg(10 + e));
        }
        s.quota_totale = 2.5f;
        s.puntata = 2;
        s.testo_puntata = QStringLiteral("2,00");
        return s;
    };
    return d;
}

void BM_TabulatoVentimilaScommesseInPdf(benchmark::State& state) {
    QTemporaryDir dir;
    vm::print::DatiSviluppo d = ventimila();
    // Kept aside before d.scommessa is replaced, since the wrapper calls it.
    const auto fornitore = d.scommessa;
    double rss_dopo_2000 = 0, rss_fine = 0;
    d.scommessa = [&](int i) {
        if (i == 2000) rss_dopo_2000 = rss_byte();
        return fornitore(i);
    };
    double pagine = 0;
    for (auto _ : state) {
        auto conta = std::make_unique<ContaPagine>(vm::print::QtBackend::pdfFile(dir.filePath(QStringLiteral("tabulato.pdf"))));
        // The printer takes ownership on the next line, so this plain pointer is valid only while
        // p lives; the count is read before the pass ends.
        ContaPagine* c = conta.get();
        vm::print::Printer p(std::move(conta));
        const vm::print::MisureRiga m = vm::print::misure_tabulato(p);
        vm::print::sviluppo(p, m, d, false);
        benchmark::DoNotOptimize(p.endDoc());
        rss_fine = rss_byte();
        pagine += c->pagine;
    }
    state.counters["pagine"] = pagine / double(state.iterations());
    // Total pages over the elapsed time, which UseRealTime below makes wall-clock time.
    state.counters["pagine_al_secondo"] = benchmark::Counter(pagine, benchmark::Counter::kIsRate);
    state.counters["rss_dopo_2000_byte"] = rss_dopo_2000;
    state.counters["rss_fine_byte"] = rss_fine;
}

} // namespace

BENCHMARK(BM_TabulatoVentimilaScommesseInPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return esegui_benchmark_gui(argc, argv); }
