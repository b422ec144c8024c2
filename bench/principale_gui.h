#pragma once
// The main of a benchmark that draws or prints: a GUI application on the offscreen platform
// around Google Benchmark's run.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

inline int esegui_benchmark_gui(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
