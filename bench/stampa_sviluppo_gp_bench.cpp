// The grand-prix printouts to a PDF file: the development window's n = 13 (8,178 bets, groups 2
// to 13) and the betting window's 20,000 bets of eight drivers with four events each. Target:
// at least 100 pages per second, memory flat (the resident memory after the first tenth of the
// bets and at the end are reported).
#include "conta_pagine.h"
#include "principale_gui.h"
#include "core/grandprix/sviluppo_gp.h"
#include "printing/qtbackend.h"
#include "printing/stampa_sviluppo.h"
#include "printing/stampa_tabulato.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

// Resident memory of the process now, in MiB: the second field of statm counts pages, hence the
// product with the page size. Unlike a peak figure it can go down again. The file is opened anew
// on each call to get current numbers; if it can't be read, the result is 0.
double rss_mb() {
    std::ifstream statm("/proc/self/statm");
    long pagine = 0, residenti = 0;
    statm >> pagine >> residenti;
    return double(residenti) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Prepares rows, development and request once, outside the timing; each iteration then prints
// every bet into the same PDF path.
void BM_SviluppoGpTrediciInPdf(benchmark::State& state) {
    namespace sv = vm::sviluppo;
    std::vector<vm::gp::RigaEventoGp> righe;
    for (int r = 1; r <= 13; ++r) {
        vm::gp::RigaEventoGp g;
        // Codes run down while r runs up: 0013 for the first row, 0001 for the last.
        g.codice = QStringLiteral("%1").arg(14 - r, 4, 10, QLatin1Char('0'));
        g.gran_premio = QStringLiteral("Monza");
        g.pilota = QStringLiteral("Pilota Numero %1").arg(r);
        g.evento = 4 + r % 4;
        g.quota = QStringLiteral("  1,%1").arg(10 + r);
        g.origine = r;
        righe.push_back(g);
    }
    const vm::gp::SviluppoGp gp(righe, {2, 5, 10});
    // Element 0 is a blank filler, so that row i sits at index i. The rows come from gp.righe(),
    // not from the input vector, to follow the order the development itself holds.
    std::vector<sv::RigaPartita> tabella(1);
    for (const auto& r : gp.righe())
        tabella.push_back({QString(), r.codice, r.pilota, QString(), QStringLiteral("Vincente GP"), r.gran_premio, r.quota});
    vm::print::RichiestaStampa rq;
    rq.fonte = {&gp.sviluppo(), &tabella, nullptr};
    rq.elenco = sv::ListaScommesse(gp.sviluppo(), sv::TipoInsieme::integrale, gp.contati());
    rq.variante = vm::print::VarianteTabulato::gran_premio;
    rq.dalla = 1;
    rq.alla = rq.elenco.totale();
    // Whole division: 8,178 bets give 817. The callback tests for equality, so rss_decimo is set
    // only when it is called with exactly this number.
    const std::uint64_t decimo = rq.elenco.totale() / 10;
    double rss_decimo = 0, rss_fine = 0, pagine = 0;
    rq.avanzamento = [&](std::uint64_t n) {
        if (n == decimo) rss_decimo = rss_mb();
    };
    QTemporaryDir dir;
    for (auto _ : state) {
        vm::print::Printer p(vm::print::QtBackend::pdfFile(dir.filePath(QStringLiteral("sviluppo_gp.pdf"))));
        pagine += vm::print::stampa_sviluppo(p, rq).pagine;
        // Read while the printer is still alive, so what it holds is included.
        rss_fine = rss_mb();
    }
    state.counters["scommesse"] = double(rq.elenco.totale());
    // pagine adds up over the iterations, so it is divided here to give the pages of one document;
    // the rate below needs the undivided sum.
    state.counters["pagine"] = pagine / double(state.iterations());
    state.counters["pagine_al_secondo"] = benchmark::Counter(pagine, benchmark::Counter::kIsRate);
    state.counters["rss_decimo_mb"] = rss_decimo;
    state.counters["rss_fine_mb"] = rss_fine;
}

// The bets are not stored: d.scommessa makes each one from its number when the printout asks for
// it, so the memory figures are not swollen by a ready-made list.
void BM_TabulatoGpVentimilaInPdf(benchmark::State& state) {
    vm::print::DatiSviluppo d;
    d.variante = vm::print::VarianteTabulato::gran_premio;
    constexpr int piloti = 8;
    for (int m = 0; m < piloti; ++m) {
        vm::print::PartitaTabulato p;
        p.nome = QStringLiteral("Pilota Numero %1 - Team %1").arg(m + 1);
        p.codice_partita = QStringLiteral("%1").arg(20 - m, 4, 10, QLatin1Char('0'));
        p.competizione = QString::number(m + 1);
        p.eventi = {4, 5, 6, 7};
        d.partite.push_back(p);
    }
    d.dalla = 1;
    d.alla = 20000;
    d.bonus = 10;
    double rss_decimo = 0, rss_fine = 0, pagine = 0;
    d.scommessa = [&](int i) {
        // 2000 is a tenth of d.alla and must follow it if that changes.
        if (i == 2000) rss_decimo = rss_mb();
        vm::print::ScommessaTabulato s;
        // The base-4 digits of i - 1 choose one event per driver, the first driver changing
        // fastest. For i = 6, 5 gives digits 1, 1, 0 and so on: codes 05, 05, then 04 six times.
        // Eight digits reach 65,536 combinations, so the 20,000 bets all differ.
        int resto = i - 1;
        for (int m = 0; m < piloti; ++m) {
            s.codice += QStringLiteral("%1").arg(4 + resto % 4, 2, 10, QLatin1Char('0'));
            s.quote_testo += QStringLiteral("  1,%1").arg(10 + resto % 4);
            resto /= 4;
        }
        s.quota_totale = 2.5f;
        s.puntata = 2;
        s.testo_puntata = QStringLiteral("2,00");
        return s;
    };
    QTemporaryDir dir;
    for (auto _ : state) {
        auto conta = std::make_unique<ContaPagine>(vm::print::QtBackend::pdfFile(dir.filePath(QStringLiteral("tabulato_gp.pdf"))));
        // The plain pointer is taken before ownership moves into the printer, and is valid only as
        // long as p lives; the page count is read through it after endDoc().
        ContaPagine* c = conta.get();
        vm::print::Printer p(std::move(conta));
        const vm::print::MisureRiga m = vm::print::misure_tabulato(p);
        vm::print::sviluppo(p, m, d, false);
        benchmark::DoNotOptimize(p.endDoc());
        pagine += c->pagine;
        rss_fine = rss_mb();
    }
    state.counters["pagine"] = pagine / double(state.iterations());
    state.counters["pagine_al_secondo"] = benchmark::Counter(pagine, benchmark::Counter::kIsRate);
    state.counters["rss_decimo_mb"] = rss_decimo;
    state.counters["rss_fine_mb"] = rss_fine;
}

} // namespace

// The iteration count is fixed at two, and UseRealTime makes the pages per second a wall-clock
// rate, which also counts time spent waiting on the disk.
BENCHMARK(BM_SviluppoGpTrediciInPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_TabulatoGpVentimilaInPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv) { return esegui_benchmark_gui(argc, argv); }
