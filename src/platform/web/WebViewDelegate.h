#pragma once

#include "platform/web/URLError.h"
#include "platform/web/WebViewNavigationType.h"

#include <QUrl>

namespace platform {

class WebView;

// What a web view asks and tells about the loads of its page. Every load
// that starts ends in one finish or one failure. The question is asked while
// the engine waits for the answer: answer it without evaluating scripts. The
// other calls come on a later turn of the event loop and may do anything,
// evaluating scripts included.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;

    // Asked before the page or one of its frames loads request; false stops
    // the load before it starts, and nothing more is heard of it.
    virtual bool webView_shouldStartLoadWithRequest_navigationType(WebView* webView, const QUrl& request,
                                                                   WebViewNavigationType navigationType);
    virtual void webViewDidStartLoad(WebView* webView);
    virtual void webViewDidFinishLoad(WebView* webView);
    // A load ended without showing its page, or was cancelled (a stop, or a
    // newer load took its place: URLError::Cancelled).
    virtual void webView_didFailLoadWithError(WebView* webView, const URLError& error);
};

} // namespace platform
