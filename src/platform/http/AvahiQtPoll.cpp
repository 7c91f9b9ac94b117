#include "platform/http/AvahiQtPoll.h"

#include <QSocketNotifier>
#include <QTimer>

#include <avahi-common/timeval.h>

#include <memory>

// Avahi declares these opaque; their shape is the poll's own.
struct AvahiWatch
{
    int fd;
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    AvahiWatchCallback callback;
    void* userdata;
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
};

struct AvahiTimeout
{
    AvahiTimeoutCallback callback;
    void* userdata;
    std::unique_ptr<QTimer> timer;
};

namespace platform {

namespace {

// Notifiers and timers may be freed from their own callbacks: let the event
// loop delete them once the callback has returned.
template<class T>
void dispose(std::unique_ptr<T>& object)
{
    if (!object)
        return;
    object->disconnect();
    object.release()->deleteLater();
}

void notify(AvahiWatch* watch, AvahiWatchEvent event)
{
    watch->happened = event;
    // The callback may free the watch; touch nothing of it afterwards.
    watch->callback(watch, watch->fd, event, watch->userdata);
}

// Turns the notifier for one kind of event on or off, making it on first use.
void follow(AvahiWatch* watch, std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type,
            AvahiWatchEvent event, bool wanted)
{
    if (wanted && !notifier) {
        notifier = std::make_unique<QSocketNotifier>(watch->fd, type);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                         [watch, event] { notify(watch, event); });
    }
    if (notifier)
        notifier->setEnabled(wanted);
}

void watchUpdate(AvahiWatch* watch, AvahiWatchEvent events)
{
    follow(watch, watch->read, QSocketNotifier::Read, AVAHI_WATCH_IN, events & AVAHI_WATCH_IN);
    follow(watch, watch->write, QSocketNotifier::Write, AVAHI_WATCH_OUT, events & AVAHI_WATCH_OUT);
}

AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata)
{
    auto* watch = new AvahiWatch { fd, AvahiWatchEvent(0), callback, userdata, nullptr, nullptr };
    watchUpdate(watch, events);
    return watch;
}

AvahiWatchEvent watchGetEvents(AvahiWatch* watch)
{
    return watch->happened;
}

void watchFree(AvahiWatch* watch)
{
    dispose(watch->read);
    dispose(watch->write);
    delete watch;
}

void timeoutUpdate(AvahiTimeout* timeout, const struct timeval* when)
{
    if (!when) {
        timeout->timer->stop();
        return;
    }
    const AvahiUsec left = -avahi_age(when);
    timeout->timer->start(left > 0 ? int((left + 999) / 1000) : 0);
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const struct timeval* when, AvahiTimeoutCallback callback, void* userdata)
{
    auto* timeout = new AvahiTimeout { callback, userdata, std::make_unique<QTimer>() };
    timeout->timer->setSingleShot(true);
    QObject::connect(timeout->timer.get(), &QTimer::timeout, timeout->timer.get(),
                     [timeout] { timeout->callback(timeout, timeout->userdata); });
    timeoutUpdate(timeout, when);
    return timeout;
}

void timeoutFree(AvahiTimeout* timeout)
{
    timeout->timer->stop();
    dispose(timeout->timer);
    delete timeout;
}

} // namespace

AvahiQtPoll::AvahiQtPoll()
    : m_poll { this, &watchNew, &watchUpdate, &watchGetEvents, &watchFree,
               &timeoutNew, &timeoutUpdate, &timeoutFree }
{
}

} // namespace platform
