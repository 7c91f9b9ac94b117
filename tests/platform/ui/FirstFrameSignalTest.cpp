/*
 * Drives the signal through a pipe: the number of the write end goes into the environment
 * variable, the signal is installed on a window, and the read end is watched before and after the
 * window is shown. With the variable unset, the window must get no signal object.
 */
#include "platform/ui/FirstFrameSignal.h"
#include "platform/ui/Window.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

// Bytes waiting on the read end, without blocking.
int pendingBytes(int readEnd)
{
    // Room for four bytes lets a surplus show: two bytes sent would count as 2 and fail the test's
    // comparison with 1.
    char buffer[4];
    const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
    return n < 0 ? 0 : int(n);
}

} // namespace

TEST(FirstFrameSignalTest, OneByteAfterTheFirstPaintAndTheDescriptorClosed)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Without this, reading the still empty pipe would block the test for good. Now read() gives
    // -1 at once, which pendingBytes() turns into 0.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    qputenv("VELKIN_FIRST_FRAME_FD", QByteArray::number(fds[1]));

    Window window;
    FirstFrameSignal::installFromEnvironment(&window);
    EXPECT_FALSE(qEnvironmentVariableIsSet("VELKIN_FIRST_FRAME_FD")) << "a child process must not inherit it";
    QCoreApplication::processEvents();
    EXPECT_EQ(pendingBytes(fds[0]), 0) << "nothing before the window is shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int received = 0;
    for (int waited = 0; received == 0 && waited < 5000; waited += 10) {
        QTest::qWait(10);
        received = pendingBytes(fds[0]);
    }
    EXPECT_EQ(received, 1);
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(::read(fds[0], nullptr, 0), 0) << "closed after the first frame: end of file";
    // F_GETFD gives -1 for a number that is no longer an open descriptor.
    EXPECT_EQ(fcntl(fds[1], F_GETFD), -1);
    ::close(fds[0]);
}

TEST(FirstFrameSignalTest, NothingWatchedWithoutTheVariable)
{
    qunsetenv("VELKIN_FIRST_FRAME_FD");
    Window window;
    FirstFrameSignal::installFromEnvironment(&window);
    EXPECT_TRUE(window.findChildren<FirstFrameSignal*>().isEmpty());
}
