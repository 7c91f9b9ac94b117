// The picture tour: which pictures in which order, paging by Next, by the
// page control and by drags, and closing the way it was opened.
#include "browse/root/LiteShowPages.h"
#include "browse/root/Lite_ShowViewController_iphone.h"
#include "platform/app/Clock.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

using platform::Clock;
using platform::Window;
using Screen = LiteShowPages::Screen;

namespace {

// One row of the order table: pageArray(screen, startOrder) must return exactly these names in
// this order.
struct PagesCase
{
    Screen screen;
    // Held in 64 bits so that the last row's 4294967297 reaches pageArray whole; cut to 32 bits it
    // would be 1, which starts with the second picture.
    qint64 startOrder;
    QStringList names;
};

class RootTourPages : public ::testing::TestWithParam<PagesCase>
{
};

TEST_P(RootTourPages, NamesInStartOrder)
{
    const PagesCase& c = GetParam();
    EXPECT_EQ(LiteShowPages::pageArray(c.screen, c.startOrder), c.names);
}

// The rows cover three orders: 0 gives pictures 1-2-3, 1 gives 2-1-3, and the other values tried
// (5, -1 and 4294967297) give 3-2-1. The screen changes only the ending of the names.
INSTANTIATE_TEST_SUITE_P(
    Orders, RootTourPages,
    ::testing::Values(PagesCase{Screen::PhoneShort, 0, {"full_1.png", "full_2.png", "full_3.png"}},
                      PagesCase{Screen::PhoneTall, 1, {"full_2_5.png", "full_1_5.png", "full_3_5.png"}},
                      PagesCase{Screen::PhoneTall, 5, {"full_3_5.png", "full_2_5.png", "full_1_5.png"}},
                      PagesCase{Screen::TabletLandscape, 0, {"full_1_hp.png", "full_2_hp.png", "full_3_hp.png"}},
                      PagesCase{Screen::TabletPortrait, -1, {"full_3_sp.png", "full_2_sp.png", "full_1_sp.png"}},
                      // A start order past 32 bits is not read as 1 or 0.
                      PagesCase{Screen::PhoneShort, (qint64(1) << 32) + 1, {"full_3.png", "full_2.png", "full_1.png"}}));

TEST(RootTourPaging, PageForOffset)
{
    struct Case
    {
        double offset;
        double width;
        int page;
    };
    // The page is the nearest one, and it changes at half a width: 159 of 320 is still page 0, 160
    // is page 1, and 480, one and a half widths, is page 2. A width of zero or less and an offset
    // that is not a number both give page 0, so no bad division reaches the page number.
    const Case cases[] = {
        {0, 320, 0},   {159, 320, 0},   {160, 320, 1},   {479, 320, 1},   {480, 320, 2}, {640, 320, 2},
        {5000, 320, 2}, {-300, 320, 0}, // beyond the ends: the nearest page
        {100, 0, 0},   {100, -5, 0},    {std::numeric_limits<double>::quiet_NaN(), 320, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiteShowPages::pageForOffset(c.offset, c.width), c.page) << c.offset << " / " << c.width;
    EXPECT_EQ(LiteShowPages::nextPage(0), 1);
    // Page 2 is the last of three, and -1 is the answer for "no next page", so a caller must test
    // for it before scrolling.
    EXPECT_EQ(LiteShowPages::nextPage(2), -1);
}

// The phone tour pushed as the root of a stack in a shown window.
class RootTourScreen : public ::testing::Test
{
protected:
    // The clock goes manual before any screen is built, so time on it moves only when settle()
    // advances it. The fixture never deletes tour and stack itself; TearDown() only lets the
    // window go.
    void show(bool tall)
    {
        Clock::setManual(true);
        window = std::make_unique<Window>(Window::phoneSize(tall));
        tour = new Lite_ShowViewController_iphone(platform::UserDefaults::standard());
        stack = new platform::NavigationController(tour);
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // The window goes first, then the deletions it may have put off with deleteLater() are
        // carried out, since no event loop runs here to do it. The clock returns to real time
        // last, for the tests that follow.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setManual(false);
    }
    // The tests take one second of manual time as enough for a scroll or a transition to end, and
    // it costs no real waiting.
    void settle() { Clock::advance(1.0); }
    int page() const { return tour->pageControl->currentPage(); }
    int offsetX() const { return tour->scrollView->contentOffset().x(); }
    // A negative dx pulls the content left, towards later pages. The way is made in two moves:
    // drag(-170) goes from x 160 to 75 and then to -10. It settles before returning, so callers
    // read the resting offset.
    void drag(int dx)
    {
        QWidget* scroll = tour->scrollView;
        const QPoint start(160, 200);
        QTest::mousePress(scroll, Qt::LeftButton, {}, start);
        QTest::mouseMove(scroll, start + QPoint(dx / 2, 0));
        QTest::mouseMove(scroll, start + QPoint(dx, 0));
        QTest::mouseRelease(scroll, Qt::LeftButton, {}, start + QPoint(dx, 0));
        settle();
    }

    std::unique_ptr<Window> window;
    Lite_ShowViewController_iphone* tour = nullptr;
    platform::NavigationController* stack = nullptr;
};

TEST_F(RootTourScreen, TallScreenShowsTallPicturesSideBySide)
{
    show(true);
    EXPECT_TRUE(stack->isNavigationBarHidden());
    EXPECT_EQ(tour->pageArray(), QStringList({"full_1_5.png", "full_2_5.png", "full_3_5.png"}));
    const QList<QWidget*> pages = tour->scrollView->subviews();
    // Stops the test here if the count is wrong, because the loop below indexes three pages.
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages.at(i)->geometry(), QRect(i * 320, 0, 320, 568));
        auto* picture = qobject_cast<platform::ImageView*>(pages.at(i));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->image().isNull()) << tour->pageArray().at(i).toStdString();
    }
    EXPECT_EQ(tour->pageControl->y(), 568 - 80);
    EXPECT_EQ(tour->pageControl->numberOfPages(), 3);
}

