// How long a web view takes to show its first page. The first view of a
// process starts the web engine (its helper processes and compositor); later
// views only make a page. The browser opens on first use, so the first
// figure is what its first opening costs.
#include "WebBench.h"

#include <QElapsedTimer>

namespace {

// Makes a view, shows it and loads a small page; counts how long the view
// took to make and the whole until the page finished.
void showOnePage(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        FinishWaiter waiter;
        platform::WebView view;
        view.setDelegate(&waiter);
        view.resize(320, 480);
        view.show();
        const double made = clock.nsecsElapsed() / 1e9;
        view.loadRequest(QUrl("data:text/html,<title>t</title><p>A small page.</p>"));
        waiter.wait();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["made_ms"] = made * 1000;
    }
}

void BM_FirstWebView(benchmark::State& state)
{
    showOnePage(state);
}
// Once per process: it must run first.
BENCHMARK(BM_FirstWebView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NextWebView(benchmark::State& state)
{
    showOnePage(state);
}
BENCHMARK(BM_NextWebView)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWebBenchmarks(argc, argv);
}
