#pragma once

#include "platform/app/ApplicationDelegate.h"
#include "platform/app/InstanceChannel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

namespace platform {

// The app's life cycle on the desktop. The one top-level window stands for
// the screen: minimised or hidden is the background, shown again the
// foreground; quitting the event loop is termination. URLs reach the
// delegate once: at launch in the launch options, later through openURL,
// also when a second process hands one over.
class Application : public QObject
{
    Q_OBJECT

public:
    enum class State { NotRunning, Inactive, Active, Background };

    static const QString LaunchOptionsURLKey;

    explicit Application(ApplicationDelegate* delegate, QObject* parent = nullptr);
    ~Application() override;

    // The application object of the process (the latest made and still alive).
    static Application* instance();

    ApplicationDelegate* delegate() const { return m_delegate; }
    State state() const { return m_state; }

    void setWindow(QWidget* window);
    QWidget* window() const { return m_window; }

    // URL schemes the app answers to ("velkin" to start with); URLs of other
    // schemes are dropped, as the desktop would never send them.
    void addUrlScheme(const QString& scheme);

    // Runs didFinishLaunchingWithOptions with the launch URL, if any, in the
    // options; then the app becomes active when its window shows.
    bool launch(const QUrl& launchUrl = {});

    // Hands a URL to the app as the desktop would: the window comes back to
    // the foreground and the delegate's openURL gets it. An empty URL only
    // brings the window back. False when the URL was dropped or not handled.
    bool deliverURL(const QUrl& url);

    // What the window's events do; tests call them directly.
    void enterBackground();
    void enterForeground();
    // The app is quitting: willTerminate, once.
    void terminate();

    // The local-socket name for this data folder (Paths::dataFolder()).
    static QString instanceServerName();
    // Makes this the running instance that later starts hand their URLs to.
    bool listenForHandOvers();
    // For a process about to start: true when a running instance took the URL
    // (or, with an empty URL, was told to come forward), so this one should exit.
    static bool handOverToRunningInstance(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(const QUrl& url) const;
    bool windowShown() const;
    void becomeActive();
    void raiseWindow();

    ApplicationDelegate* m_delegate;
    QPointer<QWidget> m_window;
    State m_state = State::NotRunning;
    QStringList m_urlSchemes{QStringLiteral("velkin")};
    QList<QUrl> m_pendingUrls;
    InstanceChannel* m_channel = nullptr;
};

} // namespace platform
