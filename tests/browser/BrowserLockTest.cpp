// What a lock closes in the browser: the print panel and, on tablets, the
// item to fill, the editing and the first open popover. The page stays.
#include "BrowserScreenFixture.h"

#include "platform/app/UserDefaults.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/mail/MailProgram.h"
#include "platform/ui/Popover.h"
#include "shared/AlertRegistry.h"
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

// The page's mail is held by the hub like every composer, so a lock closes it.
TEST_P(BrowserLockTest, TheLockClosesThePageMail)
{
    platform::MailProgram::setLauncher([](const QString&) { return true; });
    platform::UserDefaults::standard().setObject(true, "MailCanSend");
    server.setPage("/doc", html("Document", "<p>mail me</p>"));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/doc")));
    tap(page->controls().action);
    processEvents();
    // Tapped, and the lock comes before the composer hands the mail over.
    platform::ActionSheet* sheet = page->actionActionSheet();
    ASSERT_TRUE(sheet);
    for (int i = 0; i < sheet->numberOfButtons(); ++i) {
        if (sheet->buttonTitleAtIndex(i) == "Mail Link to This Page")
            tap(sheet->buttonAt(i));
    }
    QPointer<platform::MailComposeViewController> composer = qobject_cast<platform::MailComposeViewController*>(
        parts.alerts.modalScreen(AlertRegistry::MailComposer));
    ASSERT_TRUE(composer);
    ASSERT_TRUE(composer->presentingViewController());

    parts.alerts.closeModalView();
    EXPECT_TRUE(!composer || !composer->presentingViewController());
    EXPECT_EQ(parts.alerts.modalScreen(AlertRegistry::MailComposer), nullptr);
    platform::MailProgram::setLauncher({});
    platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserLockTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
