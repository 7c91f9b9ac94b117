// Avahi's polling interface on the Qt event loop: watches and timeouts fire
// there, and may be changed or freed from their own callbacks.
#include "Serving.h"

#include "platform/http/AvahiQtPoll.h"

#include <QElapsedTimer>

#include <avahi-common/timeval.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected pair of sockets: a byte written to fds[1] makes fds[0], the watched end, readable
// until drain() takes it.
struct Pipe
{
    Pipe() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0); }
    ~Pipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void poke() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void drain() const
    {
        char c;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
    }
    int fds[2] = { -1, -1 };
};

struct WatchRecord
{
    const AvahiPoll* poll = nullptr;
    const Pipe* pipe = nullptr;
    int calls = 0;
    AvahiWatchEvent reported = AvahiWatchEvent(0);
    bool freeInCallback = false;
};

// Checks that the event passed in is also what the watch reports when asked. The byte is drained
// before the watch may be freed; left unread, it would keep the socket readable and the call count
// would run past what the tests expect.
void onWatch(AvahiWatch* watch, int, AvahiWatchEvent event, void* userdata)
{
    auto* record = static_cast<WatchRecord*>(userdata);
    ++record->calls;
    record->reported = record->poll->watch_get_events(watch);
    EXPECT_EQ(event, record->reported);
    record->pipe->drain();
    if (record->freeInCallback)
        record->poll->watch_free(watch);
}

struct TimeoutRecord
{
    const AvahiPoll* poll = nullptr;
    int calls = 0;
    int rearmTimes = 0;
};

void onTimeout(AvahiTimeout* timeout, void* userdata)
{
    auto* record = static_cast<TimeoutRecord*>(userdata);
    ++record->calls;
    // Counts down once a call: starting from 2, the first and second calls rearm and the third
    // does not, which makes 3 calls in all.
    if (record->rearmTimes-- > 0) {
        struct timeval soon;
        record->poll->timeout_update(timeout, avahi_elapse_time(&soon, 5, 0));
    }
}

} // namespace

TEST(AvahiQtPollTest, WatchesReportInputAndStopWhenUpdatedOrFreed)
{
    platform::AvahiQtPoll qtPoll;
    const AvahiPoll* poll = qtPoll.poll();
    Pipe pipe;
    WatchRecord record { poll, &pipe };
    AvahiWatch* watch = poll->watch_new(poll, pipe.fds[0], AVAHI_WATCH_IN, &onWatch, &record);

    pipe.poke();
    EXPECT_TRUE(serveUntil([&] { return record.calls == 1; }, 2000));
    EXPECT_EQ(record.reported, AVAHI_WATCH_IN);

    // With no events asked for, pending input is not reported.
    poll->watch_update(watch, AvahiWatchEvent(0));
    pipe.poke();
    // The condition is never met, so this serves the loop for the full 50 ms, giving an unwanted
    // call time to show.
    serveUntil([] { return false; }, 50);
    EXPECT_EQ(record.calls, 1);

    // Freed from its own callback: one call, then nothing.
    poll->watch_update(watch, AVAHI_WATCH_IN);
    // Set before the loop turns again. The byte poked while no events were asked for is still
    // unread, so it sets off the second call without another poke.
    record.freeInCallback = true;
    EXPECT_TRUE(serveUntil([&] { return record.calls == 2; }, 2000));
    pipe.poke();
    serveUntil([] { return false; }, 50);
    EXPECT_EQ(record.calls, 2);
}

TEST(AvahiQtPollTest, TimeoutsFireAtTheirTimeAndCanBeRearmedOrDisabled)
{
    platform::AvahiQtPoll qtPoll;
    const AvahiPoll* poll = qtPoll.poll();

    TimeoutRecord rearmed { poll, 0, 2 };
    struct timeval when;
    QElapsedTimer clock;
    clock.start();
    AvahiTimeout* first = poll->timeout_new(poll, avahi_elapse_time(&when, 30, 0), &onTimeout, &rearmed);
    EXPECT_TRUE(serveUntil([&] { return rearmed.calls == 3; }, 2000));
    // The first call may not come before its 30 ms; the two rearmings of 5 ms only add to that.
    EXPECT_GE(clock.elapsed(), 30);

    TimeoutRecord disabled { poll };
    AvahiTimeout* second = poll->timeout_new(poll, avahi_elapse_time(&when, 10, 0), &onTimeout, &disabled);
    // A null time disables the timeout. The loop has not turned since it was made, so it cannot
    // have fired yet.
    poll->timeout_update(second, nullptr);
    TimeoutRecord never { poll };
    AvahiTimeout* third = poll->timeout_new(poll, nullptr, &onTimeout, &never);
    // Serves well past the 10 ms the disabled timeout was first given.
    serveUntil([] { return false; }, 60);
    EXPECT_EQ(disabled.calls, 0);
    EXPECT_EQ(never.calls, 0);
    EXPECT_EQ(rearmed.calls, 3);

    // A timeout that has fired, was disabled or never had a time still exists until it is freed,
    // here before the poll object goes.
    poll->timeout_free(first);
    poll->timeout_free(second);
    poll->timeout_free(third);
}
