// Ending a session never waits for its thread: work that cannot be cut
// short, as a name lookup, finishes on its own and its answer goes nowhere.
#include "RecordServiceAccess.h"

#include "platform/cloud/RecordServiceSession.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using platform::RecordServiceConnection;
using platform::RecordServiceSession;

TEST(RecordServiceSession, EndingItLeavesTheWorkUnderWayToFinishAndDropsItsAnswer)
{
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    std::atomic<bool> finished = false;
    bool answered = false;
    auto session = std::make_unique<RecordServiceSession>(5);
    session->post<int>(
        [&](RecordServiceConnection&) {
            started = true;
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            finished = true;
            return 1;
        },
        [&](int) { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));

    // Were ending to wait for the work, this would let it go after a while.
    std::thread fallback([&] {
        for (int i = 0; i < 3000 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released = true;
    });
    session.reset();
    EXPECT_FALSE(finished) << "ending the session waited for the work";
    released = true;
    fallback.join();

    ASSERT_TRUE(waitUntil([&] { return finished.load(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
