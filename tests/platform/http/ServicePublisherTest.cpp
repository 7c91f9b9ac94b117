// Publication on the local network: established where an Avahi daemon runs;
// where none runs the server serves unpublished and the log says so once.
#include "HttpFixture.h"
#include "Serving.h"

#include "platform/http/ServicePublisher.h"


namespace {

// Globals, because a Qt message handler is a plain function and can't carry an object with it.
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

// Each message is recorded and then passed on, so it still appears in the test output.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages << message;
    g_previous(type, context, message);
}

// Records messages for as long as it lives and then puts the previous handler back. The storage is
// global, so only one recorder may exist at a time.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        g_messages.clear();
        g_previous = qInstallMessageHandler(&recordMessage);
    }
    ~MessageRecorder() { qInstallMessageHandler(g_previous); }
    QStringList matching(const QString& text) const { return g_messages.filter(text); }
};

bool avahiDaemonRuns()
{
    return QFile::exists(QStringLiteral("/run/avahi-daemon/socket"));
}

} // namespace

using ServicePublisherTest = HttpFixture;

TEST_F(ServicePublisherTest, WithoutADaemonTheServerServesUnpublishedAndSaysSoOnce)
{
    if (avahiDaemonRuns())
        GTEST_SKIP() << "an Avahi daemon runs on this machine";
    MessageRecorder log;
    // The fixture has already started the server without a type, so it is stopped, given one and
    // started again.
    m_server.stop();
    m_server.setType(QStringLiteral("_http._tcp."));
    ASSERT_TRUE(m_server.start());
    writeFile("a.txt", "served");
    // Several requests are made so that a message repeated for each connection would be counted
    // more than once.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(curl({ url("/a.txt") }).body, "served");
    // Keeps the event loop going for 200 ms, so that messages arriving late are counted as well.
    serveUntil([] { return false; }, 200);

    EXPECT_FALSE(m_server.isPublished());
    EXPECT_EQ(log.matching("without publication").size(), 1) << log.matching("").join('\n').toStdString();
}

TEST_F(ServicePublisherTest, WhereADaemonRunsTheServerIsPublished)
{
    if (!avahiDaemonRuns())
        GTEST_SKIP() << "no Avahi daemon runs on this machine";
    m_server.stop();
    m_server.setType(QStringLiteral("_http._tcp."));
    ASSERT_TRUE(m_server.start());
    // Publication is confirmed some time after start() returns, so the test waits up to ten
    // seconds for it.
    EXPECT_TRUE(serveUntil([this] { return m_server.isPublished(); }, 10000));
    m_server.stop();
    EXPECT_FALSE(m_server.isPublished());
}
