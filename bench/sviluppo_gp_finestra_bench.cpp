// The grand-prix development window on 13 events, every group ticked: from the hand-over of the
// rows (carica_righe) to the group table, the shares and the summary shown. Target: under 0.5 s.
#include "core/text/formats.h"
#include "principale_gui.h"
#include "righe_gp_bench.h"
#include "ui/grandprix/form_f1L.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::vector<vm::gp::RigaEventoGp> tredici_righe() {
    return righe_gp_bench(13, [](int r, vm::gp::RigaEventoGp& g) {
        g.gran_premio = g.tag_gp = QStringLiteral("Circuito 1");
        g.team = QStringLiteral("Team %1").arg(r);
        g.evento = 6;
        g.quota = vm::fmt::format(1.0 + r, QStringLiteral("0.00")).rightJustified(6);
    });
}

void BM_ScomposizioneGpTrediciEventi(benchmark::State& state) {
    const auto righe = tredici_righe();
    QString totale;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<vm::ui::gp::form_f1L>();
        w->carica_quote();
        state.ResumeTiming();
        w->carica_righe(righe);
        totale = w->lblvinmaxott->text();
        benchmark::DoNotOptimize(totale);
        state.PauseTiming();
        w.reset();  // deleted unclosed: no betting window to go back to here
        state.ResumeTiming();
    }
    state.counters["scommesse"] = 8178;
}
BENCHMARK(BM_ScomposizioneGpTrediciEventi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_benchmark_gui<QApplication>(argc, argv); }
