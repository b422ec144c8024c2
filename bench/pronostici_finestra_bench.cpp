// Pronostici > Medio/Alta on the shipped seasons, as the user meets it: the chooser open on every
// season, then from CALCOLO's click (the search of every season, the probability table, the
// predictions and their 24 multiple selections) to the predictions window drawn. Target: under
// 0.3 s.
#include "principale_gui.h"
#include "programma_bench.h"

#include "ui/analysis/frm_pronostici.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

namespace f = vm::ui::shell::finestre;

void BM_PronosticiMedioAlta(benchmark::State& state) {
    ProgrammaBench& p = programma_bench();
    auto& registro = vm::ui::Registry::instance();
    int partite = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.principale->mnuMedia_Click();
        auto* scelta = registro.find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
        if (!scelta) {
            state.SkipWithError("no chooser");
            break;
        }
        // The day after the latest results the shipped seasons hold: most championships have
        // matches to predict then.
        scelta->txtData->setText(QStringLiteral("14/03/2026"));
        state.ResumeTiming();
        scelta->cmdconferma_camp_Click();
        disegna_finestre();
        state.PauseTiming();
        auto* w = registro.find<vm::ui::analisi::frm_pronostici>(f::frm_pronostici::id);
        partite = w ? w->partite() : -1;
        registro.unload(f::frm_pronostici::id);
        disegna_finestre();
        state.ResumeTiming();
    }
    state.counters["pronostici"] = partite;
}
// The search runs on a worker thread while the window waits: the CPU column counts both.
BENCHMARK(BM_PronosticiMedioAlta)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_benchmark_gui<QApplication>(argc, argv); }
