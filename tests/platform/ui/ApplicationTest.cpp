/*
 * Tests how launches, window changes and incoming URLs turn into life cycle calls on the
 * application's delegate. RecordingDelegate notes each call by name, and the tests compare these
 * lists, so order and repetition count as much as the calls themselves. Changes are made through a
 * real QWidget or directly on the Application, and both ways must give the same sequence. take()
 * returns the calls so far and starts a new list, so each step is judged alone.
 */
#include "platform/ui/Application.h"

#include "RecordingDelegate.h"

#include <QWidget>
#include <gtest/gtest.h>

using platform::Application;

namespace {

const QStringList ToBackground = {"willResignActive", "didEnterBackground"};
const QStringList ToForeground = {"willEnterForeground", "didBecomeActive"};

class ApplicationTest : public ::testing::Test
{
protected:
    // Brings the application to the active state with its window shown, then discards the launch
    // calls so that a test sees only its own.
    void launchShown()
    {
        delegate.onLaunch = [this] { window.show(); };
        app.setWindow(&window);
        app.launch();
        delegate.take();
    }

    // Declared before `app`, which keeps its address: members are destroyed in reverse order, so
    // the delegate outlives the application.
    RecordingDelegate delegate;
    Application app{&delegate};
    QWidget window;
};

TEST_F(ApplicationTest, LaunchFinishesBeforeTheShownWindowMakesTheAppActive)
{
    app.setWindow(&window);
    delegate.onLaunch = [this] { window.show(); };
    EXPECT_TRUE(app.launch());
    // The window is shown inside the launch callback, yet didBecomeActive must wait until that
    // callback is done.
    EXPECT_EQ(delegate.calls, QStringList({"didFinishLaunching", "didBecomeActive"}));
    EXPECT_TRUE(delegate.launchOptions.isEmpty());
    EXPECT_EQ(app.state(), Application::State::Active);
}

TEST_F(ApplicationTest, AppWithAHiddenWindowBecomesActiveWhenItShows)
{
    app.setWindow(&window);
    app.launch();
    // With a hidden window the launch stops short of the active state.
    EXPECT_EQ(delegate.take(), QStringList({"didFinishLaunching"}));
    window.show();
    EXPECT_EQ(delegate.take(), QStringList({"didBecomeActive"}));
}

TEST_F(ApplicationTest, LaunchUrlComesOnceInTheLaunchOptions)
{
    const QUrl url("velkin://localhost/importDatabase?UEsDBA-_");
    app.launch(url);
    ASSERT_EQ(delegate.launchOptions.size(), 1);
    EXPECT_EQ(delegate.launchOptions.value(Application::LaunchOptionsURLKey).toUrl(), url);
    EXPECT_EQ(Application::LaunchOptionsURLKey, "UIApplicationLaunchOptionsURLKey");
    // A URL given at launch must not be delivered a second time through openURL.
    EXPECT_TRUE(delegate.openedUrls.isEmpty());
}

TEST_F(ApplicationTest, UrlsOfSchemesTheAppDoesNotRegisterAreDropped)
{
    app.launch(QUrl("https://example.com/importDatabase"));
    EXPECT_TRUE(delegate.launchOptions.isEmpty());
    EXPECT_FALSE(app.deliverURL(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(delegate.openedUrls.isEmpty());

    app.addUrlScheme("db-velkin");
    EXPECT_TRUE(app.deliverURL(QUrl("DB-Velkin://1/connect")));
    // Upper case is accepted in both URLs, as QUrl turns schemes into lower case.
    EXPECT_TRUE(app.deliverURL(QUrl("VELKIN://localhost/importTip")));
    EXPECT_EQ(delegate.openedUrls.size(), 2);
}

struct WindowCase
{
    // Shown when a step fails, since all the steps share one test.
    const char* name;
    std::function<void(QWidget&)> change;
    QStringList expected;
};

TEST_F(ApplicationTest, WindowChangesDriveTheLifeCycle)
{
    launchShown();
    // The steps build on each other, so their order matters. An empty list means no change of
    // state: hiding a window that is already minimised, or maximising a visible one, must stay
    // silent.
    const std::vector<WindowCase> steps = {
        {"hide", [](QWidget& w) { w.hide(); }, ToBackground},
        {"hide again", [](QWidget& w) { w.hide(); }, {}},
        {"show", [](QWidget& w) { w.show(); }, ToForeground},
        {"minimise", [](QWidget& w) { w.showMinimized(); }, ToBackground},
        {"hide while minimised", [](QWidget& w) { w.hide(); }, {}},
        {"show minimised", [](QWidget& w) { w.showMinimized(); }, {}},
        {"restore", [](QWidget& w) { w.showNormal(); }, ToForeground},
        {"maximise", [](QWidget& w) { w.showMaximized(); }, {}},
        {"close", [](QWidget& w) { w.close(); }, ToBackground},
        {"show after close", [](QWidget& w) { w.show(); }, ToForeground},
    };
    for (const WindowCase& step : steps) {
        step.change(window);
        EXPECT_EQ(delegate.take(), step.expected) << step.name;
    }
}

TEST_F(ApplicationTest, DirectTransitionsMatchTheWindowOnes)
{
    // No window is set here, so the launch itself makes the application active.
    app.launch();
    EXPECT_EQ(delegate.take(), QStringList({"didFinishLaunching", "didBecomeActive"}));
    app.enterBackground();
    // The second call finds the application already in the background and must add nothing.
    app.enterBackground();
    EXPECT_EQ(delegate.take(), ToBackground);
    app.enterForeground();
    app.enterForeground();
    EXPECT_EQ(delegate.take(), ToForeground);
}

TEST_F(ApplicationTest, UrlWhileInTheBackgroundArrivesBetweenForegroundAndActive)
{
    launchShown();
    window.showMinimized();
    delegate.take();

    EXPECT_TRUE(app.deliverURL(QUrl("velkin://localhost/importTip")));
    // The URL comes before didBecomeActive, so the delegate has dealt with it by the time the
    // application is active.
    EXPECT_EQ(delegate.calls, QStringList({"willEnterForeground", "openURL", "didBecomeActive"}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(app.state(), Application::State::Active);
}

TEST_F(ApplicationTest, UrlBeforeLaunchWaitsForTheLaunchToFinish)
{
    // Held back until after the launch and then passed to openURL; unlike a URL given to launch(),
    // it does not appear in the launch options.
    app.deliverURL(QUrl("velkin://localhost/x"));
    EXPECT_TRUE(delegate.calls.isEmpty());
    app.launch();
    EXPECT_EQ(delegate.calls, QStringList({"didFinishLaunching", "didBecomeActive", "openURL"}));
    EXPECT_TRUE(delegate.launchOptions.isEmpty());
}

TEST_F(ApplicationTest, TerminationComesOnceAndEndsTheLifeCycle)
{
    launchShown();
    app.terminate();
    app.terminate();
    window.hide();
    app.enterForeground();
    // The second terminate(), the hidden window and the return to the foreground all leave no
    // trace.
    EXPECT_EQ(delegate.calls, QStringList({"willTerminate"}));
}

} // namespace
