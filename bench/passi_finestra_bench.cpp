// Steps of the main program timed as the user sees them: from the input event (a click delivered
// through the window system's queue to the main window, as the screen shows the control) until
// the program is idle again, its last paint done. Each reports the median step ("mediana_ms"), the
// slowest ("massimo_ms"), the
// paints of the window per step ("pitture") and of its progress bar ("pitture_barra"), and the
// ratio to the floor ("rapporto_info"):
//  - Info: Guida > Info, the box of the program: the floor, a step that does next to nothing;
//  - ApriCalcio: Gestione Scommesse > Calcio, the football chooser opened over the betting window
//    it lays out (the championship rows read from the archives); target under 0.1 s, and the main
//    window's area painted once ("pitture_area", its paints per step; "pitture" counts every
//    control's);
//  - Inverti: "Inverti" on a development of 20 matches (988,095 bets), every group ticked and
//    then unticked again in turn; target under 0.1 s, the bar at the window's foot painted at
//    most once per screen refresh while the bets are developed;
//  - Calcolo: the chooser's "CALCOLO" on the series it ticks when it opens, analysed by match day
//    (the match days it proposes from the shipped seasons, so the choice finds matches and does not
//    change with the date), the chooser shown again before each; target under 0.1 s. Its paints
//    ("pitture") are the chooser's during the step (its showing again left out), and
//    "pitture_scommesse" the betting window's (from the second step on, once it exists). Its
//    counters say what the step found: the series ("campionati"), the matches listed ("partite")
//    and the message boxes per step ("messaggi", 0 when every series was analysed).
// Offscreen unless QT_QPA_PLATFORM names another platform: under bench/schermo.sh (Xvfb with a
// window manager, QT_QPA_PLATFORM=xcb) each step is timed from the input sent through the X server
// to the last paint it records (passo_finestra.h), and the paints counted inside the process stay
// beside it.
#include "info_programma.h"
#include "programma_bench.h"

#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/development/form_scomp.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/frmSplash.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

namespace f = vm::ui::shell::finestre;
using vm::ui::Registry;

// Paints of the whole area of one widget (its children's left out), from the first on.
class ContaPittureIntere : public QObject {
public:
    explicit ContaPittureIntere(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~ContaPittureIntere() override { w_->removeEventFilter(this); }
    int pitture = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && static_cast<QPaintEvent*>(e)->rect() == w_->rect()) ++pitture;
        return false;
    }

private:
    QWidget* w_;
};

void riporta(benchmark::State& state, const Tempi& tempi, const ContaPitture& conta) {
    const double passi = std::max<double>(1, double(tempi.size()));
    riporta_tempi(state, tempi);
    state.counters["pitture"] = double(conta.pitture) / passi;
    state.counters["pitture_barra"] = double(conta.pitture_barra) / passi;
}

