#pragma once

#include <avahi-common/watch.h>

namespace platform {

// Avahi's polling interface served by the Qt event loop of the thread that
// makes it: descriptor watches are socket notifiers and timeouts are timers,
// so Avahi's callbacks run on that thread. Free every Avahi object that uses
// it before it goes.
class AvahiQtPoll
{
public:
    AvahiQtPoll();
    AvahiQtPoll(const AvahiQtPoll&) = delete;
    AvahiQtPoll& operator=(const AvahiQtPoll&) = delete;

    const AvahiPoll* poll() const { return &m_poll; }

private:
    AvahiPoll m_poll;
};

} // namespace platform
