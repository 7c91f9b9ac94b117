// Loads in a real web engine against pages served on 127.0.0.1: what the
// delegate hears, in which order, and what the view shows afterwards.
#include "WebViewFixture.h"

#include "platform/web/URLError.h"

#include <QWebEngineView>

using platform::URLError;
using platform::WebViewNavigationType;
using Call = RecordingWebViewDelegate::Call;

namespace {

// Adds nothing to WebViewFixture. It gives these cases a suite name of their own, apart from the
// table of failures further down, which needs a class that takes a parameter.
class WebViewLoadTest : public WebViewFixture
{
};

// The list of calls is compared whole, so an extra or repeated call fails the test just as a
// missing one does.
TEST_F(WebViewLoadTest, LoadsAPageAndTellsItsStartAndFinish)
{
    server.setPage("/a", page("Page A"));

    ASSERT_TRUE(loadAndWait(server.url("/a")));

    // An ASSERT, because the lines after it index into calls: a list shorter than three would be
    // read past its end.
    ASSERT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart, Call::Started, Call::Finished}));
    EXPECT_EQ(delegate.calls[0].url, server.url("/a"));
    EXPECT_EQ(delegate.calls[0].type, WebViewNavigationType::Other);
    // The Finished call. A delegate that looks at the view from inside that call must already find
    // it idle, not only once the call has returned.
    EXPECT_FALSE(delegate.calls[2].loadingAtCall);
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(view->url(), server.url("/a"));
    EXPECT_EQ(view->title(), "Page A");
    EXPECT_FALSE(view->canGoBack());
    EXPECT_FALSE(view->canGoForward());
}

// Six loads in a row: /a by request, /b by a click, back to /a, forward to /b, a reload of /b, and
// the form's submission to /c. Every step waits for its own load to end, since a step taken too
// early would cancel the one before it.
TEST_F(WebViewLoadTest, WalksTheHistoryAndNamesWhatSetEachLoadOff)
{
    // A link followed by a click of the user: the engine skips going back to
    // pages left without one.
    server.setPage("/a",
                   page("A", "<a href=/b style='position:absolute; left:0; top:0; width:200px; height:50px'>next</a>"));
    server.setPage("/b", page("B", "<form action=/c><input name=q value=1></form>"));
    // The form names no method, so it submits by GET and puts its field in the query: q with value
    // 1 makes /c?q=1, the address this page has to be served under.
    server.setPage("/c?q=1", page("C"));
    ASSERT_TRUE(loadAndWait(server.url("/a")));

    // Does one step and waits for the load it sets off. A word other than the four known ones is
    // run as a script in the page.
    auto step = [this](const char* script) {
        // Taken before the action, so the wait is for one end more than there was, however quickly
        // the load ends.
        const int before = delegate.ends();
        // Made a QString because == on two char pointers would compare addresses, not text. The
        // click at (50, 20) falls inside the link, which covers 200 by 50 from the corner.
        if (QString(script) == "click")
            QTest::mouseClick(view->engineView()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 20));
        else if (QString(script) == "back")
            view->goBack();
        else if (QString(script) == "forward")
            view->goForward();
        else if (QString(script) == "reload")
            view->reload();
        else
            view->stringByEvaluatingJavaScriptFromString(script);
        return waitForEnds(before + 1);
    };
    ASSERT_TRUE(step("click"));
    EXPECT_EQ(view->url(), server.url("/b"));
    EXPECT_TRUE(view->canGoBack());
    EXPECT_FALSE(view->canGoForward());

    ASSERT_TRUE(step("back"));
    EXPECT_EQ(view->url(), server.url("/a"));
    EXPECT_TRUE(view->canGoForward());

    ASSERT_TRUE(step("forward"));
    EXPECT_EQ(view->url(), server.url("/b"));

    // Only the difference counts: whether going forward to /b asked the server again does not
    // matter, but a reload must.
    const int hitsBeforeReload = server.hits("/b");
    ASSERT_TRUE(step("reload"));
    EXPECT_EQ(server.hits("/b"), hitsBeforeReload + 1);

    ASSERT_TRUE(step("document.forms[0].submit()"));
    EXPECT_EQ(view->title(), "C");

    // Keeps just the questions, one for each load. path() leaves out the query, so /c?q=1 is
    // listed as /c.
    std::vector<std::pair<QString, WebViewNavigationType>> asked;
    for (const Call& call : delegate.calls) {
        if (call.kind == Call::ShouldStart)
            asked.emplace_back(call.url.path(), call.type);
    }
    const std::vector<std::pair<QString, WebViewNavigationType>> expected = {
        {"/a", WebViewNavigationType::Other},       {"/b", WebViewNavigationType::LinkClicked},
        {"/a", WebViewNavigationType::BackForward}, {"/b", WebViewNavigationType::BackForward},
        {"/b", WebViewNavigationType::Reload},      {"/c", WebViewNavigationType::FormSubmitted},
    };
    EXPECT_EQ(asked, expected);
    // The first load and the five steps: each was started once and finished once, and none was
    // told twice.
    EXPECT_EQ(delegate.count(Call::Started), 6);
    EXPECT_EQ(delegate.count(Call::Finished), 6);
}

