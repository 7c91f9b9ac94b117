#pragma once

// What the web view benchmarks share: waiting for a load's end, and a main
// that sets the web engine up before the application starts.
#include "BenchmarkMain.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"
#include "platform/websetup/WebEngineSetup.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

// Waits until the view it is the delegate of ends its load, a minute at most.
class FinishWaiter : public platform::WebViewDelegate
{
public:
    void webViewDidFinishLoad(platform::WebView*) override { m_loop.quit(); }
    void webView_didFailLoadWithError(platform::WebView*, const platform::URLError&) override { m_loop.quit(); }
    void wait()
    {
        QTimer::singleShot(60000, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }

private:
    QEventLoop m_loop;
};

inline int runWebBenchmarks(int argc, char** argv)
{
    platform::prepareWebEngine();
    return runBenchmarks<QApplication>(argc, argv);
}