TEST_F(RootTourScreen, ShortScreenKeepsThePageControlInPlace)
{
    show(false);
    EXPECT_EQ(tour->pageArray(), QStringList({"full_1.png", "full_2.png", "full_3.png"}));
    EXPECT_EQ(tour->pageControl->y(), 392);
    // Building again starts over from scratch, in the new order.
    tour->initData(1);
    EXPECT_EQ(tour->pageArray(), QStringList({"full_2.png", "full_1.png", "full_3.png"}));
    // Three and not six: the pictures of the first build must have left the scroll view.
    EXPECT_EQ(tour->scrollView->subviews().size(), 3);
}

TEST_F(RootTourScreen, NextPagesForwardAndStopsOnTheLastPage)
{
    show(true);
    WindowTaps::tap(tour->nextBtn);
    // The page control shows the new page right after the tap, while the offset is checked only
    // once the scroll has had its time.
    EXPECT_EQ(page(), 1);
    settle();
    EXPECT_EQ(offsetX(), 320);
    WindowTaps::tap(tour->nextBtn);
    settle();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(offsetX(), 640);
    // A third tap on page 2 of three has nowhere to go: page and offset must stay at 2 and 640.
    WindowTaps::tap(tour->nextBtn);
    settle();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(offsetX(), 640);
}

TEST_F(RootTourScreen, DragsTurnPagesAndThePageControlFollows)
{
    show(true);
    drag(-170); // more than half a page to the right
    EXPECT_EQ(offsetX(), 320);
    EXPECT_EQ(page(), 1);
    drag(-20); // a short drag springs back
    EXPECT_EQ(offsetX(), 320);
    EXPECT_EQ(page(), 1);
    // From 320 back by 170 leaves the offset at 150, below the half-way mark of 160, so page 0 is
    // the nearest.
    drag(170);
    EXPECT_EQ(offsetX(), 0);
    EXPECT_EQ(page(), 0);
    drag(300); // nothing left of the first page
    EXPECT_EQ(offsetX(), 0);
}

TEST_F(RootTourScreen, PageControlTapScrollsAndBackDoReturns)
{
    show(true);
    platform::PageControl* control = tour->pageControl;
    // The tap lands two pixels from the right end, yet it turns one page on, not straight to the
    // last.
    WindowTaps::tapAt(control, QPoint(control->width() - 2, control->height() / 2));
    settle();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(offsetX(), 320);
    tour->backDo();
    settle();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(offsetX(), 0);
}

TEST_F(RootTourScreen, CloseFollowsTheOpeningMode)
{
    show(true);
    QSignalSpy slideOut(tour, &Lite_ShowViewController_iphone::slideOutRequested);

    // In mode 1 closing only asks to be slid out, through the signal; the tour itself stays in the
    // stack, which the check after the pop relies on.
    tour->setIsSliderView(1);
    WindowTaps::tap(tour->closeBtn);
    EXPECT_EQ(slideOut.count(), 1);

    // Pushed: the stack pops it.
    auto* pushed = new Lite_ShowViewController_iphone(platform::UserDefaults::standard());
    stack->pushViewController(pushed, false);
    WindowTaps::tap(pushed->closeBtn);
    settle();
    EXPECT_EQ(stack->topViewController(), tour);

    // Presented: it is dismissed.
    auto* presented = new Lite_ShowViewController_iphone(platform::UserDefaults::standard());
    presented->setIsSliderView(2);
    stack->presentViewController(presented, false);
    ASSERT_EQ(stack->presentedViewController(), presented);
    WindowTaps::tap(presented->closeBtn);
    settle();
    EXPECT_EQ(stack->presentedViewController(), nullptr);
    // The spy listens to the first tour alone, so a count still at 1 means that closing the other
    // two did not ask for it to slide out again.
    EXPECT_EQ(slideOut.count(), 1);
}

} // namespace
