/*
 * Tests a popover anchored to a rectangle in a tablet-sized window: where it is placed, which way
 * its arrow points and how it is dismissed. A recording controller serves as content and logs its
 * hooks, while a counting delegate shows whether the user's tap or the program closed the popover.
 * Taps beside the frame go to the widget behind it, which asks the delegate first; dismissal by
 * code skips the delegate. One popover is reused across showings, so its content has to survive
 * being hidden.
 */
#include "UiRecordingController.h"

#include "platform/ui/Popover.h"
#include "platform/ui/PopoverFrame.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class CountingDelegate : public PopoverDelegate
{
public:
    // Set to false by a test to refuse the dismissal. The question is counted either way.
    bool allow = true;
    int asked = 0;
    int dismissed = 0;

    bool popoverControllerShouldDismissPopover(Popover*) override
    {
        ++asked;
        return allow;
    }
    void popoverControllerDidDismissPopover(Popover*) override { ++dismissed; }
};

class UiPopoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(new ViewController);
        window.makeKeyAndVisible();
        content = new UiRecordingController("content", &log);
        popover = new Popover(content, &window);
        // The size of the content alone, which the placement tests rely on when they judge the
        // room on each side.
        popover->setPopoverContentSize(QSize(300, 200));
        popover->setDelegate(&delegate);
    }

    QWidget* rootView() { return window.rootViewController()->view(); }
    // The frame's parent receives the taps that land beside the popover.
    QWidget* overlay() { return popover->frame()->parentWidget(); }

    QStringList log;
    Window window{Window::tabletSize(true)};
    UiRecordingController* content = nullptr;
    Popover* popover = nullptr;
    CountingDelegate delegate;
};

} // namespace

TEST_F(UiPopoverTest, ShowsContentBelowTheRectWithTheArrowUp)
{
    const QRect anchor(500, 100, 40, 30);
    popover->presentPopoverFromRect(anchor, rootView(), Popover::ArrowDirectionAny, true);
    ASSERT_TRUE(popover->isPopoverVisible());
    // The list of visible popovers is static, shared by the whole program, so it also shows that
    // no other test left one open.
    EXPECT_EQ(Popover::visiblePopovers(), QList<Popover*>({popover}));
    EXPECT_EQ(log, QStringList({"content:load", "content:willAppear", "content:didAppear"}));
    // The arrow points at the rectangle, so an arrow pointing up means the popover lies below it.
    EXPECT_EQ(popover->popoverArrowDirection(), Popover::ArrowDirectionUp);
    EXPECT_EQ(content->view()->size(), QSize(300, 200));
    const QRect frame = popover->frame()->geometry();
    // QRect's bottom is the last row inside: 100 + 30 - 1 = 129. The frame therefore starts at
    // 130, directly below the rectangle.
    EXPECT_EQ(frame.top(), anchor.bottom() + 1);
    EXPECT_NEAR(frame.center().x(), anchor.center().x(), 1);
}

TEST_F(UiPopoverTest, PicksTheSideWithRoom)
{
    struct Case
    {
        QRect anchor;
        int permitted;
        int expected;
    };
    // The first rectangle lies low, so the popover goes above it. With 10 points to the left the
    // content's 300 cannot fit there, so it goes to the right with the arrow pointing left. The
    // last row permits one direction only, and it is kept although just 100 points lie above,
    // fewer than the content's 200.
    const Case cases[] = {
        {QRect(500, 700, 40, 30), Popover::ArrowDirectionAny, Popover::ArrowDirectionDown},
        {QRect(10, 300, 40, 40), Popover::ArrowDirectionLeft | Popover::ArrowDirectionRight,
         Popover::ArrowDirectionLeft},
        {QRect(900, 300, 40, 40), Popover::ArrowDirectionLeft | Popover::ArrowDirectionRight,
         Popover::ArrowDirectionRight},
        {QRect(500, 100, 40, 30), Popover::ArrowDirectionDown, Popover::ArrowDirectionDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        popover->presentPopoverFromRect(c.anchor, rootView(), c.permitted, false);
        EXPECT_EQ(popover->popoverArrowDirection(), c.expected);
        const QRect frame = popover->frame()->geometry();
        EXPECT_TRUE(window.rect().contains(frame));
        // The rectangle is in the root view's coordinates and the frame in its parent's, so
        // comparing them needs both to start at the same corner.
        EXPECT_FALSE(frame.intersects(c.anchor));
        // Closes the popover so that the next case starts hidden.
        popover->dismissPopoverAnimated(false);
    }
}

TEST_F(UiPopoverTest, TapBesideDismissesAndTellsTheDelegate)
{
    popover->presentPopoverFromRect(QRect(500, 100, 40, 30), rootView(), Popover::ArrowDirectionAny, true);
    log.clear();
    // The point (5, 700) is far to the left of the popover, which is centred near x = 520.
    WindowTaps::tapAt(overlay(), QPoint(5, 700));
    EXPECT_EQ(delegate.asked, 1);
    EXPECT_EQ(delegate.dismissed, 1);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_TRUE(Popover::visiblePopovers().isEmpty());
    EXPECT_EQ(log, QStringList({"content:willDisappear", "content:didDisappear"}));
    // The content survives for the next showing.
    ASSERT_NE(popover->contentViewController(), nullptr);
}

TEST_F(UiPopoverTest, DelegateMayKeepItOpen)
{
    // The tap still asks, but a refusal leaves the popover open, and no dismissal is reported.
    delegate.allow = false;
    popover->presentPopoverFromRect(QRect(500, 100, 40, 30), rootView(), Popover::ArrowDirectionAny, true);
    WindowTaps::tapAt(overlay(), QPoint(5, 700));
    EXPECT_TRUE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.dismissed, 0);
}

TEST_F(UiPopoverTest, DismissalByCodeTellsTheDelegateNothing)
{
    popover->presentPopoverFromRect(QRect(500, 100, 40, 30), rootView(), Popover::ArrowDirectionAny, true);
    popover->dismissPopoverAnimated(false);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.asked, 0);
    EXPECT_EQ(delegate.dismissed, 0);
    // The popover is already hidden; a repeated dismissal has to be accepted quietly.
    popover->dismissPopoverAnimated(false);

    // Shown again, with the same content.
    log.clear();
    popover->presentPopoverFromRect(QRect(500, 100, 40, 30), rootView(), Popover::ArrowDirectionAny, true);
    // No "content:load" this time: the view built for the first showing is used again.
    EXPECT_EQ(log, QStringList({"content:willAppear", "content:didAppear"}));
}
