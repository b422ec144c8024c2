#pragma once
// A step of a main-program window timed as the user sees it: from the input event (a click
// delivered through the window system's queue to the window, as the screen shows the control)
// until the program is idle again, its last paint done; a run of steps reports its median
// ("mediana_ms") and its slowest ("massimo_ms").
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Everything the step left to do done: posted events, the window system's, timers due, paints;
// idle once two rounds in a row find nothing.
inline void fino_a_quiete() {
    QAbstractEventDispatcher* d = QThread::currentThread()->eventDispatcher();
    for (int vuoti = 0; vuoti < 2;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vuoti = d->processEvents(QEventLoop::AllEvents) ? 0 : vuoti + 1;
    }
}

// A left click where the screen shows `controllo`, through its top-level window; false when the
// screen shows something else there (the control is covered or hidden).
inline bool clic(QWidget* controllo) {
    QWidget* finestra = controllo->window();
    const QPoint globale = controllo->mapToGlobal(controllo->rect().center());
    if (QApplication::widgetAt(globale) != controllo || !finestra->windowHandle()) return false;
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, finestra->mapFromGlobal(globale));
    return true;
}

// One step: the click, then idle; its time in milliseconds, or a negative time when the click
// found no control.
inline double passo(QWidget* controllo) {
    QElapsedTimer t;
    t.start();
    if (!clic(controllo)) return -1;
    fino_a_quiete();
    return double(t.nsecsElapsed()) / 1e6;
}

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The median and the slowest of the steps of a run.
inline void riporta_tempi(benchmark::State& state, const std::vector<double>& tempi) {
    state.counters["mediana_ms"] = mediana(tempi);
    state.counters["massimo_ms"] = tempi.empty() ? 0.0 : *std::max_element(tempi.begin(), tempi.end());
}
