#pragma once

// The main of every benchmark: the heap set up as the app sets it up, the
// application object the measured code needs (offscreen when it shows
// windows), then Google Benchmark.

#include "platform/app/HeapPages.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    platform::HeapPages::preferHugePages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
