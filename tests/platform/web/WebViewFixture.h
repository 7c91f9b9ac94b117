#pragma once

#include "LoopbackHttpServer.h"
#include "RecordingWebViewDelegate.h"

#include "platform/web/WebView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A shown web view with a recording delegate, and a loopback server for its
// pages.
class WebViewFixture : public ::testing::Test
{
protected:
    static constexpr int kPageTimeout = 15000; // the engine's first start is slow on a loaded machine

    void SetUp() override
    {
        view = std::make_unique<platform::WebView>();
        view->setDelegate(&delegate);
        view->resize(400, 600);
        view->show();
    }

    static QByteArray page(const QString& title, const QString& body = {})
    {
        return QStringLiteral("<!doctype html><html><head><title>%1</title></head><body>%2</body></html>")
            .arg(title, body)
            .toUtf8();
    }

    // Waits until the delegate heard `ends` loads end in all.
    bool waitForEnds(int ends)
    {
        return QTest::qWaitFor([&] { return delegate.ends() >= ends; }, kPageTimeout);
    }

    // Loads url and waits for that load to end.
    bool loadAndWait(const QUrl& url)
    {
        const int before = delegate.ends();
        view->loadRequest(url);
        return waitForEnds(before + 1);
    }

    LoopbackHttpServer server;
    RecordingWebViewDelegate delegate;
    std::unique_ptr<platform::WebView> view;
};
