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

void watchUpdate(AvahiWatch* watch, AvahiWatchEvent events)
{
    if (events & AVAHI_WATCH_IN) {
        if (!watch->read) {
            watch->read = std::make_unique<QSocketNotifier>(watch->fd, QSocketNotifier::Read);
            QObject::connect(watch->read.get(), &QSocketNotifier::activated, watch->read.get(),
                             [watch] { notify(watch, AVAHI_WATCH_IN); });
        }
        watch->read->setEnabled(true);
    } else if (watch->read) {
        watch->read->setEnabled(false);
    }
    if (events & AVAHI_WATCH_OUT) {
        if (!watch->write) {
            watch->write = std::make_unique<QSocketNotifier>(watch->fd, QSocketNotifier::Write);
            QObject::connect(watch->write.get(), &QSocketNotifier::activated, watch->write.get(),
                             [watch] { notify(watch, AVAHI_WATCH_OUT); });
        }
        watch->write->setEnabled(true);
    } else if (watch->write) {
        watch->write->setEnabled(false);
    }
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
