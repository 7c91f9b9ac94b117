// What a lock closes in the browser: the print panel, the page mail and, on
// tablets, the item to fill, the editing and the first open popover. The
// page stays.
#include "BrowserScreenFixture.h"

#include "platform/app/UserDefaults.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/mail/MailProgram.h"
#include "platform/ui/Popover.h"
#include "platform/web/PrintInteractionController.h"
#include "shared/AlertRegistry.h"

#include <QPrintDialog>

namespace {

class BrowserLockTest : public BrowserScreenTest
{
protected:
    void TearDown() override
    {
        platform::MailProgram::setLauncher({});
        platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
        BrowserScreenTest::TearDown();
    }

    // Opens a page of that body and the page's action sheet; none when
    // either did not open.
    platform::ActionSheet* openActionSheet(const char* body)
    {
        server.setPage("/doc", html("Document", body));
        page->initWeb();
        if (!open(server.url("/doc")))
            return nullptr;
        tap(page->controls().action);
        processEvents();
        return page->actionActionSheet();
    }

    // Opens a page and taps "Mail Link to This Page"; the launcher counts
    // the hand-overs and notes the composer the hub held at each.
    void tapMailLink()
    {
        platform::UserDefaults::standard().setObject(true, "MailCanSend");
        platform::MailProgram::setLauncher([this](const QString&) {
            ++handOvers;
            auto* held = qobject_cast<platform::MailComposeViewController*>(
                parts.alerts.modalScreen(AlertRegistry::MailComposer));
            subjectHeldAtHandOver = held ? held->message().subject : QString();
            return true;
        });
        platform::ActionSheet* sheet = openActionSheet("<p>mail me</p>");
        ASSERT_TRUE(sheet);
        for (int i = 0; i < sheet->numberOfButtons(); ++i) {
            if (sheet->buttonTitleAtIndex(i) == "Mail Link to This Page")
                tap(sheet->buttonAt(i));
        }
    }

    int handOvers = 0;
    // The subject of the composer the hub held at the hand-over.
    QString subjectHeldAtHandOver;
};

TEST_P(BrowserLockTest, TheLockClosesThePrintPanel)
{
    platform::ActionSheet* sheet = openActionSheet("<p>print me</p>");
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

// The panel opens below the action button, which on the tablet sits at the
// window's right edge.
TEST_P(BrowserLockTest, ThePrintPanelOpensWholeOnTheScreen)
{
    platform::ActionSheet* sheet = openActionSheet("<p>print me</p>");
    ASSERT_TRUE(sheet);
    pressSheetButton(sheet, "Print");
    ASSERT_TRUE(page->printInteraction());
    QPrintDialog* panel = page->printInteraction()->panel();
    ASSERT_TRUE(panel && panel->isVisible());
    const QRect screen = window->screen()->availableGeometry();
    const QRect shown = panel->geometry();
    EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                        << shown.height() << " on " << screen.width() << "x" << screen.height();
    phone ? phone->dissPrint() : tablet->closeDown();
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
TEST_P(BrowserLockTest, ThePageMailIsTheComposerTheHubHolds)
{
    tapMailLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handOvers > 0; }, 5000));
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(subjectHeldAtHandOver, "Document");
}

TEST_P(BrowserLockTest, ALockBeforeTheHandOverClosesThePageMailAndSendsNothing)
{
    tapMailLink();
    // Stops at the first turn of the loop that finds the composer shown.
    QPointer<QObject> composer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            composer = parts.alerts.modalScreen(AlertRegistry::MailComposer);
            return composer || handOvers > 0;
        },
        5000));
    ASSERT_TRUE(composer);
    ASSERT_EQ(handOvers, 0) << "handed over in the same turn it was shown";

    parts.alerts.closeModalView();
    processEvents();
    EXPECT_EQ(parts.alerts.modalScreen(AlertRegistry::MailComposer), nullptr);
    EXPECT_EQ(handOvers, 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowserLockTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
