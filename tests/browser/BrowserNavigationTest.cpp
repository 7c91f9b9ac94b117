// Getting from page to page as a person does it with a mouse, a finger and
// the keyboard: links that ask for a new window, drags and swipes over the
// page, Back after a login sent itself, and typed addresses.
#include "BrowserScreenFixture.h"

#include <QPointingDevice>
#include <QWebEngineView>

namespace {

class BrowserNavigationTest : public BrowserScreenTest
{
protected:
    // The window's point over the page's point (the web view's coordinates).
    QPoint onPage(QPoint point)
    {
        QWidget* input = page->webView()->engineView()->focusProxy();
        EXPECT_NE(input, nullptr);
        if (!input)
            return {};
        const QPoint local = input->mapFrom(page->webView(), point);
        EXPECT_TRUE(WindowTaps::reachable(input, local));
        return input->mapTo(window.get(), local);
    }

    // The centre of the page's element of that id, in the web view's
    // coordinates.
    QPoint centreOf(const QString& id)
    {
        const QString script = QStringLiteral(
                                   "(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                                   " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()")
                                   .arg(id);
        const QStringList xy = page->webView()->stringByEvaluatingJavaScriptFromString(script).split(',');
        EXPECT_EQ(xy.size(), 2) << "no element " << id.toStdString();
        return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
    }

    void clickOnPage(QPoint point) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onPage(point)); }

    // Drags the mouse over the page from `from` by `by`, in steps.
    void mouseDrag(QPoint from, QPoint by)
    {
        QWindow* handle = window->windowHandle();
        const QPoint start = onPage(from);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(handle, start + by * step / 8);
            QTest::qWait(10);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + by);
    }

    // A finger's quick swipe over the page from `from` by `by`.
    void touchSwipe(QPoint from, QPoint by)
    {
        static QPointingDevice* finger = QTest::createTouchDevice();
        QWindow* handle = window->windowHandle();
        const QPoint start = onPage(from);
        QTest::touchEvent(handle, finger).press(0, start);
        for (int step = 1; step <= 6; ++step) {
            QTest::qWait(10);
            QTest::touchEvent(handle, finger).move(0, start + by * step / 6);
        }
        QTest::touchEvent(handle, finger).release(0, start + by);
    }

    // Opens /a, then /b from a link on it, so that Back has somewhere to go;
    // waits until the toolbar shows it.
    void openTwoPages()
    {
        server.setPage("/a", html("Page A", R"(<a id=next href="/b">next</a>)"));
        server.setPage("/b", html("Page B", R"(<p style="font-size:40px">Words to select by dragging over them</p>)"));
        page->initWeb();
        ASSERT_TRUE(open(server.url("/a")));
        clickOnPage(centreOf("next"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == server.url("/b"); }, kPageTimeout));
        platform::Clock::advance(BrowserPage::refreshDelay);
        ASSERT_TRUE(page->controls().back->isEnabled());
    }
};

// A link that names another window, and a script that opens one on a click.
// (The engine drops a new window nobody takes.)
TEST_P(BrowserNavigationTest, ARequestForANewWindowLoadsInTheBrowsersOwnPage)
{
    struct Case
    {
        const char* name;
        QString body;
    };
    const Case cases[] = {
        {"target=_blank", R"(<a id=go href="/target" target="_blank" style="font-size:40px">go</a>)"},
        {"window.open", R"html(<button id=go style="font-size:40px" onclick="window.open('/target')">go</button>)html"},
    };
    server.setPage("/target", html("Target", ""));
    page->initWeb();
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/from-%1").arg(&c - cases);
        server.setPage(path, html("From", c.body));
        ASSERT_TRUE(open(server.url(path)));

        clickOnPage(centreOf("go"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/target") == hits + 1; }, kPageTimeout));
        ++hits;
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == server.url("/target"); }, kPageTimeout))
            << "the browser heard the load finish";
        EXPECT_EQ(page->pageTitle(), "Target");
        platform::Clock::advance(BrowserPage::refreshDelay);
        EXPECT_EQ(page->controls().address->text(), server.url("/target").toString());
        EXPECT_TRUE(page->controls().back->isEnabled());

        tap(page->controls().back);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "From"; }, kPageTimeout))
            << "the page that asked for the window is one step back";
    }

    // A script that opens a window by itself, without a click, opens nothing.
    server.setPage("/popup", html("Popup", "<script>window.open('/target')</script>"));
    ASSERT_TRUE(open(server.url("/popup")));
    QTest::qWait(500);
    EXPECT_EQ(server.hits("/target"), hits);
    EXPECT_EQ(page->pageTitle(), "Popup");
}

