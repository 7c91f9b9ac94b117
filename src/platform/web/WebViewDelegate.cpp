/*
 * Gives a delegate that overrides only some calls its defaults: loads may start, and news of their
 * start, finish or failure is ignored.
 */
#include "platform/web/WebViewDelegate.h"

namespace platform {

bool WebViewDelegate::webView_shouldStartLoadWithRequest_navigationType(WebView*, const QUrl&,
                                                                        WebViewNavigationType)
{
    return true;
}

void WebViewDelegate::webViewDidStartLoad(WebView*)
{
}

void WebViewDelegate::webViewDidFinishLoad(WebView*)
{
}

void WebViewDelegate::webView_didFailLoadWithError(WebView*, const URLError&)
{
}

} // namespace platform
