// The hub: the one alert registry, the refresh after a sync pass with its
// self-closing alert, and the shared look set at launch.
#include "StoreFixture.h"

#include "app/AppDelegate.h"
#include "edit/ImagePickerController.h"

#include "platform/app/Clock.h"
#include "platform/app/NotificationCenter.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/mail/MailProgram.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Each test builds a Hub, which is an app delegate over its own store, and then a Shown, which
// supplies a key window and counts reload notifications. The tests call the delegate directly and
// read the result from the visible alerts, the registered alert and that count. Alerts, the mail
// launcher and the clock are reached through static calls and so outlive a single test's objects,
// which is why alerts are dismissed and the launcher is reset at the end. Timed behaviour is
// driven by advancing the clock by hand.
QStringList visibleAlertTitles()
{
    QStringList titles;
    for (auto* alert : platform::AlertView::visibleAlerts())
        titles << alert->title();
    return titles;
}

// The hub of one app instance over a fresh data folder, its clock held still.
struct Hub
{
    // Declared before app because members are built in this order and app reads the store's
    // folder. Destruction runs the other way, so the app goes before the store.
    StoreFixture store;
    AppDelegate app{DataFolder::below(store.folder())};
    AppDelegate* operator->() { return &app; }
};

// Built after the Hub in each test, so it is destroyed first, while the delegate still exists.
struct Shown
{
    explicit Shown(AppDelegate& hub)
    {
        window.makeKeyAndVisible();
        // The name must match what the refresh posts, odd spelling included, or reloads stays 0.
        // The lambda counts through this, so the object has to stay where it was built.
        hub.notifications().addObserver(&observer, "dropbox_notifiction_name", [this](const QVariant&) { ++reloads; });
    }
    ~Shown()
    {
        // The list of visible alerts is shared by the whole process; one left open would turn up
        // among the titles the next test compares.
        for (auto* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
    }
    platform::Window window;
    QObject observer;
    int reloads = 0;
};

} // namespace

// The registry holds a single entry: registering the sheet replaces the first alert, so closing
// reaches the sheet alone and the alert stays up, no longer registered.
TEST(Hub, OnlyTheLastRegisteredAlertIsDismissedWithItsCancelIndex)
{
    Hub f;
    Shown shown(f.app);
    auto* first = new platform::AlertView("First", "", nullptr, "OK");
    first->show();
    f->alerts().setClose_PopView(first);
    auto* sheet = new platform::ActionSheet("Sheet", nullptr, "Cancel", "Delete");
    // Minus one is no button index, so a dismissal that never came is told apart from one with
    // button 0.
    int dismissedWith = -1;
    QObject::connect(sheet, &platform::ButtonPrompt::dismissed, [&](int index) { dismissedWith = index; });
    sheet->showInView(&shown.window);
    f->alerts().setClose_PopView(sheet);

    f->alerts().closeModalView();
    // Buttons are numbered from 0 with "Delete" first, which makes "Cancel" index 1.
    EXPECT_EQ(dismissedWith, 1) << "the cancel button comes after the destructive one";
    EXPECT_TRUE(platform::ActionSheet::visibleSheets().isEmpty());
    EXPECT_EQ(visibleAlertTitles(), QStringList{"First"});
    EXPECT_EQ(f->alerts().close_PopView(), nullptr);
    f->alerts().closeModalView(); // nothing registered: nothing happens
    EXPECT_EQ(visibleAlertTitles(), QStringList{"First"});
}

TEST(Hub, SyncRefreshPostsTheReloadAndTheToldSyncShowsTheTipForTwoSeconds)
{
    Hub f;
    Shown shown(f.app);
    auto* question = new platform::AlertView("Question", "", nullptr, "OK");
    question->show();
    f->alerts().setClose_PopView(question);

    // Zero stands for no lock screen; with 1 the same calls show no tip, as
    // SyncRefreshUnderALockScreenShowsNoTip checks.
    f->core().session().setHavePassView(0);
    f->dropbox_ServToLacl_FlashDate_UI();
    EXPECT_EQ(shown.reloads, 1);
    EXPECT_TRUE(visibleAlertTitles().isEmpty()) << "the registered alert went, no tip before the service answers";
    f->dropbox_SyncTold();
    EXPECT_EQ(visibleAlertTitles(), QStringList{"Record Service sync successed."});
    // Asserted, not just expected, because the next line calls a method on the pointer.
    ASSERT_TRUE(f->alerts().close_PopView());
    EXPECT_EQ(f->alerts().close_PopView()->buttonTitleAtIndex(0), "OK");

    // The tip must close at two seconds exactly, and closing it must clear the registry as well.
    platform::Clock::advance(2.0);
    EXPECT_TRUE(visibleAlertTitles().isEmpty());
    EXPECT_EQ(f->alerts().close_PopView(), nullptr);
}

