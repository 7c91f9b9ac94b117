#pragma once

// The main of every benchmark: the application object the measured code
// needs (offscreen when it shows windows), then Google Benchmark.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
