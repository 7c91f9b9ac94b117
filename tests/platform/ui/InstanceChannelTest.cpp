/*
 * Tests how a second start passes its URL, or just the wish to come forward, to the Application
 * already listening for the same data folder. The running instance lives on the test's thread and
 * the second start on another, so the test has to keep its event loop turning until the hand-over
 * is through. Listening comes before any hand-over that should succeed. The data folder in force
 * at the time of a call decides which instance is meant.
 */
#include "platform/ui/Application.h"
#include "platform/app/InstanceChannel.h"
#include "platform/app/Paths.h"

#include "RecordingDelegate.h"
#include "TempDocuments.h"

#include <QFile>
#include <QLocalSocket>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

#include <future>

using platform::Application;
using platform::InstanceChannel;
using platform::Paths;

namespace {

// A second process's start, run on a thread of its own so this thread can
// serve the running instance meanwhile.
bool handOverFromAnotherStart(const QUrl& url)
{
    // The lambda copies the URL, so the thread shares nothing with the caller's reference.
    auto result = std::async(std::launch::async, [url] { return Application::handOverToRunningInstance(url); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                10000));
    // After a timeout this still blocks until the thread ends, with no events served meanwhile.
    return result.get();
}

class InstanceChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Paths::setDataFolder(folder.file("device-a"));
        window.show();
        running.setWindow(&window);
        running.launch();
        // Drops what the launch recorded, so that each test compares only the calls it caused
        // itself.
        delegate.take();
    }
    // The folder is set through a static call and would otherwise outlast the fixture.
    void TearDown() override { Paths::setDataFolder({}); }

    TempDocuments folder;
    // Declared before the Application that takes its address, so it is built earlier and destroyed
    // later.
    RecordingDelegate delegate;
    Application running{&delegate};
    QWidget window;
};

TEST_F(InstanceChannelTest, SecondStartHandsItsUrlToTheRunningInstance)
{
    ASSERT_TRUE(running.listenForHandOvers());
    window.showMinimized();
    delegate.take();

    const QUrl url("velkin://localhost/importDatabase?UEsDBBQAAAAIA-_x");
    EXPECT_TRUE(handOverFromAnotherStart(url));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate.openedUrls.isEmpty(); }, 5000));
    EXPECT_EQ(delegate.openedUrls, QList<QUrl>({url}));
    // The order matters: the URL arrives after the return to the foreground has begun and before
    // the application counts as active.
    EXPECT_EQ(delegate.calls, QStringList({"willEnterForeground", "openURL", "didBecomeActive"}));
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(InstanceChannelTest, SecondStartWithoutUrlBringsTheRunningInstanceForward)
{
    ASSERT_TRUE(running.listenForHandOvers());
    window.hide();
    delegate.take();

    EXPECT_TRUE(handOverFromAnotherStart(QUrl()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
    EXPECT_EQ(delegate.calls, QStringList({"willEnterForeground", "didBecomeActive"}));
}

TEST_F(InstanceChannelTest, EachDataFolderHasItsOwnRunningInstance)
{
    ASSERT_TRUE(running.listenForHandOvers());
    const QString nameA = Application::instanceServerName();

    // From here on names and hand-overs refer to device b, while the fixture's instance goes on
    // listening under nameA.
    Paths::setDataFolder(folder.file("device-b"));
    EXPECT_NE(Application::instanceServerName(), nameA);
    EXPECT_FALSE(handOverFromAnotherStart(QUrl("velkin://localhost/x"))) << "nobody runs on device b";

    RecordingDelegate otherDelegate;
    Application other(&otherDelegate);
    EXPECT_TRUE(other.listenForHandOvers());

    Paths::setDataFolder(folder.file("device-a"));
    Application third(&otherDelegate);
    EXPECT_FALSE(third.listenForHandOvers()) << "device a already has a running instance";
}

TEST_F(InstanceChannelTest, SocketLeftByACrashedProcessIsReplaced)
{
    const QString name = Application::instanceServerName();
    {
        // On Unix a local server's socket is a file in the temporary folder. A plain file at that
        // path takes the name with nobody listening behind it, so listening has to clear it away
        // first.
        QFile stale(QDir::tempPath() + '/' + name);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(running.listenForHandOvers());
    EXPECT_TRUE(handOverFromAnotherStart(QUrl("velkin://localhost/x")));
}

TEST_F(InstanceChannelTest, MalformedOrOversizedMessagesAreDropped)
{
    ASSERT_TRUE(running.listenForHandOvers());
    struct Case
    {
        const char* name;
        quint32 declaredSize;
        QByteArray payload;
    };
    // The first case declares one byte more than the limit but sends 16, so the refusal must come
    // from the declared size. The second declares 6 and sends exactly 6, so it arrives whole and
    // fails as a URL.
    const std::vector<Case> cases = {
        {"oversized", InstanceChannel::MaxMessageSize + 1, QByteArray(16, 'a')},
        {"not a URL", 6, QByteArray("%%zz\x01:", 6)},
    };
    for (const Case& c : cases) {
        QLocalSocket client;
        client.connectToServer(Application::instanceServerName());
        ASSERT_TRUE(client.waitForConnected(2000)) << c.name;
        // A message starts with its length as four bytes, highest first: 6 goes out as 00 00 00
        // 06.
        const quint32 size = qToBigEndian(c.declaredSize);
        client.write(reinterpret_cast<const char*>(&size), sizeof size);
        client.write(c.payload);
        client.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 5000))
            << c.name;
    }
    // Leaves time for an openURL call that might still follow the disconnection.
    QTest::qWait(50);
    EXPECT_TRUE(delegate.openedUrls.isEmpty());
}

} // namespace
