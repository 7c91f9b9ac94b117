#pragma once

#include <QWebEnginePage>

#include <functional>

namespace platform {

// The engine's page behind a web view: every navigation the engine asks
// about goes to the view's question first.
class WebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using NavigationQuestion = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

    WebPage(QWebEngineProfile* profile, NavigationQuestion question, QObject* parent = nullptr);

    // From now on every navigation is refused: the view that answered is gone.
    void forgetNavigationQuestion() { m_question = nullptr; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // Dropped: a message may quote a script the app ran, and with it the
    // values the script carried.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    NavigationQuestion m_question;
};

} // namespace platform
