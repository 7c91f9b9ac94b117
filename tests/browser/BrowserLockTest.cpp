// What a lock closes in the browser: the print panel, the editing and, on
// tablets, the item to fill and the first open popover.
#include "browser/BrowserViewController.h"
#include "browser/BrowserViewController_ipad.h"

#include "TempDocuments.h"
#include "core/model/Logitem.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

QDialog* openPrintPanel(QWidget* over)
{
    auto* panel = new QDialog(over);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->show();
    return panel;
}

platform::Popover* openPopover(QWidget* over)
{
    auto* popover = new platform::Popover(new platform::ViewController, over);
    popover->presentPopoverFromRect(QRect(10, 10, 20, 20), over, platform::Popover::ArrowDirectionAny, false);
    return popover;
}

TEST(BrowserLock, PhoneLockClosesThePrintPanelOnly)
{
    platform::Window window(platform::Window::phoneSize(true));
    QObject owner;
    auto& browser = *new BrowserViewController(&owner);
    window.setRootViewController(&browser);
    window.makeKeyAndVisible();

    browser.dissPrint(); // nothing open: nothing happens

    QPointer<QDialog> panel = openPrintPanel(browser.view());
    browser.setPrintInteraction(panel);
    ASSERT_TRUE(panel->isVisible());
    browser.dissPrint();
    EXPECT_TRUE(!panel || !panel->isVisible());
    EXPECT_EQ(browser.printInteraction(), nullptr);
}

TEST(BrowserLock, TabletCloseDownForgetsTheItemEndsEditingAndClosesOnePopover)
{
    TempDocuments documents;
    platform::ManagedObjectContext context(tarnelModel());
    ASSERT_TRUE(context.open(documents.file("Tarnel.sqlite")));

    platform::Window window(platform::Window::tabletSize(true));
    QObject owner;
    auto& browser = *new BrowserViewController_ipad(&owner);
    window.setRootViewController(&browser);
    window.makeKeyAndVisible();

    browser.setCurrent_logitem(context.insert<Logitem>());
    browser.webTextFiled()->becomeFirstResponder();
    QPointer<QDialog> panel = openPrintPanel(browser.view());
    browser.setPrintInteraction(panel);
    platform::Popover* bookmarks = openPopover(browser.view());
    platform::Popover* fill = openPopover(browser.view());
    browser.setBookmarkPopoverController(bookmarks);
    browser.setItemFillPopoverController(fill);

    browser.closeDown();
    EXPECT_EQ(browser.current_logitem(), nullptr);
    EXPECT_FALSE(browser.webTextFiled()->isFirstResponder());
    EXPECT_TRUE(!panel || !panel->isVisible());
    EXPECT_EQ(browser.printInteraction(), nullptr);
    EXPECT_FALSE(bookmarks->isPopoverVisible());
    EXPECT_TRUE(fill->isPopoverVisible()) << "only the first open popover goes";

    browser.closeDown();
    EXPECT_FALSE(fill->isPopoverVisible());
}

} // namespace
