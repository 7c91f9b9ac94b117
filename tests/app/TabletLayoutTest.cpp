// How the tablet's lock views and the panes under them lay themselves out
// for the orientation, and what a rotation does to the wizard.
#include "LaunchedDevice.h"

#include "browse/root/MainLayout_ipad.h"
#include "lock/EnterPssController_ipad.h"
#include "lock/FirstEnterController_ipad.h"
#include "lock/FirstIntroductController_ipad.h"
#include "lock/HintSetController_ipad.h"
#include "lock/SimlpPssController_ipad.h"
#include "core/Sarvex.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScrollView.h"

// Measures the lock views, the main panes and the first-run wizard on a tablet of 1024 by 768
// points, before and after rotations. The unlock tests launch with a store, the wizard tests
// without one. rotate() lets the layout settle before anything is read. The static casts to the
// tablet controllers depend on the suite being run for the tablet family alone.
class TabletLayout : public LaunchedDevice
{
protected:
    void rotate(int orientation)
    {
        ASSERT_TRUE(window()->setInterfaceOrientation(orientation));
        settle();
    }
    FirstIntroductController_ipad* tabletWizard() { return static_cast<FirstIntroductController_ipad*>(wizard()); }
};

TEST_P(TabletLayout, TheUnlockPanelSitsAboveTheCentreInBothOrientations)
{
    launchWithStore();
    auto* screen = static_cast<EnterPssController_ipad*>(masterScreen());
    ASSERT_TRUE(isUp(screen));
    EXPECT_EQ(screen->view()->geometry(), QRect(0, 0, 1024, 768));
    // Centred across, (1024 - 320) / 2 = 352, and 100 points above the middle, (768 - 237) / 2 =
    // 265 rounded down, less 100 = 165. In portrait the same rule gives 224 and 393 - 100 = 293.
    EXPECT_EQ(screen->allView()->geometry(), QRect(352, 165, 320, 237));

    rotate(platform::InterfaceOrientationPortrait);
    EXPECT_EQ(screen->view()->geometry(), QRect(0, 0, 768, 1024));
    EXPECT_EQ(screen->allView()->geometry(), QRect(224, 293, 320, 237));
}

// The panes come after the first frame; a rotation before it still lays them
// out for the orientation the screen has then.
TEST_P(TabletLayout, PanesFilledAfterTheFirstFrameFollowARotationBeforeIt)
{
    launchWithStore();
    startLaunch();
    // Guards the premise: were the launch already finished, the rotation would meet filled panes
    // and the test would no longer cover the early case.
    ASSERT_FALSE(ipad->isLaunchFinished());
    ASSERT_TRUE(window()->setInterfaceOrientation(platform::InterfaceOrientationPortrait));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ipad->isLaunchFinished(); }, 5000));
    settle();

    MainViewController_ipad* main = ipad->mainView();
    const MainLayout_ipad portrait = MainLayout_ipad::forOrientation(false);
    EXPECT_FALSE(main->isHorizontal());
    EXPECT_EQ(main->leftView->geometry(), portrait.left);
    EXPECT_EQ(main->categorgNaviContor()->view()->parentWidget(), main->leftView);
    // The navigation view lies inside leftView, so its frame starts at the origin and only the
    // size comes from the layout.
    EXPECT_EQ(main->categorgNaviContor()->view()->geometry(), QRect(QPoint(0, 0), portrait.left.size()));
    EXPECT_TRUE(isUp(masterScreen()));
}

TEST_P(TabletLayout, TheUnlockKeypadSitsFiftyPointsAboveTheCentre)
{
    launchWithStore([](Setting& setting) {
        // With these two settings, coming back from the background asks for the short code on the
        // keypad. The code is stored encrypted under the master password, so the app is unlocked
        // with that first.
        setting.setFloat3Flag(true);
        setting.setString1(Sarvex::encrypt("1234", password));
    });
    enterPassword(password);
    delegate->didEnterBackground();
    settle();
    auto* keypad = static_cast<SimlpPssController_ipad*>(this->keypad());
    ASSERT_TRUE(isUp(keypad));
    const QSize panel = keypad->allView()->size();
    // The panel's size is read from the view, so the check holds for whatever size it has; only
    // the centring and the 50 points are fixed.
    EXPECT_EQ(keypad->allView()->pos(), QPoint((1024 - panel.width()) / 2, (768 - panel.height()) / 2 - 50));

    rotate(platform::InterfaceOrientationPortrait);
    EXPECT_EQ(keypad->view()->size(), QSize(768, 1024));
    EXPECT_EQ(keypad->allView()->pos(), QPoint((768 - panel.width()) / 2, (1024 - panel.height()) / 2 - 50));
}