// On the phone a finger's swipe goes back; a mouse drag selects or scrolls
// and never leaves the page, on either device.
TEST_P(BrowserNavigationTest, AMouseDragStaysOnThePageAndOnlyAPhoneSwipeGoesBack)
{
    openTwoPages();
    const QPoint text(20, 40);

    struct Drag
    {
        const char* name;
        QPoint from, by;
    };
    const Drag drags[] = {
        {"selecting left to right", text, {200, 0}},
        {"selecting right to left", text + QPoint(200, 0), {-150, 10}},
        {"scrolling up", {150, 300}, {0, -120}},
    };
    for (const Drag& drag : drags) {
        mouseDrag(drag.from, drag.by);
        QTest::qWait(500);
        EXPECT_EQ(page->webView()->url().path(), "/b") << drag.name;
    }

    touchSwipe({40, 200}, {200, 0});
    if (isTablet()) {
        QTest::qWait(500);
        EXPECT_EQ(page->webView()->url().path(), "/b") << "the tablet has no swipe";
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page A"; }, kPageTimeout));
    }
}

// The login page sends itself once filled; Back then leads to it.
TEST_P(BrowserNavigationTest, BackAfterALoginSentItselfReturnsToTheLoginPage)
{
    server.setPage("/login", html("Login", R"(<form action="/done" method=get>
        <input type=text name=user id=u><input type=password name=password id=p></form>)"));
    server.setPage("/done?user=ann&password=pw", html("Done", ""));
    auto item = addItem(website, "Bank", {{"Login", "ann"}, {"Password", "pw"}});
    handOver(server.url("/login"), item, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Done"; }, kPageTimeout));
    platform::Clock::advance(BrowserPage::refreshDelay);
    ASSERT_TRUE(page->controls().back->isEnabled());

    tap(page->controls().back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Login"; }, kPageTimeout));
    EXPECT_EQ(page->webView()->url().path(), "/login");
    platform::Clock::advance(BrowserPage::refreshDelay);
    EXPECT_FALSE(page->controls().back->isEnabled()) << "nothing came before the login page";
    EXPECT_TRUE(page->controls().forward->isEnabled());
}

// "host:port/path" reads with the host as a scheme unless told apart by the
// port number that follows.
TEST_P(BrowserNavigationTest, AnAddressWithAPortAndNoSchemeLoadsOverHttp)
{
    server.setPage("/typed", html("Typed", ""));
    server.setPage("/handed", html("Handed", ""));
    const auto withoutScheme = [&](const QString& host, const QString& path) {
        QUrl url = server.url(path);
        url.setHost(host);
        return url.toString().mid(QStringLiteral("http://").size());
    };
    page->initWeb(); // an empty browser waits for an address
    for (const QChar c : withoutScheme("bank.localhost", "/typed"))
        QTest::keyClick(window->windowHandle(), c.toLatin1());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/typed") == 1 || !alertMessages().isEmpty(); }, kPageTimeout));
    EXPECT_EQ(alertMessages(), QStringList());
    EXPECT_EQ(server.hits("/typed"), 1);

    page->setURL(QUrl(withoutScheme("localhost", "/handed")));
    page->initWeb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/handed") == 1 || !alertMessages().isEmpty(); }, kPageTimeout));
    EXPECT_EQ(alertMessages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserNavigationTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
