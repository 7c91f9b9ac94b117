// The update check against a lookup service on 127.0.0.1, and the version
// comparison it rests on.
#include "LookupServer.h"

#include "settings/Appdate.h"
#include "platform/app/Bundle.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// What a check told its delegate and its block.
struct RecordingDelegate : AppdateDelegate
{
    // Keeps only the version from the record, next to the verdict; a record without one would give
    // an empty string here.
    void appdateComplete_updateAvailable(const QJsonObject& appInfo, bool updateAvailable) override
    {
        completions.append({appInfo.value("version").toString(), updateAvailable});
    }
    void appdateFailed_errorStr(const AppdateError&, const QString& errorStr) override { failures.append(errorStr); }

    QList<std::pair<QString, bool>> completions;
    QStringList failures;
};

class AppdateCheck : public ::testing::Test
{
protected:
    // The installed version is shared by the whole process, so TearDown() empties it again for the
    // tests that follow.
    void SetUp() override { platform::Bundle::setVersion("2.3"); }
    void TearDown() override { platform::Bundle::setVersion({}); }

    // Runs one check against the address until the checker is gone.
    void check(const QUrl& lookup)
    {
        // Turns null when the checker is deleted, which is how the loop below learns that the
        // check is over.
        QPointer<Appdate> checker = Appdate::appdateWithAppleId(42, lookup);
        checker->setDelegate(&delegate);
        checker->checkNowWithBlock([this](const std::optional<AppdateError>& error, const QJsonObject&, bool update) {
            blockCalls.append({error.has_value(), update});
        });
        QDeadlineTimer deadline(10000);
        while (checker && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents() called outside a running event loop leaves deleteLater() requests
            // waiting, so they are delivered by hand. Without this the checker would stay until
            // the deadline.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Ends only check() and not the test that called it; the failure is recorded all the same.
        ASSERT_FALSE(checker) << "the checker ends with its request";
    }

    LookupServer server;
    RecordingDelegate delegate;
    QList<std::pair<bool, bool>> blockCalls; // (error, update)
};

TEST(AppdateVersions, ComponentsCompareAsNumbers)
{
    // Missing components count as 0, so 1.2 equals 1.2.0. Components compare as numbers: 1.10 is
    // above 1.9, and 2 is below 10, where text order would say the reverse. Text after the digits
    // is ignored (3.0b2 equals 3.0), a component without digits is 0, and a minus sign counts, so
    // 1.-1 is below 1.0.
    const struct
    {
        const char* first;
        const char* second;
        int expected;
    } cases[] = {
        {"1.2", "1.2.0", 0}, {"1.2.0.0", "1.2", 0}, {"1.10", "1.9", 1}, {"2", "10", -1},
        {"2.3", "2.3.1", -1}, {"3.0b2", "3.0", 0}, {"beta", "0", 0}, {"1.-1", "1.0", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Appdate::compareVersions_version2(c.first, c.second), c.expected) << c.first << " vs " << c.second;
        // The swapped pair must give the opposite sign, so each row needs writing only one way
        // round.
        EXPECT_EQ(Appdate::compareVersions_version2(c.second, c.first), -c.expected) << c.second << " vs " << c.first;
    }
}

// Installed version 2.3: only a newer store version is an update.
TEST_F(AppdateCheck, OnlyANewerStoreVersionIsOffered)
{
    // 10.0 is there because compared as text it would fall below 2.3.
    const struct
    {
        const char* storeVersion;
        bool update;
    } cases[] = {{"2.4", true}, {"10.0", true}, {"2.3.0", false}, {"2.3", false}, {"2.2.9", false}, {"1.9", false}};
    for (const auto& c : cases) {
        // One delegate serves all rows, so it is emptied for the single completion expected from
        // each.
        delegate.completions.clear();
        blockCalls.clear();
        server.setReply(QByteArray(R"({"resultCount":1,"results":[{"version":")") + c.storeVersion
                        + R"(","trackName":"Velkin"}]})");
        check(server.url());
        ASSERT_EQ(delegate.completions.size(), 1) << c.storeVersion;
        // The delegate hears of a completed check either way; the flag alone says whether there is
        // an update.
        EXPECT_EQ(delegate.completions[0], std::make_pair(QString(c.storeVersion), c.update)) << c.storeVersion;
        EXPECT_EQ(blockCalls, (QList<std::pair<bool, bool>>{{false, c.update}})) << c.storeVersion;
    }
    // The id given to the checker is added to the lookup address as its query.
    EXPECT_EQ(server.requests().last(), "GET /lookup?id=42 HTTP/1.1");
    EXPECT_TRUE(delegate.failures.isEmpty());
}

TEST_F(AppdateCheck, AReplyInSeveralPiecesIsReadWhole)
{
    // Five pieces with pauses between them: a checker that parsed its first read would find JSON
    // cut off in the middle and report a failure.
    server.setReply(R"({"resultCount":1,"results":[{"version":"3.0","trackName":"Velkin"}]})", 5);
    check(server.url());
    EXPECT_EQ(delegate.completions, (QList<std::pair<QString, bool>>{{"3.0", true}}));
    EXPECT_TRUE(delegate.failures.isEmpty());
}

TEST_F(AppdateCheck, UnreadableRepliesAndMissingServicesAreReportedOnce)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // Built while the server still listens, since serverPort() is 0 after close(). Closing it then
    // leaves a port where nothing answers.
    const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/lookup").arg(closed.serverPort()));
    closed.close();

    // Replies that cannot be used give one text, and addresses that cannot be reached give
    // another. The last two rows never get to the server, so their reply is empty.
    const struct
    {
        const char* name;
        QByteArray reply;
        QUrl address;
        QString text;
    } cases[] = {
        {"malformed", R"({"results":[{"version":)", server.url(), Appdate::UnreadableReplyText},
        {"not an object", R"(["2.4"])", server.url(), Appdate::UnreadableReplyText},
        {"record without version", R"({"results":[{"trackName":"Velkin"}]})", server.url(),
         Appdate::UnreadableReplyText},
        {"unreachable", {}, unreachable, Appdate::ConnectionFailedText},
        {"no web address", {}, QUrl("file:///etc/lookup"), Appdate::ConnectionFailedText},
    };
    for (const auto& c : cases) {
        delegate.failures.clear();
        blockCalls.clear();
        server.setReply(c.reply);
        check(c.address);
        // One failure and no more, and the block hears of it too, with its update flag false.
        EXPECT_EQ(delegate.failures, QStringList{c.text}) << c.name;
        EXPECT_EQ(blockCalls, (QList<std::pair<bool, bool>>{{true, false}})) << c.name;
    }
    EXPECT_TRUE(delegate.completions.isEmpty());
}

TEST_F(AppdateCheck, NoRecordsReportNothingAndNoBlockMakesNoRequest)
{
    // A reply without records is neither a completion nor a failure: the checker ends without a
    // word to the delegate or the block.
    server.setReply(R"({"resultCount":0,"results":[]})");
    check(server.url());
    EXPECT_TRUE(delegate.completions.isEmpty());
    EXPECT_TRUE(delegate.failures.isEmpty());
    EXPECT_TRUE(blockCalls.isEmpty());

    const qsizetype asked = server.requests().size();
    // On the stack, unlike the checkers made in check(), which are deleted when their request
    // ends. With an empty block there is no request.
    Appdate quiet(42, server.url());
    quiet.setDelegate(&delegate);
    quiet.checkNowWithBlock({});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(server.requests().size(), asked);
}

} // namespace
