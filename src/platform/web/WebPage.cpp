#include "platform/web/WebPage.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace platform {

WebPage::WebPage(QWebEngineProfile* profile, NavigationQuestion question, QObject* parent)
    : QWebEnginePage(profile ? profile : QWebEngineProfile::defaultProfile(), parent)
    , m_question(std::move(question))
{
    // A failed load leaves the page as it was and is told to the delegate;
    // the engine shows no error page of its own.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Addresses of other programs (mailto:, custom schemes) fail as
    // unsupported instead of starting those programs.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A script opens a window only on the person's click, never by itself.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    return m_question && m_question(url, type, isMainFrame);
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&)
{
}

} // namespace platform
