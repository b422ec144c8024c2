// Pronostici > Medio/Alta and Alta on the shipped seasons, as the user meets them: the menu item
// until its chooser is drawn (BM_ApriPronostici); then the chooser opened on every season, the
// day after the latest results the shipped seasons hold typed as the date (most championships
// have matches to predict then), then the step timed as the other window
// steps are (passo_finestra.h): from the click on CALCOLO (the search of every season, the
// probability table, the predictions and their multiple selections) until the predictions window
// is drawn and the program idle (under bench/schermo.sh: to the last paint the X server records,
// against Guida > Info measured first, "rapporto_info"). Target: a median under 40 ms, so that the step stays under
// 0.1 s on a loaded machine. Counters: the predictions listed ("pronostici") and the message boxes
// per step ("messaggi").
#include "info_programma.h"
#include "programma_bench.h"

#include "ui/analysis/frm_pronostici.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

namespace f = vm::ui::shell::finestre;

BENCHMARK(BM_Info)->UseManualTime()->Unit(benchmark::kMillisecond);

// Pronostici > Alta / Medio/Alta itself: from the click on the menu item to the chooser drawn
// over the betting window it lays out (target under 0.1 s, as Gestione Scommesse > Calcio); both
// unloaded again untimed.
void BM_ApriPronostici(benchmark::State& state) {
    ProgrammaBench& p = programma_bench();
    auto& registro = vm::ui::Registry::instance();
    const char* voce = state.range(0) == vm::analisi::minimo_alta ? "mnuAlta" : "mnuMedia";
    Tempi tempi;
    for (auto _ : state) {
        const Tempo t = voce_di_menu(p.principale, "mnupronostici", voce);
        auto* scelta = registro.find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
        if (t.ms < 0 || !scelta || !scelta->isVisible()) {
            state.SkipWithError("the Pronostici menu opened no chooser");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        state.PauseTiming();
        registro.unload(f::Form_scelta_camp::id);
        registro.unload(f::frmvelmora::id);
        fino_a_quiete();
        state.ResumeTiming();
    }
    riporta_tempi(state, tempi);
}
BENCHMARK(BM_ApriPronostici)
    ->ArgName("minimo")
    ->Arg(vm::analisi::minimo_media)
    ->Arg(vm::analisi::minimo_alta)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Pronostici(benchmark::State& state) {
    ProgrammaBench& p = programma_bench();
    auto& registro = vm::ui::Registry::instance();
    const bool alta = state.range(0) == vm::analisi::minimo_alta;
    Tempi tempi;
    int partite = 0;
    const auto messaggi_prima = p.risposte.ricevuti.size();
    for (auto _ : state) {
        if (alta) p.principale->mnuAlta_Click();
        else p.principale->mnuMedia_Click();
        auto* scelta = registro.find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
        if (!scelta) {
            state.SkipWithError("no chooser");
            break;
        }
        scelta->txtData->setText(QStringLiteral("14/03/2026"));
        fino_a_quiete();
        const Tempo t = passo(scelta->cmdconferma_camp);
        if (t.ms < 0) {
            state.SkipWithError("\"CALCOLO\" is not where the chooser shows it");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        auto* w = registro.find<vm::ui::analisi::frm_pronostici>(f::frm_pronostici::id);
        partite = w ? w->partite() : 0;
        registro.unload(f::frm_pronostici::id);
        fino_a_quiete();
    }
    riporta_tempi(state, tempi);
    state.counters["pronostici"] = partite;
    state.counters["messaggi"] = double(p.risposte.ricevuti.size() - messaggi_prima) / std::max<double>(1, double(tempi.size()));
}
BENCHMARK(BM_Pronostici)
    ->ArgName("minimo")
    ->Arg(vm::analisi::minimo_media)
    ->Arg(vm::analisi::minimo_alta)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_passi_finestra(argc, argv); }
