#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/web/LoadTracker.h"
#include "platform/web/ScriptWorld.h"
#include "platform/web/WebViewDelegate.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

class QPrinter;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace platform {

class WebPage;
class WebViewPrintFormatter;

// A web page in a view: loads, history, the page's scripts and its delegate.
// The web engine starts with the first web view made in the process, not
// before. Loads of the main frame are told to the delegate in order, one
// start and then one finish or failure each; the view shows no context menu
// of its own. It is its page's only window: a link or a script of the page
// that asks for a new window loads the address in this view instead, asking
// the delegate as for a clicked link; a script opens one only on a click.
class WebView : public QWidget
{
    Q_OBJECT

public:
    // profile: where cookies and caches live; none for the engine's default,
    // which keeps them in memory only.
    explicit WebView(QWidget* parent = nullptr, QWebEngineProfile* profile = nullptr);
    ~WebView() override;

    WebViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }

    // Asks the delegate (navigation type Other), then loads url. An empty or
    // invalid address fails with URLError::BadURL, one whose scheme the
    // engine cannot load with URLError::UnsupportedURL; neither starts.
    void loadRequest(const QUrl& url);
    void goBack();
    void goForward();
    void reload();
    void stopLoading();

    bool isLoading() const { return m_loads.isLoading(); }
    bool canGoBack() const;
    bool canGoForward() const;
    // The address of the page shown, or of the one loading.
    QUrl url() const;
    QString title() const;

    // Runs script in the page and gives its value as text (a string as it
    // is, a number or a truth value written out, anything else empty; a
    // script that fails gives empty). The page runs it while this call
    // waits, in an event loop that takes no user input and holds back the
    // delegate's calls until it returns; a page that does not answer within
    // scriptTimeout() milliseconds gives empty. Safe from any call on the
    // main thread (a delegate call, a queued call, a timer), except the
    // delegate's question before a load.
    QString stringByEvaluatingJavaScriptFromString(const QString& script, ScriptWorld world = ScriptWorld::Page);
    // The same without waiting: done gets the text once the page answered.
    void evaluateJavaScript(const QString& script, ScriptWorld world, std::function<void(const QString&)> done);

    int scriptTimeout() const { return m_scriptTimeout; }
    void setScriptTimeout(int milliseconds) { m_scriptTimeout = milliseconds; }

    WebViewPrintFormatter viewPrintFormatter();
    // Prints the page onto printer (a device, or a PDF file when its output
    // format says so) with its paper, margins and page ranges; done(false)
    // when it could not, or while another job of this view runs. printer
    // must live until done runs; a view closed meanwhile keeps its page out
    // of sight until the job is done.
    void print(QPrinter* printer, std::function<void(bool printed)> done);

    // The engine's own view; its focus proxy is the widget that takes the
    // page's mouse and touch input (the engine makes a new one when the page
    // moves to another process).
    QWebEngineView* engineView() const { return m_engineView; }

private:
    void load(const QUrl& url, WebViewNavigationType type);
    void openRequestedWindow(const QUrl& url);
    bool shouldStart(const QUrl& url, WebViewNavigationType type);
    bool navigationAsked(const QUrl& url, int engineType, bool isMainFrame);
    void engineStarted(const QUrl& url);
    void engineEnded(const QWebEngineLoadingInfo& info);
    bool engineLoads(const QUrl& url) const;
    void tell(const std::vector<LoadTracker::Event>& events);
    void tellFailure(int code, const QUrl& url);
    void scheduleDelivery();
    void deliver();
    void releaseEngine();

    DelegatePointer<WebViewDelegate> m_delegate;
    QWebEngineView* m_engineView = nullptr;
    WebPage* m_page = nullptr;
    LoadTracker m_loads;
    QUrl m_queuedLoad;                        // asked while the engine still loaded another
    QUrl m_refused;                           // a main-frame load the delegate stopped
    std::deque<LoadTracker::Event> m_pending; // told to the delegate on a later turn
    bool m_deliveryScheduled = false;
    int m_waitingEvaluations = 0;
    int m_scriptTimeout = 5000;
    bool m_printing = false;
};

} // namespace platform
