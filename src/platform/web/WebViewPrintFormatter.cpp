/*
 * Relies on QPointer turning null by itself when the view is destroyed, so a late job gets its
 * answer before printOn() returns.
 */
#include "platform/web/WebViewPrintFormatter.h"

#include "platform/web/WebView.h"

namespace platform {

WebViewPrintFormatter::WebViewPrintFormatter(WebView* view)
    : m_view(view)
{
}

WebView* WebViewPrintFormatter::view() const
{
    return m_view;
}

void WebViewPrintFormatter::printOn(QPrinter* printer, std::function<void(bool printed)> done) const
{
    if (m_view)
        m_view->print(printer, std::move(done));
    else
        done(false);
}

} // namespace platform
