/*
 * Tests a navigation stack inside a shown window: pushing and popping, the bar above the content,
 * and screens presented over the whole stack. Recording controllers write "name:hook" lines into
 * one shared list, so comparing that list checks both which hooks ran and in what order. Tests
 * clear the list after their own setup steps where only the later hooks matter. Controllers with a
 * QObject owner survive being popped, others are deleted later, so tests about lifetime flush the
 * pending deletes before looking.
 */
#include "UiRecordingController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "DeferredDeletes.h"

#include "WindowTaps.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A shown window whose root is a navigation stack starting at "root".
class UiNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = new UiRecordingController("root", &log);
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        // Showing the window has already run the root's load and appearance hooks. Dropping them
        // lets each test compare the log from an empty start.
        log.clear();
    }

    // Declared before the window, so it is destroyed after it: a hook that runs while the window
    // is torn down still has a list to write to.
    QStringList log;
    Window window{Window::phoneSize(true)};
    UiRecordingController* root = nullptr;
    NavigationController* navigation = nullptr;
};

} // namespace

TEST_F(UiNavigationTest, PushAndPopRunHooksInOrder)
{
    auto* second = new UiRecordingController("second", &log);
    navigation->pushViewController(second, true);
    // The new view is loaded before anyone is told of the change. Then the leaving screen goes
    // first in each pair, and both "will" hooks come before either "did" hook.
    EXPECT_EQ(log, QStringList({"second:load", "root:willDisappear", "second:willAppear", "root:didDisappear",
                                "second:didAppear"}));
    EXPECT_EQ(navigation->topViewController(), second);
    EXPECT_EQ(second->navigationController(), navigation);
    EXPECT_TRUE(second->view()->isVisible());
    EXPECT_FALSE(root->view()->isVisible());

    log.clear();
    // The popped controller is handed back to the caller. The hooks mirror those of the push,
    // without a second load for the root.
    EXPECT_EQ(navigation->popViewController(true), second);
    EXPECT_EQ(log, QStringList({"second:willDisappear", "root:willAppear", "second:didDisappear", "root:didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>({root}));
}

TEST_F(UiNavigationTest, PopAtRootDoesNothing)
{
    // The stack never becomes empty: at the root a pop returns null and runs no hooks.
    EXPECT_EQ(navigation->popViewController(true), nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(UiNavigationTest, PopToRootTellsOnlyTheLeavingTopAndTheRoot)
{
    auto* second = new UiRecordingController("second", &log);
    auto* third = new UiRecordingController("third", &log);
    navigation->pushViewController(second, false);
    navigation->pushViewController(third, false);
    log.clear();

    // The removed controllers come back in stack order, lowest first. The second one was already
    // covered, so it leaves without any hooks.
    const QList<ViewController*> popped = navigation->popToRootViewController(true);
    EXPECT_EQ(popped, QList<ViewController*>({second, third}));
    EXPECT_EQ(log, QStringList({"third:willDisappear", "root:willAppear", "third:didDisappear", "root:didAppear"}));
}

TEST_F(UiNavigationTest, PoppedControllersAreDeletedUnlessSomeoneOwnsThem)
{
    QObject owner;
    // A QPointer becomes null when its object is deleted, which makes the deletion observable
    // without touching freed memory.
    QPointer<ViewController> adopted = new UiRecordingController("adopted", &log);
    // The extra argument gives this controller an owner, and that is the one difference between
    // the two.
    QPointer<ViewController> owned = new UiRecordingController("owned", &log, &owner);
    navigation->pushViewController(owned, false);
    navigation->pushViewController(adopted, false);
    navigation->popToRootViewController(false);
    // Popped controllers are deleted later, not during the pop, so the pending deletes have to run
    // before the pointers say anything.
    flushDeletes();
    EXPECT_TRUE(adopted.isNull());
    ASSERT_FALSE(owned.isNull());
    // A kept controller can be pushed again and appears again.
    log.clear();
    navigation->pushViewController(owned, false);
    EXPECT_TRUE(log.contains("owned:willAppear"));
}

TEST_F(UiNavigationTest, StackOffScreenRunsNoHooksUntilItAppears)
{
    QStringList offLog;
    auto* first = new UiRecordingController("first", &offLog);
    auto* second = new UiRecordingController("second", &offLog);
    NavigationController stack(first);
    // Asking for the view builds it without putting it on screen, so the log may contain loads but
    // no appearance hooks.
    stack.view();
    stack.pushViewController(second, false);
    EXPECT_EQ(offLog, QStringList({"first:load", "second:load"}));

    offLog.clear();
    // The root is visible, so embedding the stack makes it appear. Only its top screen is told;
    // the covered first one stays silent.
    root->addSubviewController(&stack);
    EXPECT_EQ(offLog, QStringList({"second:willAppear", "second:didAppear"}));
}

TEST_F(UiNavigationTest, BarShowsTitleAndBackCaptionAndBackTapPops)
{
    NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "root");
    EXPECT_FALSE(bar->backButton()->isVisible());

    auto* second = new UiRecordingController("second", &log);
    navigation->pushViewController(second, true);
    EXPECT_EQ(bar->titleLabel()->text(), "second");
    ASSERT_TRUE(bar->backButton()->isVisible());
    // The caption is the title of the screen below, the one a tap returns to.
    EXPECT_EQ(bar->backButton()->text(), "root");

    // A back title belongs to the screen being returned to and takes precedence over its title.
    // The bar has to follow the change while it is showing.
    root->navigationItem()->setBackTitle("Items");
    EXPECT_EQ(bar->backButton()->text(), "Items");

    // A tap goes through the same pop as a call from code: the stack and the bar's title both
    // change.
    WindowTaps::tap(bar->backButton());
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(bar->titleLabel()->text(), "root");
}

// A title never runs under the back button: one too wide for the centre
// moves off it, and one too wide for the room beside the button ends in an
// ellipsis, its whole text kept for screen readers.
TEST_F(UiNavigationTest, ATitleStaysClearOfTheBackButton)
{
    struct Case
    {
        QString title;
        bool elided;
    };
    const Case cases[] = {
        {"Short", false},
        {"All Categories", false},
        {"A title far too long for the bar of a phone to hold whole", true},
    };
    // A long caption below makes the back button compete with the title for room.
    root->setTitle("A long caption for the back button");
    NavigationBar* bar = navigation->navigationBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        navigation->pushViewController(new UiRecordingController(c.title, &log), false);
        // A fixed width of 320 makes the outcome independent of the window's size.
        bar->resize(320, bar->height());
        const QLabel* title = bar->titleLabel();
        ASSERT_TRUE(bar->backButton()->isVisible());
        EXPECT_GT(title->geometry().left(), bar->backButton()->geometry().right());
        // Measures the text actually shown, ellipsis included, so a title clipped by its label
        // would fail.
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        // The shown text differs from the full title exactly when it was shortened, while the
        // accessible name keeps the whole title in every case.
        EXPECT_EQ(title->text() != c.title, c.elided) << title->text().toStdString();
        EXPECT_EQ(title->accessibleName(), c.title);
        // Back to the root, so that each case starts with a stack of one.
        navigation->popViewController(false);
    }
}

// The back button is never cut: a caption beside which the title cannot
// stay centred gives way to "Back", and "Back" to the chevron alone.
TEST_F(UiNavigationTest, ABackCaptionGivesWaySoTheTitleStaysCentred)
{
    struct Case
    {
        QString backCaption;
        QString title;
        QString shownBack;
        bool centred;
    };
    // One row for each stage: the caption fits, the caption gives way to "Back", and the text
    // disappears altogether. In the last row the title is too wide to be centred even then, so
    // only its distance from the button is checked.
    const Case cases[] = {
        {"Sync", "Record Service", "Sync", true},
        {"Limit Attempts", "Attempt Times", "Back", true},
        {"Security", "Lock when the app has been idle", "", false},
    };
    NavigationBar* bar = navigation->navigationBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        root->setTitle(c.backCaption);
        navigation->pushViewController(new UiRecordingController(c.title, &log), false);
        bar->resize(320, bar->height());
        Button* back = bar->backButton();
        const QLabel* title = bar->titleLabel();
        EXPECT_EQ(back->text(), c.shownBack);
        // At least the width the button asks for, so its content is not cut.
        EXPECT_GE(back->width(), back->sizeHint().width());
        EXPECT_GT(title->geometry().left(), back->geometry().right());
        if (c.centred) {
            EXPECT_EQ(title->text(), c.title);
            // Half of the 320 bar is 160. The tolerance of one absorbs rounding when the leftover
            // width is odd.
            EXPECT_NEAR(title->geometry().center().x(), 160, 1);
        }
        navigation->popViewController(false);
    }
}

TEST_F(UiNavigationTest, BackButtonCaptionDefaultsToBackWithoutTitle)
{
    // With a null title there is nothing to name the previous screen by, so the bar falls back to
    // a fixed word.
    root->setTitle(QString());
    navigation->pushViewController(new UiRecordingController("second", &log), false);
    EXPECT_EQ(navigation->navigationBar()->backButton()->text(), "Back");
}

TEST_F(UiNavigationTest, BarButtonItemsRunTheirActionsAndReplaceTheBackButton)
{
    auto* second = new UiRecordingController("second", &log);
    navigation->pushViewController(second, false);
    // The actions capture these counters by reference, so they have to outlive the taps below.
    int cancels = 0;
    int dones = 0;
    second->navigationItem()->setLeftBarButtonItem(new BarButtonItem("Cancel", [&] { ++cancels; }));
    second->navigationItem()->setRightBarButtonItem(new BarButtonItem("Done", [&] { ++dones; }));

    NavigationBar* bar = navigation->navigationBar();
    EXPECT_FALSE(bar->backButton()->isVisible());
    EXPECT_EQ(bar->leftButton()->text(), "Cancel");
    WindowTaps::tap(bar->leftButton());
    WindowTaps::tap(bar->rightButton());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(dones, 1);
    // A left item takes the back button's place but not its effect: tapping "Cancel" runs the
    // action and leaves the stack alone.
    EXPECT_EQ(navigation->topViewController(), second);

    // A replaced item changes the button's caption and action.
    second->navigationItem()->setRightBarButtonItem(new BarButtonItem("Edit", [&] { dones += 10; }));
    EXPECT_EQ(bar->rightButton()->text(), "Edit");
    WindowTaps::tap(bar->rightButton());
    // 1 from "Done" plus 10 from "Edit" makes 11. Had the replaced action run as well, the result
    // would be 12.
    EXPECT_EQ(dones, 11);
}

TEST_F(UiNavigationTest, HidesBackButton)
{
    auto* second = new UiRecordingController("second", &log);
    navigation->pushViewController(second, false);
    // Set after the push, so the bar has to react while the screen is already showing.
    second->navigationItem()->setHidesBackButton(true);
    EXPECT_FALSE(navigation->navigationBar()->backButton()->isVisible());
}

TEST_F(UiNavigationTest, HiddenBarGivesTheContentTheWholeHeight)
{
    // The whole area is the bar plus the content, so hiding the bar must hand exactly its height
    // to the root's view.
    const int full = navigation->view()->height();
    EXPECT_EQ(root->view()->height(), full - NavigationBar::Height);
    navigation->setNavigationBarHidden(true, false);
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
    EXPECT_EQ(root->view()->height(), full);
}

namespace {

// A full-height screen: hides its stack's bar while it shows and shows it
// again as it leaves; it notes which stack it still reaches in each hook.
class BarHidingController : public ViewController
{
public:
    // The owner keeps a popped instance from being deleted by the stack, which the test needs in
    // order to read the fields afterwards.
    explicit BarHidingController(QObject* owner)
        : ViewController(owner)
    {
    }
    // Uses the stack without a null check, so the controller has to be linked to it before this
    // hook runs.
    void viewWillAppear(bool) override { navigationController()->setNavigationBarHidden(true); }
    void viewWillDisappear(bool) override
    {
        // Stored before it is used, and checked for null, so a link cut too early shows up as a
        // failed expectation and not as a crash.
        stackWhenLeaving = navigationController();
        if (stackWhenLeaving)
            stackWhenLeaving->setNavigationBarHidden(false);
    }
    // The link is expected to be gone by now: the stack lets go between the two hooks.
    void viewDidDisappear(bool) override { stackWhenGone = navigationController(); }

    NavigationController* stackWhenLeaving = nullptr;
    NavigationController* stackWhenGone = nullptr;
};

} // namespace

TEST_F(UiNavigationTest, AScreenTakenOffTheStackReachesItUntilItHasDisappeared)
{
    // Each entry removes the top screen by a different call and must end with the list on top. The
    // second argument is unused where a plain pop is enough.
    const std::pair<const char*, std::function<void(NavigationController*, ViewController*)>> ways[] = {
        {"pop", [](NavigationController* n, ViewController*) { n->popViewController(true); }},
        {"pop to root, list again",
         [](NavigationController* n, ViewController* list) {
             // Two transitions in a row: the list itself is taken off and pushed again, which
             // works because it has an owner and is not deleted in between.
             n->popToRootViewController(false);
             n->pushViewController(list, false);
         }},
        {"pop to the list", [](NavigationController* n, ViewController* list) { n->popToViewController(list, true); }},
        {"new stack",
         [](NavigationController* n, ViewController* list) {
             // Replaces the whole stack at once, keeping the root and the list but leaving out the
             // top screen.
             n->setViewControllers({n->viewControllers().first(), list}, false);
         }},
    };
    // Declared before the controllers it owns, so it outlives the local one created in each pass.
    QObject keeper;
    auto* list = new UiRecordingController("list", &log, &keeper);
    navigation->pushViewController(list, false);
    for (const auto& [name, takeOff] : ways) {
        SCOPED_TRACE(name);
        // A local object with an owner: the stack must not delete it when it is popped. It leaves
        // the owner's children by itself when the pass ends.
        BarHidingController full(&keeper);
        navigation->pushViewController(&full, true);
        ASSERT_FALSE(navigation->navigationBar()->isVisible());

        takeOff(navigation, list);
        EXPECT_EQ(navigation->topViewController(), list);
        // A non-null value also proves that the leaving hook ran.
        EXPECT_EQ(full.stackWhenLeaving, navigation);
        EXPECT_EQ(full.stackWhenGone, nullptr);
        EXPECT_EQ(full.parentViewController(), nullptr);
        // The leaving screen brought the bar back from its own hook. The list must then be laid
        // out for the smaller area, although the bar was still hidden when the change began.
        EXPECT_TRUE(navigation->navigationBar()->isVisible());
        EXPECT_TRUE(navigation->navigationBar()->backButton()->isVisible());
        EXPECT_EQ(navigation->navigationBar()->titleLabel()->text(), "list");
        EXPECT_EQ(list->view()->y(), 0) << "the list's view fills the content under the bar";
        EXPECT_EQ(list->view()->height(), navigation->view()->height() - NavigationBar::Height);
    }
}

TEST_F(UiNavigationTest, ModalPresentAndDismiss)
{
    auto* modal = new UiRecordingController("modal", &log);
    bool presented = false;
    root->presentViewController(modal, true, [&] { presented = true; });
    // Even with animation asked for, the completion has run by the time the call returns.
    EXPECT_TRUE(presented);
    // The stack presents on behalf of its child; the child's hooks follow.
    EXPECT_EQ(log, QStringList({"modal:load", "root:willDisappear", "modal:willAppear", "root:didDisappear",
                                "modal:didAppear"}));
    // The root sits inside the stack, so the stack becomes the presenter. Asking either of them
    // for the presented controller gives the same answer.
    EXPECT_EQ(modal->presentingViewController(), navigation);
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(navigation->presentedViewController(), modal);
    EXPECT_TRUE(modal->view()->isVisible());
    // The modal covers the whole window, bar included, and the stack beneath it is hidden.
    EXPECT_EQ(modal->view()->size(), window.size());
    EXPECT_FALSE(navigation->view()->isVisible());

    log.clear();
    bool dismissed = false;
    // Called on the presented controller itself, which has to pass the request on to its
    // presenter.
    modal->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(log, QStringList({"modal:willDisappear", "root:willAppear", "modal:didDisappear", "root:didAppear"}));
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(modal->presentingViewController(), nullptr);
    EXPECT_TRUE(navigation->view()->isVisible());
}

TEST_F(UiNavigationTest, PresentedStackDismissesFromItsInnerScreen)
{
    auto* inner = new UiRecordingController("inner", &log);
    auto* stack = new NavigationController(inner);
    root->presentViewController(stack, false);
    // The inner screen was not presented itself; it finds the presenter through the stack that
    // contains it.
    EXPECT_EQ(inner->presentingViewController(), navigation);

    // Dismissing from inside removes the whole presented stack, not just the inner screen.
    inner->dismissViewController(false);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(root->view()->isVisible());
}

TEST_F(UiNavigationTest, SecondPresentationWhilePresentingIsRefused)
{
    root->presentViewController(new UiRecordingController("first", &log), false);
    auto* second = new UiRecordingController("second", &log);
    bool ran = false;
    root->presentViewController(second, false, [&] { ran = true; });
    // A refused presentation must not run its completion, or the caller would believe the screen
    // is up.
    EXPECT_FALSE(ran);
    EXPECT_NE(navigation->presentedViewController(), second);
    // Nobody took over the refused controller, so it is still the test's to delete.
    delete second;
}

TEST_F(UiNavigationTest, DismissWithNothingPresentedDoesNothing)
{
    bool ran = false;
    // With nothing to dismiss, neither the completion nor any hook runs.
    root->dismissViewController(false, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(UiNavigationTest, DeletingAPresentedControllerShowsThePresenterAgain)
{
    auto* modal = new UiRecordingController("modal", &log);
    root->presentViewController(modal, false);
    // Deleted directly, without a dismissal. The presenter must drop its pointer and show its view
    // again.
    delete modal;
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(navigation->view()->isVisible());
}

TEST_F(UiNavigationTest, DeletingAPresenterTakesItsPresentationAway)
{
    // Owns the modal, so that it outlives its presenter and can be examined afterwards.
    QObject keeper;
    auto* host = new UiRecordingController("host", &log);
    window.setRootViewController(host);
    auto* modal = new UiRecordingController("modal", &log, &keeper);
    host->presentViewController(modal, false);
    ASSERT_TRUE(modal->view()->isVisible());
    // Taking the root away releases the host, and flushing the deletes destroys it. The modal
    // remains, but must be hidden and must no longer point to the presenter.
    window.setRootViewController(nullptr);
    flushDeletes();
    EXPECT_FALSE(modal->view()->isVisible());
    EXPECT_EQ(modal->presentingViewController(), nullptr);
}