BENCHMARK(BM_Info)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ApriCalcio(benchmark::State& state) {
    ProgrammaBench& p = programma_bench();
    auto& registro = Registry::instance();
    Tempi tempi;
    ContaPitture conta(nullptr, nullptr);
    int intere = 0;
    for (auto _ : state) {
        Tempo t;
        {
            ContaPitture pitture(p.principale, nullptr);
            ContaPittureIntere area(p.principale->area()->viewport());
            t = voce_di_menu(p.principale, "mnu_velmora", "mnusccalcio");
            conta.pitture += pitture.pitture;
            intere += area.pitture;
        }
        auto* scelta = registro.find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
        if (t.ms < 0 || !scelta || !scelta->isVisible()) {
            state.SkipWithError("Gestione Scommesse > Calcio opened no chooser");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        // Closed (untimed) as a new system would close them.
        state.PauseTiming();
        registro.unload(f::Form_scelta_camp::id);
        registro.unload(f::frmvelmora::id);
        fino_a_quiete();
        state.ResumeTiming();
    }
    riporta(state, tempi, conta);
    state.counters["pitture_area"] = double(intere) / std::max<double>(1, double(tempi.size()));
}
BENCHMARK(BM_ApriCalcio)->UseManualTime()->Unit(benchmark::kMillisecond);

// A development of 20 matches, opened as the betting window opens it.
vm::ui::sviluppo::form_scomp* sviluppo_venti() {
    programma_bench();
    Registry::instance().unload(f::form_scomp::id);
    auto* w = qobject_cast<vm::ui::sviluppo::form_scomp*>(vm::ui::shell::mostra_figlia(f::form_scomp::id));
    if (!w) return nullptr;
    std::vector<vm::ui::sviluppo::PartitaScomposizione> partite;
    for (int i = 0; i < 20; ++i)
        partite.push_back({i + 1, QString::number(100 + i), QString::number(4000 + i), QStringLiteral("Casa%1-Fuori%1").arg(i + 1),
                           QStringLiteral("Serie A"), QStringLiteral("%1,%2").arg(1 + i % 3).arg(10 + 4 * i), 3,
                           QStringLiteral("ca0001.mdb"), 10});
    w->carica_quote();
    w->carica_partite_sviluppo(partite);
    fino_a_quiete();
    return w;
}

void BM_Inverti(benchmark::State& state) {
    auto* w = sviluppo_venti();
    if (!w) {
        state.SkipWithError("no development window");
        return;
    }
    Tempi tempi;
    ContaPitture conta(w, w->ProgressBar1);
    for (auto _ : state) {
        const Tempo t = passo(w->cmdinverti);
        if (t.ms < 0 || w->numero_partite() != 20) {
            state.SkipWithError("\"Inverti\" is not where the window shows it");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
    }
    riporta(state, tempi, conta);
    Registry::instance().unload(f::form_scomp::id);
    fino_a_quiete();
}
BENCHMARK(BM_Inverti)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Calcolo(benchmark::State& state) {
    ProgrammaBench& p = programma_bench();
    // Opened once, as the menu does (which is disabled while the chooser is open).
    // Then "Analisi per giornata" clicked: the ticked series analysed at the match days the
    // chooser proposes from their archives, a choice that does not change with the date.
    static vm::ui::analisi::Form_scelta_camp* const scelta = [&p]() -> vm::ui::analisi::Form_scelta_camp* {
        p.principale->mnusccalcio_Click();
        fino_a_quiete();
        auto* s = Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(f::Form_scelta_camp::id);
        if (!s || !clic(s->Option1[0])) return nullptr;
        fino_a_quiete();
        return s->Option1[0]->isChecked() ? s : nullptr;
    }();
    if (!scelta) {
        state.SkipWithError("no chooser analysing by match day");
        return;
    }
    Tempi tempi;
    ContaPitture conta(nullptr, nullptr);
    int partite = 0, pitture_scommesse = 0, passi_scommesse = 0;
    const auto messaggi_prima = p.risposte.ricevuti.size();
    for (auto _ : state) {
        // The search lays the betting window out and puts the chooser away: shown again (untimed)
        // with the choice it holds.
        vm::ui::shell::mostra_figlia(f::Form_scelta_camp::id);
        fino_a_quiete();
        // The paints of the step only: the chooser's, and the betting window's once it exists.
        ContaPitture pitture(scelta, nullptr);
        auto* scommesse = Registry::instance().find<vm::ui::scommessa::frmvelmora>(f::frmvelmora::id);
        ContaPitture pitture_v(scommesse, nullptr);
        const Tempo t = passo(scelta->cmdconferma_camp);
        conta.pitture += pitture.pitture;
        pitture_scommesse += pitture_v.pitture;
        passi_scommesse += scommesse ? 1 : 0;
        if (t.ms < 0) {
            state.SkipWithError("\"CALCOLO\" is not where the chooser shows it");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
        auto* v = Registry::instance().find<vm::ui::scommessa::frmvelmora>(f::frmvelmora::id);
        partite = v ? v->MSFlexGrid1->Rows() - 1 : -1;
    }
    riporta(state, tempi, conta);
    state.counters["pitture_scommesse"] = double(pitture_scommesse) / std::max(1, passi_scommesse);
    state.counters["partite"] = partite;
    state.counters["campionati"] = double(std::count_if(scelta->Check1.begin(), scelta->Check1.end() - 1,
                                                        [](const QCheckBox* c) { return c->isChecked(); }));
    state.counters["messaggi"] = double(p.risposte.ricevuti.size() - messaggi_prima) / std::max<double>(1, double(tempi.size()));
}
BENCHMARK(BM_Calcolo)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return esegui_passi_finestra(argc, argv); }