TEST_F(WebViewLoadTest, StopEndsTheLoadAsCancelledOnce)
{
    server.hold("/slow");
    view->loadRequest(server.url("/slow"));
    // Waits until the request has reached the server, so that the stop meets a load under way and
    // not one still to be sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/slow") == 1; }, kPageTimeout));
    EXPECT_TRUE(view->isLoading());

    view->stopLoading();

    // Checked before any event is processed: the view is idle as soon as stopLoading() returns,
    // while the delegate's call may come later.
    EXPECT_FALSE(view->isLoading());
    ASSERT_TRUE(waitForEnds(1));
    QTest::qWait(300); // the engine's own word on the stop comes later
    // A second report of the same stop would have lengthened this list during the extra wait.
    EXPECT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart, Call::Started, Call::Failed}));
    EXPECT_EQ(delegate.lastError.code, URLError::Cancelled);
    EXPECT_EQ(delegate.lastError.failingURL, server.url("/slow"));
}

TEST_F(WebViewLoadTest, ANewLoadCancelsTheOneInProgress)
{
    server.hold("/slow");
    server.setPage("/a", page("A"));
    view->loadRequest(server.url("/slow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/slow") == 1; }, kPageTimeout));

    ASSERT_TRUE(loadAndWait(server.url("/a")));
    // Two ends are due, the cancelled /slow and the finished /a.
    ASSERT_TRUE(waitForEnds(2));
    QTest::qWait(300);

    // The new load is asked about first, and only then is the old one told as failed. So calls[3]
    // belongs to /slow although it comes after the question for /a.
    EXPECT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart, Call::Started, Call::ShouldStart, Call::Failed,
                                             Call::Started, Call::Finished}));
    EXPECT_EQ(delegate.calls[3].code, URLError::Cancelled);
    EXPECT_EQ(delegate.calls[3].url, server.url("/slow"));
    EXPECT_EQ(view->title(), "A");
    EXPECT_FALSE(view->isLoading());
}

// One row of the table of failures: the address to load, the error code it must give, and how many
// calls come before the failure.
struct FailedLoad
{
    const char* name;
    // A function, so that the address is worked out when the test runs and not when the table is
    // built.
    std::function<QUrl()> address;
    int code;
    bool asked;   // the delegate is asked first
    bool started; // a start is told before the failure

    // GoogleTest finds this through the argument's type and prints the row's name; without it a
    // failure would show the struct as raw bytes.
    friend void PrintTo(const FailedLoad& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one WebViewFixture has.
class WebViewFailedLoadTest : public WebViewFixture, public ::testing::WithParamInterface<FailedLoad>
{
};

TEST_P(WebViewFailedLoadTest, FailsWithTheCodeTheBrowserTests)
{
    const FailedLoad& c = GetParam();
    // Called once and kept, since the failing URL is compared with the very address that was
    // loaded.
    const QUrl address = c.address();

    // True here means that the load ended, not that it succeeded: every row ends in a failure.
    ASSERT_TRUE(loadAndWait(address));

    // Builds the full list from the two flags: both set give ShouldStart, Started, Failed; asked
    // alone gives ShouldStart, Failed; neither gives a lone Failed.
    std::vector<Call::Kind> expected;
    if (c.asked)
        expected.push_back(Call::ShouldStart);
    if (c.started)
        expected.push_back(Call::Started);
    expected.push_back(Call::Failed);
    EXPECT_EQ(delegate.kinds(), expected);
    EXPECT_EQ(delegate.lastError.code, c.code);
    EXPECT_EQ(delegate.lastError.failingURL, address);
    EXPECT_FALSE(delegate.lastError.localizedDescription.isEmpty());
    EXPECT_FALSE(view->isLoading());
}

// The rows differ in how far a load gets: the two http addresses are asked about and started, the
// next two are asked about but never started, and an empty address fails before the question. The
// last argument turns a row's name into the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Loads, WebViewFailedLoadTest,
    ::testing::Values(
        FailedLoad{"NothingListens", [] { return LoopbackHttpServer::closedPortUrl(); }, URLError::CannotConnectToHost,
                   true, true},
        FailedLoad{"PortTheEngineRefuses", [] { return QUrl("http://127.0.0.1:1/"); }, URLError::UnsupportedURL,
                   true, true},
        FailedLoad{"SchemeOfAnotherProgram", [] { return QUrl("mailto:someone@example.com"); },
                   URLError::UnsupportedURL, true, false},
        FailedLoad{"NoScheme", [] { return QUrl("example.com"); }, URLError::UnsupportedURL, true, false},
        FailedLoad{"NoAddress", [] { return QUrl(); }, URLError::BadURL, false, false}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return std::string(info.param.name); });

// No page is set for /missing, so the title comes from the server's own error page. An answer with
// an error status is still an answer: the load finishes and does not fail.
TEST_F(WebViewLoadTest, AnErrorStatusStillShowsTheServersPage)
{
    ASSERT_TRUE(loadAndWait(server.url("/missing")));

    EXPECT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart, Call::Started, Call::Finished}));
    EXPECT_EQ(view->title(), "Not here");
}

