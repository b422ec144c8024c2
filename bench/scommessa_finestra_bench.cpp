// The betting window's steps on a 13-match system over the shipped seasons (every season searched
// by match day, the event "1" picked on 13 matches with its odds), each from the click's handler to
// the windows drawn: the entry panel opened on a cell, "Integrali" (the full bets of the picks,
// with a second event on the first match: two), "Applica Filtro" of the AND/LINK editor over a
// filter of 20 Links of 50 panels, "Scomposizione" (the development window on the 13 matches, its
// 8,178 bets in groups of 2 to 13). Target: under 0.1 s each. Each step a click where the window
// shows its control (the cell, the button), timed as the other window steps are (passo_finestra.h):
// under bench/schermo.sh from the click sent through the X server to the last paint it records,
// against Guida > Info measured first (BM_Info, "rapporto_info"); offscreen, from the click's
// handler called until the windows are drawn.
#include "filtro_casuale.h"
#include "info_programma.h"
#include "programma_bench.h"
#include "sistema_tredici.h"

#include "core/analysis/scelta.h"
#include "core/filters/tabelle_and_link.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/development/form_scomp.h"
#include "ui/filters/form_ANDLINK.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

namespace f = vm::ui::shell::finestre;
using vm::ui::scommessa::frmvelmora;

using bench_sistema::colonna_segno_1;
using bench_sistema::finestra_sistema;
using bench_sistema::partite_sistema;
using bench_sistema::punto_cella;

BENCHMARK(BM_Info)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PannelloScelta(benchmark::State& state) {
    frmvelmora* w = finestra_sistema();
    // The "X" of the first match: a second event on a picked match.
    const int riga = 2, colonna = colonna_segno_1 + 1;
    const QPoint punto = punto_cella(w, riga, colonna);
    Tempi tempi;
    for (auto _ : state) {
        const Tempo t = passo(w->MSFlexGrid1->viewport(), punto, [&] {
            w->MSFlexGrid1_MouseDown(riga, colonna, punto);
            disegna_finestre();
        });
        if (t.ms < 0 || !w->picquote->isVisible()) {
            state.SkipWithError("the entry panel did not open");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        w->Command7_Click();  // Annulla
        disegna_finestre();
    }
    riporta_tempi(state, tempi);
}
BENCHMARK(BM_PannelloScelta)->UseManualTime()->Unit(benchmark::kMillisecond);

// A second event ("X") picked on the first match, or taken away again: a pick in the entry panel
// as the user makes it, confirmed, or opened on the picked cell and cancelled.
void metti_x(frmvelmora* w, bool metti) {
    const int riga = 2, colonna = colonna_segno_1 + 1;
    w->MSFlexGrid1_MouseDown(riga, colonna, punto_cella(w, riga, colonna));
    if (metti) {
        w->cmbquota->setEditText(QStringLiteral("3,20"));
        w->Command4_Click();
    } else {
        w->Command7_Click();
    }
    disegna_finestre();
}

void BM_Integrali(benchmark::State& state) {
    frmvelmora* w = finestra_sistema();
    // The picks' one bet is made as they are picked and the button stays disabled: with a second
    // event on the first match there are two bets to make, and "Integrali" is enabled.
    Tempi tempi;
    for (auto _ : state) {
        state.PauseTiming();
        metti_x(w, true);
        state.ResumeTiming();
        if (!w->Command12->isEnabled()) {
            state.SkipWithError("\"Integrali\" is disabled with two bets to make");
            break;
        }
        const Tempo t = passo(w->Command12, {-1, -1}, [w] {
            w->Command12_Click();
            disegna_finestre();
        });
        if (t.ms < 0) {
            state.SkipWithError("\"Integrali\" is not where the window shows it");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        state.counters["scommesse"] = double(w->integrali() ? w->integrali()->scommesse() : 0);
        state.PauseTiming();
        metti_x(w, false);  // back to the system the other steps use
        state.ResumeTiming();
    }
    riporta_tempi(state, tempi);
}
BENCHMARK(BM_Integrali)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ApplicaFiltro(benchmark::State& state) {
    frmvelmora* w = finestra_sistema();
    auto& registro = vm::ui::Registry::instance();
    Tempi tempi;
    for (auto _ : state) {
        vm::filtri::tabelle_and_link() = filtro_casuale(4321, partite_sistema, 3, 5, 40, 8, [](int, auto&) { return 3; });
        w->Command8_Click();
        disegna_finestre();
        auto* e = registro.find<vm::ui::filtri::form_ANDLINK>(vm::ui::filtri::variante_scommessa.id);
        if (!e || !e->isVisible()) {
            state.SkipWithError("no AND/LINK editor");
            break;
        }
        const Tempo t = passo(e->Command1, {-1, -1}, [e] {
            e->Command1_Click();
            disegna_finestre();
        });
        if (t.ms < 0) {
            state.SkipWithError("\"Applica Filtro\" is not where the editor shows it");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
    }
    riporta_tempi(state, tempi);
    state.counters["scommesse"] = double(w->integrali() ? w->integrali()->scommesse() : 0);
    vm::filtri::azzera_filtri();
}
BENCHMARK(BM_ApplicaFiltro)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Scomposizione(benchmark::State& state) {
    frmvelmora* w = finestra_sistema();
    auto& registro = vm::ui::Registry::instance();
    Tempi tempi;
    for (auto _ : state) {
        const Tempo t = passo(w->Cmdscomposizione, {-1, -1}, [w] {
            w->Cmdscomposizione_Click();
            disegna_finestre();
        });
        auto* d = registro.find<vm::ui::sviluppo::form_scomp>(f::form_scomp::id);
        if (t.ms < 0 || !d || d->numero_partite() != partite_sistema) {
            state.SkipWithError("no development of the 13 matches");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        d->cmdesci_Click();
        disegna_finestre();
    }
    riporta_tempi(state, tempi);
}
BENCHMARK(BM_Scomposizione)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_passi_finestra(argc, argv); }
