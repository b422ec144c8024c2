// The printed development to a PDF file: 2,000 and 20,000 bets of a 20-match system (groups 2 to
// 5), pages per second and the peak memory after each size (the growth from 2,000 to 20,000 is
// what the printout keeps per bet: nothing, as it renders page by page).
#include "principale_gui.h"
#include "core/development/sviluppo.h"
#include "printing/qtbackend.h"
#include "printing/stampa_sviluppo.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vm::print;
namespace sv = vm::sviluppo;

namespace {

void StampaPdf(benchmark::State& state) {
    sv::Sviluppo s(std::vector<sv::Partita>(20, {1.5f, false}));
    for (int k = 2; k <= 5; ++k) s.elabora(k);
    std::vector<sv::RigaPartita> righe(1);
    for (int i = 1; i <= 20; ++i)
        righe.push_back({QString::number(100 + i), QString::number(1000 + i), QStringLiteral("Squadra %1-Ospite %1").arg(i),
                         QStringLiteral("R.F.(90°)"), QStringLiteral("1"), QStringLiteral("Serie A"), QStringLiteral("1,50")});
    RichiestaStampa r;
    r.fonte = {&s, &righe, nullptr};
    sv::Gruppi gruppi;
    for (int k = 2; k <= 5; ++k) gruppi.set(std::size_t(k));
    r.elenco = sv::ListaScommesse(s, sv::TipoInsieme::integrale, gruppi);
    r.dalla = 1;
    r.alla = state.range(0);
    QTemporaryDir dir;
    double pagine = 0;
    for (auto _ : state) {
        Printer p(QtBackend::pdfFile(dir.path() + QStringLiteral("/sviluppo.pdf")));
        pagine += stampa_sviluppo(p, r).pagine;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["pagine_al_secondo"] = benchmark::Counter(pagine, benchmark::Counter::kIsRate);
    state.counters["picco_rss_mb"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(StampaPdf)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return esegui_benchmark_gui(argc, argv); }