TEST_F(WebViewLoadTest, ALinkToAnotherProgramFailsAsUnsupportedAndKeepsThePage)
{
    server.setPage("/a", page("A", "<a id=mail href='mailto:someone@example.com'>mail</a>"));
    ASSERT_TRUE(loadAndWait(server.url("/a")));

    view->stringByEvaluatingJavaScriptFromString("document.getElementById('mail').click()");
    // The first end was /a finishing; the second is the link's failure.
    ASSERT_TRUE(waitForEnds(2));

    // Skips the three calls of the first load. Unlike the mailto row in the table above, a link
    // followed by the page is told as started before it fails.
    EXPECT_EQ(delegate.kinds(3), (std::vector{Call::ShouldStart, Call::Started, Call::Failed}));
    EXPECT_EQ(delegate.calls[3].url, QUrl("mailto:someone@example.com"));
    EXPECT_EQ(delegate.lastError.code, URLError::UnsupportedURL);
    EXPECT_EQ(view->title(), "A");
}

TEST_F(WebViewLoadTest, RefusedLoadsStartNothingAndKeepThePage)
{
    // The prefix covers the request, the link and the frame alike, while /a itself is let through.
    delegate.refuse = [](const QUrl& url) { return url.path().startsWith("/refused"); };
    server.setPage("/a", page("A", "<a id=away href=/refused-link>away</a><iframe src=/refused-frame></iframe>"));
    ASSERT_TRUE(loadAndWait(server.url("/a")));
    const size_t afterFirstLoad = delegate.calls.size();

    view->loadRequest(server.url("/refused-request"));
    view->stringByEvaluatingJavaScriptFromString("document.getElementById('away').click()");
    // A fixed wait, because a refused load gives no end to wait for.
    QTest::qWait(1000);

    std::vector<QString> asked;
    // Every call after the first load must be a question; a start, finish or failure of a refused
    // load would be caught here.
    for (size_t i = afterFirstLoad; i < delegate.calls.size(); ++i) {
        EXPECT_EQ(delegate.calls[i].kind, Call::ShouldStart) << "call " << i;
        asked.push_back(delegate.calls[i].url.path());
    }
    EXPECT_EQ(asked, (std::vector<QString>{"/refused-request", "/refused-link"}));
    EXPECT_TRUE(std::any_of(delegate.calls.begin(), delegate.calls.end(),
                            [](const Call& c) { return c.url.path() == "/refused-frame"; })); // asked while /a loaded
    EXPECT_EQ(server.hits("/refused-request") + server.hits("/refused-link") + server.hits("/refused-frame"), 0);
    EXPECT_EQ(view->title(), "A");
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebViewLoadTest, ALoadThePageSetsOffWithoutAskingIsAskedAndToldAsShown)
{
    // about:blank shows at once: even a refusal comes too late to keep the
    // old page, so the delegate hears of the new one either way.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "allowed");
        delegate.calls.clear();
        delegate.refuse = [refused](const QUrl&) { return refused; };
        server.setPage("/a", page("A"));
        delegate.refuse = nullptr;
        // Nothing is refused while /a loads; otherwise the refused round would turn down the very
        // page it starts from.
        ASSERT_TRUE(loadAndWait(server.url("/a")));
        // Cleared so that the list checked below begins with the question for about:blank.
        delegate.calls.clear();
        delegate.refuse = [refused](const QUrl&) { return refused; };

        view->stringByEvaluatingJavaScriptFromString("location.href = 'about:blank'");
        ASSERT_TRUE(waitForEnds(1));

        // The same list in both rounds: the delegate's answer makes no difference to what it is
        // told.
        EXPECT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart, Call::Started, Call::Finished}));
        EXPECT_EQ(delegate.calls[0].url, QUrl("about:blank"));
        EXPECT_EQ(view->url(), QUrl("about:blank"));
    }
}

// The question is asked inside loadRequest() itself, so it is already recorded when the view goes.
// The wait then gives calls still queued their chance to arrive, and none may.
TEST_F(WebViewLoadTest, AViewDeletedWithCallsPendingTellsNothingMore)
{
    server.setPage("/a", page("A"));
    view->loadRequest(server.url("/a"));
    view.reset();

    QTest::qWait(500);

    EXPECT_EQ(delegate.kinds(), (std::vector{Call::ShouldStart}));
}

} // namespace
