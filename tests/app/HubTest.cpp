// The hub: the one alert registry, the refresh after a sync pass with its
// self-closing alert, and the shared look set at launch.
#include "AppFixture.h"

#include "platform/app/NotificationCenter.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

QStringList visibleAlertTitles()
{
    QStringList titles;
    for (auto* alert : platform::AlertView::visibleAlerts())
        titles << alert->title();
    return titles;
}

struct Shown
{
    Shown()
    {
        window.makeKeyAndVisible();
        platform::NotificationCenter::defaultCenter().addObserver(&observer, "dropbox_notifiction_name",
                                                                  [this](const QVariant&) { ++reloads; });
    }
    ~Shown()
    {
        for (auto* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
    }
    platform::Window window;
    QObject observer;
    int reloads = 0;
};

} // namespace

TEST(Hub, OnlyTheLastRegisteredAlertIsDismissedWithItsCancelIndex)
{
    AppFixture f;
    Shown shown;
    auto* first = new platform::AlertView("First", "", nullptr, "OK");
    first->show();
    f->setClose_PopView(first);
    auto* sheet = new platform::ActionSheet("Sheet", nullptr, "Cancel", "Delete");
    int dismissedWith = -1;
    QObject::connect(sheet, &platform::ButtonPrompt::dismissed, [&](int index) { dismissedWith = index; });
    sheet->showInView(&shown.window);
    f->setClose_PopView(sheet);

    f->closeModalView();
    EXPECT_EQ(dismissedWith, 1) << "the cancel button comes after the destructive one";
    EXPECT_TRUE(platform::ActionSheet::visibleSheets().isEmpty());
    EXPECT_EQ(visibleAlertTitles(), QStringList{"First"});
    EXPECT_EQ(f->close_PopView(), nullptr);
    f->closeModalView(); // nothing registered: nothing happens
    EXPECT_EQ(visibleAlertTitles(), QStringList{"First"});
}

TEST(Hub, SyncRefreshPostsTheReloadAndShowsTheTipForTwoSeconds)
{
    AppFixture f;
    Shown shown;
    auto* question = new platform::AlertView("Question", "", nullptr, "OK");
    question->show();
    f->setClose_PopView(question);

    f->setHavePassView(0);
    f->dropbox_ServToLacl_FlashDate_UI();
    EXPECT_EQ(shown.reloads, 1);
    EXPECT_EQ(visibleAlertTitles(), QStringList{"Dropbox sync successed."}) << "the registered alert went first";
    ASSERT_TRUE(f->close_PopView());
    EXPECT_EQ(f->close_PopView()->buttonTitleAtIndex(0), "OK");

    // Whatever is registered when the two seconds are up goes with it.
    platform::Clock::advance(1.0);
    auto* later = new platform::AlertView("Later", "", nullptr, "OK");
    later->show();
    f->setClose_PopView(later);
    platform::Clock::advance(1.0);
    EXPECT_EQ(visibleAlertTitles(), QStringList{"Dropbox sync successed."});
    EXPECT_EQ(f->close_PopView(), nullptr);
}

TEST(Hub, SyncRefreshUnderALockScreenShowsNoTip)
{
    AppFixture f;
    Shown shown;
    f->setHavePassView(1);
    f->dropbox_ServToLacl_FlashDate_UI();
    EXPECT_EQ(shown.reloads, 1);
    EXPECT_TRUE(visibleAlertTitles().isEmpty());
}

TEST(Hub, LaunchLookOfBarsAndTables)
{
    AppFixture f;
    f->doSetNavigationBar();
    f->initTheme();
    const auto look = platform::NavigationBar::defaultAppearance();
    EXPECT_EQ(look.titleColor, QColor(19, 216, 207));
    EXPECT_EQ(look.tintColor, QColor(191, 191, 191));
    EXPECT_FALSE(look.backgroundImage.isNull());
    EXPECT_EQ(platform::NavigationBar().appearance().titleColor, QColor(19, 216, 207));

    EXPECT_EQ(f->cellColor().red(), 38);
    EXPECT_NEAR(f->cellColor().alphaF(), 0.6, 0.001);
    EXPECT_EQ(f->tableHeadColor().alpha(), 0);
    for (const auto& image : {f->cellTipImge(), f->cellCheckImge(), f->tableCellImag(), f->tableAddImag()})
        EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(f->tableCellImag().isStretchable());
    EXPECT_EQ(f->tableCellImag().capInsets().left(), 50);
    EXPECT_EQ(f->tableCellImag().capInsets().top(), 3);
}
