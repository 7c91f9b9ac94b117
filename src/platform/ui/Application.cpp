/*
 * Turns window events, incoming URLs and the end of the process into calls on one delegate, guided
 * by a state that says which calls are due. launch() has to come first: before it, URLs are queued
 * and window events ignored. After that, hiding or minimising the window leads to the background
 * and showing it leads back. URLs from another instance arrive through the channel and take the
 * same path as local ones, deliverURL().
 */
#include "platform/ui/Application.h"

#include "platform/app/Paths.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

const QString Application::LaunchOptionsURLKey = QStringLiteral("UIApplicationLaunchOptionsURLKey");

namespace {
Application* g_instance = nullptr;
}

Application::Application(ApplicationDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
{
    g_instance = this;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::terminate);
}

Application::~Application()
{
    // A newer instance may have taken the place, and must keep it when an older one goes.
    if (g_instance == this)
        g_instance = nullptr;
}

Application* Application::instance()
{
    return g_instance;
}

void Application::setWindow(QWidget* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void Application::addUrlScheme(const QString& scheme)
{
    if (!m_urlSchemes.contains(scheme, Qt::CaseInsensitive))
        m_urlSchemes.append(scheme);
}

bool Application::launch(const QUrl& launchUrl)
{
    QVariantMap options;
    if (!launchUrl.isEmpty()) {
        if (accepts(launchUrl))
            options.insert(LaunchOptionsURLKey, launchUrl);
        else
            qWarning("Launch URL of an unknown scheme dropped: %s", qPrintable(launchUrl.scheme()));
    }
    // The state is still NotRunning here, so a window the delegate shows causes no further calls,
    // and a URL arriving meanwhile is queued. The lines below catch up on both.
    const bool launched = m_delegate->didFinishLaunchingWithOptions(options);
    m_state = State::Inactive;
    if (windowShown())
        becomeActive();
    // Taken out first, so the loop runs over a list of its own whatever the delegate's calls do to
    // the member.
    const QList<QUrl> pending = std::exchange(m_pendingUrls, {});
    for (const QUrl& url : pending)
        deliverURL(url);
    return launched;
}

bool Application::deliverURL(const QUrl& url)
{
    // An empty URL passes: it counts as handled and only brings the window forward.
    if (!url.isEmpty() && !accepts(url)) {
        qWarning("URL of an unknown scheme dropped: %s", qPrintable(url.scheme()));
        return false;
    }
    if (m_state == State::NotRunning) {
        m_pendingUrls.append(url);
        // Means accepted for later, as the delegate has not seen the URL yet.
        return true;
    }
    if (m_state == State::Background) {
        m_state = State::Inactive;
        m_delegate->willEnterForeground();
    }
    const bool handled = url.isEmpty() || m_delegate->openURL(url);
    raiseWindow();
    // Showing a hidden window may already have made the state Active through eventFilter(). This
    // covers a window that was visible all along.
    if (m_state == State::Inactive && windowShown())
        becomeActive();
    return handled;
}

void Application::enterBackground()
{
    // From Active both steps run, in this order; from Background neither does, so hiding a
    // minimised window reports nothing twice. The state changes before each call, so the
    // delegate's code already meets the new one.
    if (m_state == State::Active) {
        m_state = State::Inactive;
        m_delegate->willResignActive();
    }
    if (m_state == State::Inactive) {
        m_state = State::Background;
        m_delegate->didEnterBackground();
    }
}

void Application::enterForeground()
{
    if (m_state == State::Background) {
        m_state = State::Inactive;
        m_delegate->willEnterForeground();
    }
    if (m_state == State::Inactive)
        becomeActive();
}

void Application::terminate()
{
    if (m_state == State::NotRunning)
        return;
    // Set before the call, so a second terminate() returns early and window events during the
    // shutdown are ignored.
    m_state = State::NotRunning;
    m_delegate->willTerminate();
}

QString Application::instanceServerName()
{
    // Listener and sender both derive the name from the data folder, so instances that share the
    // folder get the same name.
    return InstanceChannel::serverNameFor(Paths::dataFolder());
}

bool Application::listenForHandOvers()
{
    // The channel is kept when listening fails, so a later call tries again without connecting the
    // signal twice.
    if (!m_channel) {
        m_channel = new InstanceChannel(instanceServerName(), this);
        connect(m_channel, &InstanceChannel::received, this, &Application::deliverURL);
    }
    return m_channel->isListening() || m_channel->listen();
}

bool Application::handOverToRunningInstance(const QUrl& url)
{
    return InstanceChannel::send(instanceServerName(), url);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && m_state != State::NotRunning) {
        switch (event->type()) {
        case QEvent::Hide:
            enterBackground();
            break;
        case QEvent::Show:
            // A window can be shown minimised, which does not count as coming to the foreground.
            if (!m_window->isMinimized())
                enterForeground();
            break;
        case QEvent::WindowStateChange:
            if (m_window->isMinimized())
                enterBackground();
            else if (m_window->isVisible())
                enterForeground();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool Application::accepts(const QUrl& url) const
{
    return url.isValid() && m_urlSchemes.contains(url.scheme(), Qt::CaseInsensitive);
}

bool Application::windowShown() const
{
    // With no window set this is true, so launch() goes straight on to Active.
    return !m_window || (m_window->isVisible() && !m_window->isMinimized());
}

void Application::becomeActive()
{
    m_state = State::Active;
    m_delegate->didBecomeActive();
}

void Application::raiseWindow()
{
    if (!m_window)
        return;
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace platform
