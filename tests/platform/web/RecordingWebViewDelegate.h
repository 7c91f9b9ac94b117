#pragma once

#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QUrl>

#include <algorithm>
#include <functional>
#include <vector>

// Notes what a web view asks and tells, in order; refuses the loads that
// refuse() picks and runs onFinish() in each finished load.
class RecordingWebViewDelegate : public platform::WebViewDelegate
{
public:
    struct Call
    {
        enum Kind { ShouldStart, Started, Finished, Failed };
        Kind kind;
        QUrl url;                                 // asked about, or the failing address
        platform::WebViewNavigationType type = platform::WebViewNavigationType::Other;
        int code = 0;                             // of a failure
        bool loadingAtCall = false;               // the view's isLoading() as it was told
    };

    bool webView_shouldStartLoadWithRequest_navigationType(platform::WebView* webView, const QUrl& request,
                                                           platform::WebViewNavigationType type) override
    {
        calls.push_back({Call::ShouldStart, request, type, 0, webView->isLoading()});
        return !refuse || !refuse(request);
    }
    void webViewDidStartLoad(platform::WebView* webView) override
    {
        calls.push_back({Call::Started, {}, {}, 0, webView->isLoading()});
    }
    void webViewDidFinishLoad(platform::WebView* webView) override
    {
        calls.push_back({Call::Finished, {}, {}, 0, webView->isLoading()});
        if (onFinish)
            onFinish(webView);
    }
    void webView_didFailLoadWithError(platform::WebView* webView, const platform::URLError& error) override
    {
        calls.push_back({Call::Failed, error.failingURL, {}, error.code, webView->isLoading()});
        lastError = error;
    }

    // The kinds of the calls after the first `from`, for comparing sequences.
    std::vector<Call::Kind> kinds(size_t from = 0) const
    {
        std::vector<Call::Kind> result;
        for (size_t i = from; i < calls.size(); ++i)
            result.push_back(calls[i].kind);
        return result;
    }
    int count(Call::Kind kind) const
    {
        return int(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
    }
    // Loads ended, one way or the other.
    int ends() const { return count(Call::Finished) + count(Call::Failed); }

    std::vector<Call> calls;
    platform::URLError lastError;
    std::function<bool(const QUrl&)> refuse;
    std::function<void(platform::WebView*)> onFinish;
};
