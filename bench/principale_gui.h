#pragma once
// The main of a benchmark that draws or prints: a GUI application (QApplication where windows are
// made) on the offscreen platform around Google Benchmark's run.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

template <class Applicazione = QGuiApplication> int esegui_benchmark_gui(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