// The tip's timer closes the tip alone: an alert and a composer opened
// within its two seconds stay, the alert still registered.
TEST(Hub, TheTipLeavesWhatWasOpenedMeanwhile)
{
    Hub f;
    Shown shown(f.app);
    // Stands in for starting a real mail program and reports success. It is set statically, so the
    // last line of the test takes it out again.
    platform::MailProgram::setLauncher([](const QString&) { return true; });
    auto* root = new platform::ViewController;
    shown.window.setRootViewController(root);
    f->core().session().setHavePassView(0);
    f->dropbox_SyncTold();

    // One second now and one after the new alert and composer are up make the tip's two. By then
    // the registry holds the later alert, so a timer that closed whatever is registered would take
    // the wrong one.
    platform::Clock::advance(1.0);
    auto* later = new platform::AlertView("Confirm restore", "", nullptr, "Cancel");
    later->show();
    f->alerts().setClose_PopView(later);
    // A QPointer turns null when its object is deleted, so the later check on composer proves it
    // is still alive before it is used.
    QPointer<platform::MailComposeViewController> composer = f->appMailController();
    root->presentViewController(composer, false);
    platform::Clock::advance(1.0);

    EXPECT_EQ(visibleAlertTitles(), QStringList{"Confirm restore"});
    EXPECT_EQ(f->alerts().close_PopView(), later);
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->presentingViewController(), root);
    EXPECT_EQ(f->appMailController(), composer.data());
    root->dismissViewController(false);
    platform::MailProgram::setLauncher({});
}

// closeModalView drops the composer and the picker it dismisses: the next
// use makes new ones.
TEST(Hub, CloseModalViewDropsTheComposerAndThePicker)
{
    Hub f;
    Shown shown(f.app);
    platform::MailProgram::setLauncher([](const QString&) { return true; });
    auto* root = new platform::ViewController;
    shown.window.setRootViewController(root);
    QPointer<platform::MailComposeViewController> composer = f->appMailController();
    QPointer<ImagePickerController> picker = f->m_pickerController();
    root->presentViewController(composer, false);

    f->closeModalView();
    // Either outcome will do: the composer is already deleted, or it still exists but nothing
    // presents it.
    EXPECT_TRUE(!composer || !composer->presentingViewController());
    // If the old composer is gone, data() is null and this asks only that a new one is made.
    EXPECT_NE(f->appMailController(), composer.data());
    EXPECT_NE(f->m_pickerController(), picker.data());
    // Kept from one use to the next while nothing closes them.
    EXPECT_EQ(f->appMailController(), f->appMailController());
    EXPECT_EQ(f->m_pickerController(), f->m_pickerController());
    platform::MailProgram::setLauncher({});
}

// The reload is still posted under the lock, so the lists refresh; only the tip is held back.
TEST(Hub, SyncRefreshUnderALockScreenShowsNoTip)
{
    Hub f;
    Shown shown(f.app);
    f->core().session().setHavePassView(1);
    f->dropbox_ServToLacl_FlashDate_UI();
    f->dropbox_SyncTold();
    EXPECT_EQ(shown.reloads, 1);
    EXPECT_TRUE(visibleAlertTitles().isEmpty());
}

TEST(Hub, LaunchLookOfBarsAndTables)
{
    Hub f;
    Theme::doSetNavigationBar();
    f->theme().initTheme();
    const auto look = platform::NavigationBar::defaultAppearance();
    // Read from the static default, while the check further down makes a new bar and expects the
    // same colour without setting anything on it.
    EXPECT_EQ(look.titleColor, QColor(19, 216, 207));
    EXPECT_EQ(look.tintColor, QColor(191, 191, 191));
    EXPECT_FALSE(look.backgroundImage.isNull());
    EXPECT_EQ(platform::NavigationBar().appearance().titleColor, QColor(19, 216, 207));

    EXPECT_EQ(f->theme().cellColor().red(), 38);
    // A tolerance is needed because QColor stores alpha as an integer and converts it back to a
    // fraction.
    EXPECT_NEAR(f->theme().cellColor().alphaF(), 0.6, 0.001);
    EXPECT_EQ(f->theme().tableHeadColor().alpha(), 0);
    for (const auto& image : {f->theme().cellTipImge(), f->theme().cellCheckImge(), f->theme().tableCellImag(), f->theme().tableAddImag()})
        EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(f->theme().tableCellImag().isStretchable());
    // The insets mark the edges that keep their size when the image is stretched, here 50 on the
    // left and 3 at the top.
    EXPECT_EQ(f->theme().tableCellImag().capInsets().left(), 50);
    EXPECT_EQ(f->theme().tableCellImag().capInsets().top(), 3);
}
