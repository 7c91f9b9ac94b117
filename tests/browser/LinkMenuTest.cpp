// A long press on the page: the link menu for links and pictures, and what
// its buttons do.
#include "BrowserScreenFixture.h"

#include "platform/ui/Pasteboard.h"

#include <QWebEngineView>

namespace {

// Pictures are small squares drawn in place; the positions are those of
// the page's window.
const QString kLinks = QStringLiteral(R"(<body style="margin:0">
<a id=plain href="/caf%C3%A9" style="position:absolute; left:20px; top:20px; width:150px; height:30px">café</a>
<a href="/wrapped" style="position:absolute; left:20px; top:80px"><img src="/pic.png" width=60 height=60></a>
<img src="/alone.png" style="position:absolute; left:20px; top:180px" width=60 height=60>
<a href="/bad%FFname" style="position:absolute; left:20px; top:280px; width:150px; height:30px">bad</a>
<p style="position:absolute; left:20px; top:340px">just text</p></body>)");

class LinkMenuTest : public BrowserScreenTest
{
protected:
    void SetUp() override
    {
        BrowserScreenTest::SetUp();
        server.setPage("/links", kLinks.toUtf8());
        page->initWeb();
        ASSERT_TRUE(open(server.url("/links")));
    }

    // Holds the pointer on the page at point (the web view's coordinates),
    // through the window.
    void holdAt(QPoint point, int ms)
    {
        QWidget* input = page->webView()->engineView()->focusProxy();
        ASSERT_NE(input, nullptr);
        const QPoint local = input->mapFrom(page->webView(), point);
        ASSERT_TRUE(WindowTaps::reachable(input, local));
        QWindow* handle = window->windowHandle();
        const QPoint at = input->mapTo(window.get(), local);
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::qWait(ms);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }

    // The title of the link menu a press at point brings up, or none.
    std::optional<QString> menuAt(QPoint point, int ms = 1200)
    {
        holdAt(point, ms);
        if (!QTest::qWaitFor([&] { return page->longPressActionSheet() != nullptr; }, 2000))
            return std::nullopt;
        return page->longPressActionSheet()->title();
    }
};

TEST_P(LinkMenuTest, ALinkOrAPictureOffersItsAddressAndNothingElseDoes)
{
    const QString base = server.url("/").toString().chopped(1);
    struct Case
    {
        QPoint at;
        std::optional<QString> title;
    };
    const Case cases[] = {
        {{60, 35}, base + QString::fromUtf8("/café")},   // escapes decoded for the title
        {{50, 110}, base + "/wrapped"},                  // a picture inside a link: the link
        {{50, 210}, base + "/alone.png"},                // a picture alone
        {{60, 295}, base + "/bad%FFname"},               // escapes that do not decode stay as they are
        {{40, 350}, std::nullopt},                       // text
        {{250, 400}, std::nullopt},                      // nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuAt(c.at), c.title) << c.at.x() << "," << c.at.y();
        if (platform::ActionSheet* sheet = page->longPressActionSheet())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
        processEvents();
    }
    EXPECT_EQ(menuAt({60, 35}, 400), std::nullopt) << "a short press is no long press";
    // and still a click on the link after all those long presses
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->webView()->url().path() == QString::fromUtf8("/café"); },
                                kPageTimeout));
}

TEST_P(LinkMenuTest, CopyTakesTheReadableAddressAndOpenLoadsIt)
{
    server.setPage(QString::fromUtf8("/caf%C3%A9"), html("Cafe", ""));
    ASSERT_TRUE(menuAt({60, 35}));
    pressSheetButton(page->longPressActionSheet(), "Copy");
    EXPECT_EQ(platform::Pasteboard::string(), server.url("/").toString().chopped(1) + QString::fromUtf8("/café"));

    ASSERT_TRUE(menuAt({60, 35}));
    pressSheetButton(page->longPressActionSheet(), "Open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Cafe"; }, kPageTimeout));
    EXPECT_TRUE(page->urlToHandle().isEmpty());
}

TEST_P(LinkMenuTest, WithoutTheHitTestScriptNoMenuComes)
{
    page->setHitTestScriptPath(QStringLiteral(":/no/such/JSTools.js"));
    EXPECT_EQ(menuAt({60, 35}), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Devices, LinkMenuTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