TEST_P(TabletLayout, TheWizardPagesFollowTheOrientation)
{
    launch();
    FirstIntroductController_ipad* intro = tabletWizard();
    auto* form = static_cast<FirstEnterController_ipad*>(intro->firstEnterContor());
    auto* hintForm = static_cast<HintSetController_ipad*>(intro->hintContor());
    // Six pages lie side by side, each as wide as the screen, so page n, counted from 0, starts at
    // n times the width: the password form at 3 * 1024 = 3072, the hint form at 4 * 1024 = 4096.
    // In portrait they start at 3 * 768 = 2304 and 4 * 768 = 3072.
    EXPECT_EQ(intro->scrollView()->contentSize(), QSize(6 * 1024, 768));
    EXPECT_EQ(form->view()->geometry(), QRect(3072, 0, 1024, 768));
    EXPECT_EQ(hintForm->view()->geometry(), QRect(4096, 0, 1024, 768));
    EXPECT_EQ(form->allView()->y(), 50);
    EXPECT_EQ(intro->view6()->x(), 5 * 1024);

    rotate(platform::InterfaceOrientationPortrait);
    EXPECT_EQ(intro->scrollView()->contentSize(), QSize(6 * 768, 1024));
    EXPECT_EQ(form->view()->geometry(), QRect(2304, 0, 768, 1024));
    EXPECT_EQ(hintForm->view()->geometry(), QRect(3072, 0, 768, 1024));
    EXPECT_EQ(form->allView()->y(), 260);
    EXPECT_EQ(form->allView()->x(), (768 - form->allView()->width()) / 2);
}

TEST_P(TabletLayout, RotatingTheWizardReturnsToTheFirstPageWithNothingOpen)
{
    launch();
    FirstIntroductController_ipad* intro = tabletWizard();
    // Scrolling to page 4, the hint page, also focuses its field, and the security panel is opened
    // next, so the rotation has a page, a focus and a panel to reset.
    intro->scrollView()->setContentOffset(QPoint(4 * 1024, 0));
    settle();
    ASSERT_EQ(intro->pageControl()->currentPage(), 4);
    ASSERT_TRUE(intro->hintContor()->hintField()->isFirstResponder());
    intro->doIsSecurite();
    advance(1);
    ASSERT_TRUE(intro->scuriteIntrView()->isVisible());

    // The first turn stays in landscape; the second narrows the pages from 1024 to 768. An offset
    // of 4096 kept across it would fall between two pages, as page 4 then starts at 3072.
    rotate(platform::InterfaceOrientationLandscapeLeft);
    rotate(platform::InterfaceOrientationPortrait);
    EXPECT_EQ(intro->pageControl()->currentPage(), 0);
    EXPECT_EQ(intro->scrollView()->contentOffset(), QPoint(0, 0));
    EXPECT_FALSE(intro->scuriteIntrView()->isVisible());
    EXPECT_FALSE(intro->hintContor()->hintField()->isFirstResponder());
    EXPECT_FALSE(intro->firstEnterContor()->firstField()->isFirstResponder());
    // The reset only goes back to the start; the wizard itself has to stay up.
    EXPECT_TRUE(intro->isActive());
}

TEST_P(TabletLayout, TheSecurityPanelOpensAndClosesOverThePages)
{
    launch();
    FirstIntroductController_ipad* intro = tabletWizard();
    intro->pageControl()->setCurrentPage(2);
    intro->doSrcoll(false);
    tap(intro->isScuritBtn());
    advance(1);
    EXPECT_TRUE(intro->scuriteIntrView()->isVisible());
    // A view can be visible while still fading in, so the full alpha shows that the opening has
    // finished.
    EXPECT_EQ(platform::ViewAnimation::alpha(intro->scuriteIntrView()), 1);
    tap(intro->scuriteCloseBtn());
    advance(1);
    EXPECT_FALSE(intro->scuriteIntrView()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tablet, TabletLayout, ::testing::Values(platform::DeviceFamily::Tablet), deviceName);
