#pragma once
// The main program's menus as a window benchmark uses them, and its floor: Guida > Info, the box
// of the program, a step that does next to nothing. A benchmark of the main program's window
// steps registers BM_Info first, so that its other steps report their ratio to it
// ("rapporto_info", passo_finestra.h); BM_Info also counts the box's paints inside the process
// ("pitture").
#include "passo_finestra.h"
#include "programma_bench.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <benchmark/benchmark.h>

// The action named `nome` of the main window (a menu's title or one of its items).
inline QAction* azione(QWidget* principale, const char* nome) { return principale->findChild<QAction*>(QString::fromLatin1(nome)); }

// The item `voce` of the main window's menu `menu` clicked as the user does: the menu opened
// (untimed), then the click on its item timed (passo); a negative time when the menu did not open
// or the item is not where it shows it.
inline Tempo voce_di_menu(QWidget* principale, const char* menu, const char* voce) {
    auto* m = qobject_cast<QMainWindow*>(principale);
    QAction* titolo = azione(principale, menu);
    QAction* item = azione(principale, voce);
    if (!m || !titolo || !item || !titolo->menu()) return {};
    QMenuBar* barra = m->menuBar();
    if (!clic(barra, barra->actionGeometry(titolo).center())) return {};
    fino_a_quiete();
    QMenu* aperto = titolo->menu();
    if (!aperto->isVisible() || !aperto->windowHandle()) return {};
    return passo(aperto, aperto->actionGeometry(item).center());
}

// One Guida > Info: the click on the item timed, its paints inside the process added to `pitture`,
// the box hidden again (untimed); a negative time when no box was shown.
inline Tempo passo_info(int& pitture) {
    namespace f = vm::ui::shell::finestre;
    ProgrammaBench& p = programma_bench();
    auto& registro = vm::ui::Registry::instance();
    auto* splash = registro.find<vm::ui::shell::frmSplash>(f::frmSplash::id);
    // The box's version line blinks by itself every half second from its making on: on the
    // screen, its blinking left out (the box is shown where it was the time before).
    SchermoX* x = SchermoX::attivo();
    if (x && splash) {
        const QPoint in_alto = splash->lblVersion->mapToGlobal(QPoint(0, 0));
        x->escludi(in_alto.x(), in_alto.y(), splash->lblVersion->width(), splash->lblVersion->height());
    }
    Tempo t;
    {
        ContaPitture conta(splash, nullptr);
        t = voce_di_menu(p.principale, "mnuguida", "mnuinfo");
        pitture += conta.pitture;
    }
    if (x) x->includi_tutto();
    splash = registro.find<vm::ui::shell::frmSplash>(f::frmSplash::id);
    if (!splash || !splash->isVisible()) return {};
    splash->hide();
    fino_a_quiete();
    return t;
}

// The floor: the box made by a first step (untimed), then shown and hidden again.
inline void BM_Info(benchmark::State& state) {
    Tempi tempi;
    int pitture = 0;
    mediana_info() = 0;  // the floor is this run's, not a run before it
    if (passo_info(pitture).ms < 0) {
        state.SkipWithError("Guida > Info showed no Info box");
        return;
    }
    pitture = 0;
    for (auto _ : state) {
        const Tempo t = passo_info(pitture);
        if (t.ms < 0) {
            state.SkipWithError("Guida > Info showed no Info box");
            break;
        }
        state.SetIterationTime(t.ms / 1000);
        tempi.aggiungi(t);
    }
    riporta_tempi(state, tempi);
    state.counters["pitture"] = double(pitture) / std::max<double>(1, double(tempi.size()));
    mediana_info() = mediana(tempi.ms);
}
