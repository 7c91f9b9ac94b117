#include "platform/web/WebView.h"

#include "platform/web/WebPage.h"
#include "platform/web/WebViewPrintFormatter.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <utility>

namespace platform {

namespace {

WebViewNavigationType navigationType(QWebEnginePage::NavigationType type)
{
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return WebViewNavigationType::LinkClicked;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return WebViewNavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return WebViewNavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return WebViewNavigationType::Reload;
    default:
        return WebViewNavigationType::Other;
    }
}

} // namespace

WebView::WebView(QWidget* parent, QWebEngineProfile* profile)
    : QWidget(parent)
    , m_engineView(new QWebEngineView(this))
{
    m_page = new WebPage(
        profile,
        [this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return navigationAsked(url, type, isMainFrame);
        },
        m_engineView);
    m_engineView->setPage(m_page);
    m_engineView->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_engineView);

    // The view is the page's only window: a link or a script that asks for
    // another loads its address here.
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { openRequestedWindow(request.requestedUrl()); });
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            engineStarted(info.url());
        else
            engineEnded(info);
    });
}

WebView::~WebView()
{
    // The engine goes while this view's members still exist; from here on
    // nothing it says is heard.
    releaseEngine();
}

void WebView::loadRequest(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid()) {
        tellFailure(URLError::BadURL, url);
        return;
    }
    load(url, WebViewNavigationType::Other);
}

void WebView::openRequestedWindow(const QUrl& url)
{
    // A window opened without an address is one a script writes into
    // itself: there is nothing to load here.
    if (!url.isEmpty() && url.isValid())
        load(url, WebViewNavigationType::LinkClicked);
}

void WebView::load(const QUrl& url, WebViewNavigationType type)
{
    if (!shouldStart(url, type))
        return;
    if (!engineLoads(url)) {
        tellFailure(URLError::UnsupportedURL, url);
        return;
    }
    tell(m_loads.begin(url));
    // The engine folds a load asked while one still runs into the running
    // one and tells only that one's end: the running one is stopped first
    // and the new one goes once the engine has told its end.
    if (m_page->isLoading()) {
        m_queuedLoad = url;
        m_page->triggerAction(QWebEnginePage::Stop);
        return;
    }
    m_page->load(url);
}

// Straight to the neighbouring entry: the engine's own Back passes over a
// page that went on without a click (a login a script sent), and with no
// other page before it does nothing while canGoBack() still says yes.
void WebView::goBack()
{
    if (canGoBack())
        m_page->history()->goToItem(m_page->history()->backItem());
}

void WebView::goForward()
{
    if (canGoForward())
        m_page->history()->goToItem(m_page->history()->forwardItem());
}

void WebView::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebView::stopLoading()
{
    if (!isLoading())
        return;
    tell(m_loads.stop());
    m_queuedLoad.clear();
    m_page->triggerAction(QWebEnginePage::Stop);
}

bool WebView::canGoBack() const
{
    return m_page->history()->canGoBack();
}

bool WebView::canGoForward() const
{
    return m_page->history()->canGoForward();
}

QUrl WebView::url() const
{
    return m_page->url();
}

QString WebView::title() const
{
    return m_page->title();
}

WebViewPrintFormatter WebView::viewPrintFormatter()
{
    return WebViewPrintFormatter(this);
}

bool WebView::shouldStart(const QUrl& url, WebViewNavigationType type)
{
    WebViewDelegate* delegate = m_delegate.get();
    return !delegate || delegate->webView_shouldStartLoadWithRequest_navigationType(this, url, type);
}

bool WebView::navigationAsked(const QUrl& url, int engineType, bool isMainFrame)
{
    const auto type = static_cast<QWebEnginePage::NavigationType>(engineType);
    if (!isMainFrame)
        return shouldStart(url, navigationType(type));
    // Only loadRequest loads typed addresses, and it asked already.
    if (type == QWebEnginePage::NavigationTypeTyped)
        return true;
    if (!shouldStart(url, navigationType(type))) {
        m_refused = url;
        return false;
    }
    tell(type == QWebEnginePage::NavigationTypeRedirect ? m_loads.redirect(url) : m_loads.begin(url));
    return true;
}

void WebView::engineStarted(const QUrl& url)
{
    if (!m_queuedLoad.isEmpty())
        return;
    if (url == m_refused || m_loads.claimEngineStart(url))
        return;
    // A load the engine did not ask about (about:blank, another program's
    // address): asked now, and stopped when refused.
    if (!shouldStart(url, WebViewNavigationType::Other)) {
        m_refused = url;
        m_page->triggerAction(QWebEnginePage::Stop);
        return;
    }
    tell(m_loads.begin(url));
}

void WebView::engineEnded(const QWebEngineLoadingInfo& info)
{
    // The end of the load a queued one waited for: told as cancelled already.
    if (!m_queuedLoad.isEmpty()) {
        m_page->load(std::exchange(m_queuedLoad, QUrl()));
        return;
    }
    std::optional<URLError> error;
    if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
        error = URLError::withCode(URLError::Cancelled, info.url());
    // An HTTP error status still shows the server's page: a finished load.
    else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus
             && info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
        error = URLError::fromEngineError(info.errorCode(), info.errorString(), info.url());
    if (error && error->code == URLError::Cancelled && !engineLoads(info.url()))
        error = URLError::withCode(URLError::UnsupportedURL, info.url());

    if (!m_refused.isEmpty() && info.url() == m_refused) {
        m_refused.clear();
        if (error)
            return;
        // Refused too late to stop (about:blank shows at once): its page is
        // shown, so it is told as any load.
        tell(m_loads.begin(info.url()));
    }
    tell(m_loads.engineEnded(info.url(), error));
}

bool WebView::engineLoads(const QUrl& url) const
{
    static const QStringList builtIn = {"http", "https", "file", "data", "about", "blob", "qrc"};
    const QString scheme = url.scheme().toLower();
    return builtIn.contains(scheme) || m_page->profile()->urlSchemeHandler(scheme.toLatin1());
}

void WebView::tell(const std::vector<LoadTracker::Event>& events)
{
    m_pending.insert(m_pending.end(), events.begin(), events.end());
    if (!m_pending.empty())
        scheduleDelivery();
}

void WebView::tellFailure(int code, const QUrl& url)
{
    tell({{LoadTracker::Event::Kind::Failed, URLError::withCode(code, url)}});
}

void WebView::scheduleDelivery()
{
    if (m_deliveryScheduled)
        return;
    m_deliveryScheduled = true;
    QTimer::singleShot(0, this, &WebView::deliver);
}

void WebView::deliver()
{
    m_deliveryScheduled = false;
    QPointer<WebView> self(this);
    // Held back while a script evaluation waits; it delivers when it returns.
    while (self && m_waitingEvaluations == 0 && !m_pending.empty()) {
        const LoadTracker::Event event = m_pending.front();
        m_pending.pop_front();
        WebViewDelegate* delegate = m_delegate.get();
        if (!delegate)
            continue;
        switch (event.kind) {
        case LoadTracker::Event::Kind::Started:
            delegate->webViewDidStartLoad(this);
            break;
        case LoadTracker::Event::Kind::Finished:
            delegate->webViewDidFinishLoad(this);
            break;
        case LoadTracker::Event::Kind::Failed:
            delegate->webView_didFailLoadWithError(this, event.error);
            break;
        }
    }
}

} // namespace platform
