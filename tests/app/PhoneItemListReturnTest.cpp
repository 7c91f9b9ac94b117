// The phone's way into an item and back out, tapped as a person taps it:
// Categories › a category › an item › back. The item editor hides the
// stack's bar while it shows; the category's list must get its bar and its
// "All" back button again, whichever way the editor is left.
#include "LaunchedDevice.h"
#include "TableTaps.h"

#include "browse/CateShowItemController.h"
#include "browse/LogShowControllerBase.h"
#include "browse/root/RootViewController.h"
#include "core/model/Category_Plinvo.h"
#include "edit/EditLogItemController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shared/ShowItemCell.h"
#include "shared/ShowItemCell2.h"

#include <QLabel>

namespace {

// How the editor is left once it shows the item.
enum class Leaving { Back, EditThenDone, EditThenCancel };

class PhoneItemListReturn : public LaunchedDevice
{
protected:
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithSettings([](AppDelegate& app) { addWebsiteItem(app, "I-1", "MyBankSite"); });
        enterPassword(password);
        root = iphone->rootController();
        stack = root->cateshowNaviContor();
        bar = stack->navigationBar();
    }

    // Taps the row of table whose main text is text.
    template <typename Cell>
    static void tapRowNamed(platform::TableView* table, const QString& text)
    {
        const auto path = rowNamed<Cell>(table, text);
        ASSERT_TRUE(path) << "no row " << text.toStdString();
        tapRow(table, path->section, path->row);
        advance(1);
    }

    // Categories › Website › the item: the editor on top of the stack.
    EditLogItemController* openItem()
    {
        tap(root->categoryBtn);
        advance(1);
        tapRowNamed<ShowItemCell2>(root->cateshowContor()->myTableView(), "Website");
        list = root->cateshowContor()->m_logShowContor();
        if (!list)
            return nullptr;
        tapRowNamed<ShowItemCell>(list->myTableView(), itemName);
        return qobject_cast<EditLogItemController*>(stack->topViewController());
    }

    void leave(EditLogItemController* editor, Leaving how)
    {
        if (how != Leaving::Back) {
            tap(editor->rightBtn());
            advance(1);
            ASSERT_EQ(editor->leftBtn()->title(), "Cancel");
            if (how == Leaving::EditThenDone) {
                itemName = "MyBank";
                editor->headField()->clear();
                type(editor->headField(), itemName);
            }
            tap(how == Leaving::EditThenDone ? editor->rightBtn() : editor->leftBtn());
            advance(1);
            ASSERT_EQ(stack->topViewController(), editor) << "the editor stays, back in view mode";
        }
        EXPECT_EQ(editor->leftBtn()->title().trimmed(), "Website");
        tap(editor->leftBtn());
        advance(1);
    }

    // The list shows under its bar: title, "All" back button, nothing hidden.
    void expectListWithItsBar()
    {
        ASSERT_EQ(stack->topViewController(), list);
        EXPECT_FALSE(stack->isNavigationBarHidden());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->titleLabel()->text(), "Website");
        ASSERT_TRUE(bar->backButton()->isVisible());
        EXPECT_EQ(bar->backButton()->text(), "All");
        EXPECT_GE(list->view()->mapTo(stack->view(), QPoint(0, 0)).y(), platform::NavigationBar::Height)
            << "the list sits under the bar";
        EXPECT_TRUE(list->myTableView()->isVisible());
    }

    RootViewController* root = nullptr;
    platform::NavigationController* stack = nullptr;
    platform::NavigationBar* bar = nullptr;
    LogShowControllerBase* list = nullptr;
    QString itemName = "MyBankSite";
};

} // namespace

TEST_P(PhoneItemListReturn, TheListGetsItsBarBackAndItsBackButtonLeadsToAllCategories)
{
    const std::pair<Leaving, const char*> walks[] = {
        {Leaving::Back, "back from the shown item"},
        {Leaving::EditThenDone, "Edit, Done, back"},
        {Leaving::EditThenCancel, "Edit, Cancel, back"},
    };
    for (const auto& [how, name] : walks) {
        SCOPED_TRACE(name);
        EditLogItemController* editor = openItem();
        ASSERT_TRUE(editor);
        EXPECT_FALSE(bar->isVisible()) << "the editor shows its own header in place of the bar";
        leave(editor, how);
        expectListWithItsBar();
        // Its rows, with the name as saved, open the item again.
        tapRowNamed<ShowItemCell>(list->myTableView(), itemName);
        editor = qobject_cast<EditLogItemController*>(stack->topViewController());
        ASSERT_TRUE(editor);
        tap(editor->leftBtn());
        advance(1);
        expectListWithItsBar();

        tap(bar->backButton());
        advance(1);
        EXPECT_EQ(stack->topViewController(), root->cateshowContor());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->titleLabel()->text(), "All");
    }
}

// The phone alone stacks the editor over the list.
INSTANTIATE_TEST_SUITE_P(Devices, PhoneItemListReturn, ::testing::Values(platform::DeviceFamily::Phone), deviceName);
