#pragma once

#include <QPointer>

#include <functional>

class QPrinter;

namespace platform {

class WebView;

// What a print job takes from a web view: its page, laid out anew for the
// printer's paper. A value; it reads the view when printing starts.
class WebViewPrintFormatter
{
public:
    explicit WebViewPrintFormatter(WebView* view);

    WebView* view() const;

    // Prints the view's page onto printer, as WebView::print does; done(false)
    // when the view is gone.
    void printOn(QPrinter* printer, std::function<void(bool printed)> done) const;

private:
    QPointer<WebView> m_view;
};

} // namespace platform
