// Scripts evaluated in pages served on 127.0.0.1: their values as text, the
// wait for them, and the isolated world that page scripts cannot reach.
#include "WebViewFixture.h"

#include <QElapsedTimer>
#include <QTimer>

using platform::ScriptWorld;
using Call = RecordingWebViewDelegate::Call;

namespace {

// Every test starts with /form loaded, so one end and its calls are already recorded. That is why
// tests that load another page wait for two ends or count calls from an offset.
class WebViewScriptTest : public WebViewFixture
{
protected:
    void SetUp() override
    {
        WebViewFixture::SetUp();
        server.setPage("/form", page("Form", "<input id=user type=text><input id=pass type=password>"));
        // A fatal failure in SetUp() keeps GoogleTest from running the test's body, so no script
        // runs against a page that never came.
        ASSERT_TRUE(loadAndWait(server.url("/form")));
    }
};

TEST_F(WebViewScriptTest, GivesTheValueAsText)
{
    // Strings, numbers and booleans come as text; null, undefined, objects, arrays and scripts
    // that throw or do not parse all come as empty. 2 ** 40 is beyond 32 bits and must still be
    // written out in full. With several statements the last one gives the value: x * 2 with x = 5
    // is 10.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"'a' + 'b'", "ab"},
        {"1 + 2", "3"},
        {"2 ** 40", "1099511627776"},
        {"0.5", "0.5"},
        {"-7.25", "-7.25"},
        {"window.innerWidth", "400"},
        {"true", "true"},
        {"1 > 2", "false"},
        {"var x = 5; x * 2", "10"},
        {"document.title", "Form"},
        {"null", ""},
        {"undefined", ""},
        {"({a: 1})", ""},
        {"[1, 2]", ""},
        {"throw new Error('no')", ""},
        {"this is not a script", ""},
    };
    for (const auto& [script, text] : cases)
        EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString(script), text) << script;
}

TEST_F(WebViewScriptTest, TheScriptHasRunWhenTheCallReturns)
{
    // The C++ escapes leave O\'Brien in the script, which JavaScript reads as O'Brien.
    view->stringByEvaluatingJavaScriptFromString("document.getElementById('user').value = 'O\\'Brien'");
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("document.getElementById('user').value"), "O'Brien");
}

TEST_F(WebViewScriptTest, TheCallbackFormGivesTheSameText)
{
    QString text;
    bool answered = false;
    // The answer may come after the call has returned, so the flag tells when text has been set.
    view->evaluateJavaScript("document.title + '!'", ScriptWorld::Page, [&](const QString& value) {
        text = value;
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kPageTimeout));
    EXPECT_EQ(text, "Form!");
}

TEST_F(WebViewScriptTest, ADelegateMayEvaluateWhileToldOfAFinishedLoad)
{
    server.setPage("/next", page("Next"));
    QString titleSeen;
    // The evaluation waits for its answer while the delegate's own call is still running. "Next"
    // instead of "Form" shows that it ran in the new page.
    delegate.onFinish = [&](platform::WebView* webView) {
        titleSeen = webView->stringByEvaluatingJavaScriptFromString("document.title");
    };

    ASSERT_TRUE(loadAndWait(server.url("/next")));

    EXPECT_EQ(titleSeen, "Next");
}

TEST_F(WebViewScriptTest, AnEvaluationInsideAQueuedCallIsAnswered)
{
    // The engine's own work comes as queued calls as well.
    std::optional<QString> title;
    // Runs from inside the event loop of the wait below, so the evaluation has to get its answer
    // within an event that is still being handled. The optional tells "not run yet" from an empty
    // answer.
    QMetaObject::invokeMethod(
        view.get(), [&] { title = view->stringByEvaluatingJavaScriptFromString("document.title"); },
        Qt::QueuedConnection);

    ASSERT_TRUE(QTest::qWaitFor([&] { return title.has_value(); }, kPageTimeout));
    EXPECT_EQ(title, "Form");
}

