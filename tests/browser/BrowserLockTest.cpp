// What a lock closes in the browser: the print panel and, on tablets, the
// item to fill, the editing and the first open popover. The page stays.
#include "BrowserScreenFixture.h"

#include "platform/ui/Popover.h"
#include "platform/web/PrintInteractionController.h"

#include <QPrintDialog>

namespace {

class BrowserLockTest : public BrowserScreenTest
{
};

TEST_P(BrowserLockTest, TheLockClosesThePrintPanel)
{
    server.setPage("/doc", html("Document", "<p>print me</p>"));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/doc")));
    tap(page->controls().action);
    processEvents();
    platform::ActionSheet* sheet = page->actionActionSheet();
    ASSERT_TRUE(sheet);
    tap(sheet->buttonAt(sheet->numberOfButtons() - 2)); // Print, just before Cancel
    processEvents();
    ASSERT_TRUE(page->printInteraction());
    QPointer<QPrintDialog> panel = page->printInteraction()->panel();
    ASSERT_TRUE(panel && panel->isVisible());

    if (isTablet())
        tablet->closeDown();
    else
        phone->dissPrint();
    processEvents();
    EXPECT_TRUE(!panel || !panel->isVisible());
    EXPECT_EQ(page->printInteraction(), nullptr);
    EXPECT_EQ(page->webView()->url(), server.url("/doc"));
}

TEST_P(BrowserLockTest, TabletCloseDownEndsEditingAndClosesOnlyTheFirstOpenPopover)
{
    if (!isTablet())
        GTEST_SKIP() << "tablet only";
    tablet->webTextFiled->becomeFirstResponder();
    tap(tablet->editBookMarkBtn);
    processEvents();
    ASSERT_TRUE(tablet->bookmarkPopoverController()->isPopoverVisible());

    tablet->closeDown();
    EXPECT_FALSE(tablet->webTextFiled->isFirstResponder());
    EXPECT_FALSE(tablet->bookmarkPopoverController()->isPopoverVisible());
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserLockTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
