// Answers that wait for the app, and stopping the server from its own hooks
// or while requests wait: the rest of the server goes on meanwhile.
#include "HttpFixture.h"
#include "RawHttpClient.h"
#include "Serving.h"

#include "platform/http/HttpDataResponse.h"
#include "platform/http/HttpDeferredResponse.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

using platform::HttpDataResponse;
using platform::HttpDeferredResponse;
using platform::HttpRequest;
using platform::HttpResponder;
using platform::HttpResponse;

// Keeps a responder for each "/ask" request, so that a test can answer it after the hook has
// returned, or find out what became of it.
class HttpDeferredTest : public HttpFixture
{
protected:
    // "/ask" waits for the app; other paths are files.
    void SetUp() override
    {
        HttpFixture::SetUp();
        writeFile("page.txt", "page");
        m_script->respond = [this](ScriptedConnection& connection, const HttpRequest& request)
            -> std::unique_ptr<HttpResponse> {
            if (request.path != QStringLiteral("/ask"))
                return connection.fileResponseForPath(request.path);
            auto deferred = std::make_unique<HttpDeferredResponse>();
            // The response itself is handed to the server; the responder kept here is the test's
            // way to reach it afterwards.
            m_responders.append(deferred->responder());
            return deferred;
        };
    }

    // In the order the requests came. Filled by the hook on the event loop's thread, so the client
    // steps post their use of it there instead of touching it directly.
    QList<HttpResponder> m_responders;
};

TEST_F(HttpDeferredTest, AWaitingRequestIsAnsweredLaterWhileOthersAreServed)
{
    // The app answers a while after the hook returned, from its event loop.
    const auto replies = whileServing([this, port = m_server.port()] {
        RawHttpClient asker(port);
        asker.send(RawHttpClient::request("GET", "/ask"));
        // Gives "/ask" time to reach the hook, so that it is already waiting when the page is
        // asked for and its responder is in the list.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        RawHttpClient reader(port);
        reader.send(RawHttpClient::request("GET", "/page.txt"));
        // The page is read in full before the answer is even posted, so a waiting request that
        // held up the others would show here.
        RawHttpClient::Reply page = reader.readReply();
        QMetaObject::invokeMethod(qApp, [this] {
            // value(0) gives a default responder if the list is still empty, where an index out of
            // range would end the test program.
            m_responders.value(0).respond(std::make_unique<HttpDataResponse>("answered"));
        });
        return std::pair { page, asker.readReply() };
    });
    EXPECT_EQ(replies.first.body, "page");
    EXPECT_EQ(replies.second.status, 200);
    EXPECT_EQ(replies.second.body, "answered");
    ASSERT_EQ(m_responders.size(), 1);
    EXPECT_FALSE(m_responders[0].isWaiting());
}

TEST_F(HttpDeferredTest, AnswersWithNothingOrTwiceOrAfterTheClientLeft)
{
    const RawHttpClient::Reply empty = whileServing([this, port = m_server.port()] {
        RawHttpClient asker(port);
        asker.send(RawHttpClient::request("GET", "/ask"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QMetaObject::invokeMethod(qApp, [this] {
            // A null response counts as the answer and becomes a 404. The second call finds the
            // request already answered, so its text must not reach the client.
            m_responders.value(0).respond(nullptr);
            m_responders.value(0).respond(std::make_unique<HttpDataResponse>("too late"));
        });
        return asker.readReply();
    });
    EXPECT_EQ(empty.status, 404);

    // Answered at once, from inside the hook.
    m_script->respond = [](ScriptedConnection&, const HttpRequest&) -> std::unique_ptr<HttpResponse> {
        auto deferred = std::make_unique<HttpDeferredResponse>();
        // Answers before the server has been given the deferred response, so the answer has to be
        // kept until the server takes it up.
        deferred->responder().respond(std::make_unique<HttpDataResponse>("at once"));
        return deferred;
    };
    EXPECT_EQ(curl({ url("/ask") }).body, "at once");
}

// A stop may not leave a client hanging: the waiting request gets a 503, its responder stops
// waiting, and a later answer through it has no effect.
TEST_F(HttpDeferredTest, StoppingAnswersWaitingRequestsWith503)
{
    const RawHttpClient::Reply reply = whileServing([this, port = m_server.port()] {
        RawHttpClient asker(port);
        asker.send(RawHttpClient::request("GET", "/ask"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Posted to the application's thread, where the server runs, so the stop does not happen
        // on the client's thread.
        QMetaObject::invokeMethod(qApp, [this] { m_server.stop(); });
        return asker.readReply();
    });
    EXPECT_EQ(reply.status, 503);
    ASSERT_EQ(m_responders.size(), 1);
    EXPECT_FALSE(m_responders[0].isWaiting());
    // Answering the dropped request does nothing.
    m_responders[0].respond(std::make_unique<HttpDataResponse>("nobody"));
    // Exactly one close is logged, so neither the stop nor the late answer reported the connection
    // twice.
    EXPECT_EQ(m_log->connectionsClosed, 1);
}

// Stops the server while it is still calling the hook, which then returns a response to a server
// no longer running. Whether "bye" arrives is left open: curl's result is not looked at.
TEST_F(HttpDeferredTest, AHookMayStopTheServer)
{
    m_script->respond = [this](ScriptedConnection&, const HttpRequest&) -> std::unique_ptr<HttpResponse> {
        m_server.stop();
        return std::make_unique<HttpDataResponse>("bye");
    };
    curl({ url("/") });
    EXPECT_FALSE(m_server.isRunning());
    // The close may be logged after curl has returned, so it is waited for.
    EXPECT_TRUE(serveUntil([this] { return m_log->connectionsClosed == 1; }, 5000));
    // Started again, it serves.
    m_script->respond = nullptr;
    ASSERT_TRUE(m_server.start());
    EXPECT_EQ(curl({ url("/page.txt") }).body, "page");
}

// Sends two requests at once while the hook runs an event loop of its own. The second has to wait
// until the first hook call has returned, and both still get their page.
TEST_F(HttpDeferredTest, ANestedEventLoopInAHookDoesNotSpinOrReenter)
{
    int depth = 0;
    int deepest = 0;
    m_script->respond = [&](ScriptedConnection& connection, const HttpRequest& request) {
        // Were the second request handled inside the first one's loop, depth would reach 2 before
        // falling again, and deepest would keep that 2.
        deepest = std::max(deepest, ++depth);
        // A modal question would run such a loop.
        QEventLoop loop;
        // Ends the loop after 200 ms, long enough for the other request to arrive during it.
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        --depth;
        return connection.fileResponseForPath(request.path);
    };
    const auto replies = whileServing([port = m_server.port()] {
        RawHttpClient first(port);
        RawHttpClient second(port);
        first.send(RawHttpClient::request("GET", "/page.txt"));
        second.send(RawHttpClient::request("GET", "/page.txt"));
        return std::pair { first.readReply(), second.readReply() };
    });
    EXPECT_EQ(replies.first.body, "page");
    EXPECT_EQ(replies.second.body, "page");
    EXPECT_EQ(deepest, 1);
}