TEST_F(WebViewScriptTest, DelegateCallsWaitUntilTheEvaluationReturns)
{
    server.setPage("/next", page("Next"));
    const size_t before = delegate.calls.size();

    view->loadRequest(server.url("/next"));
    // Keeps the page busy for 200 ms, so the load has time to move on while the evaluation is
    // still waiting. The final 1 is the script's value.
    view->stringByEvaluatingJavaScriptFromString("const t = Date.now(); while (Date.now() - t < 200) {} 1");

    // Only the question, which the load asks at once; the start waits.
    EXPECT_EQ(delegate.kinds(before), (std::vector{Call::ShouldStart}));
    ASSERT_TRUE(waitForEnds(2));
    EXPECT_EQ(delegate.kinds(before), (std::vector{Call::ShouldStart, Call::Started, Call::Finished}));
}

TEST_F(WebViewScriptTest, APageThatDoesNotAnswerGivesEmptyAfterTheTimeout)
{
    // In milliseconds, and short so that the test does not sit through the default wait.
    view->setScriptTimeout(300);
    // The endless loop holds the page's script thread, so the next script never gets its turn.
    view->evaluateJavaScript("for (;;) {}", ScriptWorld::Page, [](const QString&) {}); // never answers

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("document.title"), "");
    // Far above the 300 ms set, to leave room for a slow machine while still catching a wait
    // without end.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(WebViewScriptTest, AViewDeletedDuringTheEvaluationReturnsEmpty)
{
    // Released from the fixture's pointer, as the timer deletes the view and a second delete must
    // not follow.
    platform::WebView* doomed = view.release();
    // Fires once the evaluation runs the event loop, while its 300 ms script is still going. The
    // call then wakes in a view that is gone, and must return without touching it.
    QTimer::singleShot(0, doomed, [doomed] { delete doomed; });

    EXPECT_EQ(doomed->stringByEvaluatingJavaScriptFromString("const t = Date.now(); while (Date.now() - t < 300) {} 1"),
              "");
}

TEST_F(WebViewScriptTest, TheIsolatedWorldIsHiddenFromThePage)
{
    // Three ways to make a global: a var, a property of window and a function. None may show in
    // the page's world.
    view->stringByEvaluatingJavaScriptFromString(
        "var secret = 's'; window.alsoSecret = 't'; function helper() { return 1; }", ScriptWorld::Isolated);

    // typeof gives "undefined" for an unknown name where reading it would throw, so the three
    // answers can be joined.
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("typeof secret + typeof alsoSecret + typeof helper"),
              "undefinedundefinedundefined");
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("typeof secret + typeof helper", ScriptWorld::Isolated),
              "stringfunction");
}

TEST_F(WebViewScriptTest, PageGlobalsCannotShadowTheIsolatedWorld)
{
    // The page takes over a global name, a built-in string method and a method of the document,
    // each tried from the isolated world below.
    view->stringByEvaluatingJavaScriptFromString(
        "window.MyAppGetLinkHREFAtPoint = () => 'page'; String.prototype.toLowerCase = () => 'hijacked';"
        "document.getElementsByTagName = () => [];");
    view->stringByEvaluatingJavaScriptFromString("function MyAppGetLinkHREFAtPoint() { return 'ours'; }",
                                                 ScriptWorld::Isolated);

    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("MyAppGetLinkHREFAtPoint()", ScriptWorld::Isolated), "ours");
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("'ABC'.toLowerCase()", ScriptWorld::Isolated), "abc");
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("document.getElementsByTagName('input').length",
                                                           ScriptWorld::Isolated),
              "2");
    // Shows that the page's changes did take hold in its own world; without this the checks above
    // could pass for the wrong reason.
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("'ABC'.toLowerCase()"), "hijacked");
}

// The worlds keep separate globals but work on one DOM, so a field filled in from one is read back
// from the other.
TEST_F(WebViewScriptTest, BothWorldsShareTheDocument)
{
    view->stringByEvaluatingJavaScriptFromString("document.getElementById('pass').value = 'p4ss'",
                                                 ScriptWorld::Isolated);

    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("document.getElementById('pass').value"), "p4ss");
}

} // namespace
