// The icon picker, the category editor and the custom-category list on both
// devices, driven through the window as a person uses them.
#include "CategoryScreenFixture.h"
#include "PixelChecks.h"
#include "StoreFaults.h"
#include "WindowGestures.h"

#include "categories/CategoryProptyCell.h"
#include "categories/SelectIconScreen.h"
#include "categories/SelectIconViewController_ipad.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

#include "WindowTaps.h"

#include <QTest>

namespace {

// Replaces the whole text, as the typed keys overwrite the selection. Empty text sends no keys and
// would leave the old name standing, hence the clear(). A failed assertion ends only this helper,
// not the test that called it.
void type(platform::TextField* field, const QString& text)
{
    ASSERT_TRUE(field);
    field->becomeFirstResponder();
    field->selectAll();
    if (text.isEmpty())
        field->clear();
    else
        QTest::keyClicks(field, text);
}

} // namespace

class CategoryScreens : public CategoryScreenFixture
{
protected:
    // Goes through the editor's icon button, as a person would. It returns null if something else
    // is on top, and the expectation does not stop the test, so callers that go on to use the
    // picker check it first.
    SelectIconScreen* openPicker(EditCateScreen* editor)
    {
        WindowTaps::tap(editor->iconBtn());
        settle();
        auto* picker = qobject_cast<SelectIconScreen*>(nav->topViewController());
        EXPECT_TRUE(picker) << "the icon picker is pushed";
        return picker;
    }
    // Adds a template field of the sheet's button and types its name.
    void addField(EditCateScreen* editor, const QString& button, const QString& name)
    {
        // The row that adds a field follows the last template row in section 1, so its index
        // equals the number of fields: with Bank's four it is row 4.
        tapRow(editor->myTableView(), 1, editor->logic().workingTemplate().count());
        const auto sheets = platform::ActionSheet::visibleSheets();
        ASSERT_EQ(sheets.size(), 1);
        // The sheet's buttons stand in the order of the type titles, so the index found here is
        // also the type that gets stored, such as 4 for "Password".
        const int index = EditCateLogic::fieldTypeTitles().indexOf(button);
        ASSERT_EQ(sheets.first()->buttonTitleAtIndex(index), button);
        WindowTaps::tap(sheets.first()->buttonAt(index));
        settle();
        platform::TextField* field = editor->currentField();
        ASSERT_TRUE(field) << "the new row's name field takes the focus";
        EXPECT_TRUE(field->isFirstResponder());
        QTest::keyClicks(field, name);
        // Ends the editing, so that the typed name is not still pending when the test goes on to
        // its next step.
        field->resignFirstResponder();
    }
};

TEST_P(CategoryScreens, TheIconGridHoldsTheIconsInOrderAtTheirPlaces)
{
    EditCateScreen* editor = openEditor(nullptr);
    SelectIconScreen* picker = openPicker(editor);
    ASSERT_TRUE(picker);
    const QList<platform::Button*> buttons = picker->iconButtons();
    ASSERT_EQ(buttons.size(), 51);
    const QStringList& icons = CategoryIcons::iconArray();
    EXPECT_EQ(icons.mid(0, 3), (QStringList{"icon_1.png", "icon_2.png", "icon_3.png"}));
    // The icons are not in numeric order and the numbers have gaps, so an index cannot be worked
    // out from a file name. The default "icon_11.png", for instance, sits at index 43.
    EXPECT_EQ(icons.mid(15, 3), (QStringList{"icon_31.png", "icon_32.png", "icon_41.png"}));
    EXPECT_EQ(icons.mid(42, 2), (QStringList{"icon_66.png", "icon_11.png"}));
    EXPECT_EQ(icons.last(), "icon_24.png");
    EXPECT_FALSE(icons.contains("icon_33.png"));
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->tag(), i);
        // iconOf() returns the first icon with the same picture, so of two equal pictures the
        // later button would be given the earlier name and fail here.
        EXPECT_EQ(iconOf(buttons[i]->image()), icons[i]) << "every icon is drawn, and differs from the others";
    }
    struct Place
    {
        int index;
        QPoint phone;
        QPoint tablet;
    };
    // Columns are 61 apart and rows 57, with five columns on phones and seven on tablets. Index 50
    // is row 10, column 0 on a phone, so y is 25 + 10 * 57 = 595; on a tablet it is row 7, column
    // 1, so x is 32 + 61 = 93 and y is 25 + 7 * 57 = 424.
    for (const Place& p : {Place{0, {13, 25}, {32, 25}}, Place{5, {13, 82}, {337, 25}}, Place{7, {135, 82}, {32, 82}},
                           Place{50, {13, 595}, {93, 424}}})
        EXPECT_EQ(buttons[p.index]->geometry(), QRect(tablet() ? p.tablet : p.phone, QSize(50, 44))) << p.index;
    // The content ends 21 below the last row of buttons: 595 + 44 + 21 = 660 on phones and 424 +
    // 44 + 21 = 489 on tablets.
    EXPECT_EQ(picker->iconScrollView()->contentSize(), QSize(320, tablet() ? 489 : 660));
}

TEST_P(CategoryScreens, ATappedIconGoesBackToTheEditorAndCancelKeepsTheOld)
{
    EditCateScreen* editor = openEditor(store.bank);
    // The first icon, one from the middle and the last, which lies far down the grid.
    for (int index : {0, 27, 50}) {
        // Cleared in each round, so that a picture found after the picker opens was handed over by
        // this opening and not by an earlier one.
        parts.snapshot.setM_cropViewImage(platform::Image());
        SelectIconScreen* picker = openPicker(editor);
        ASSERT_TRUE(picker);
        EXPECT_EQ(parts.snapshot.m_cropViewImage().isNull(), tablet()) << "phones hand a picture of the editor over";
        // The tap is sent through the window, so a button below the visible part of the grid has
        // to be scrolled into view to be hit.
        picker->iconScrollView()->scrollRectToVisible(picker->iconButtons()[index]->geometry(), false);
        WindowTaps::tap(picker->iconButtons()[index]);
        settle();
        EXPECT_EQ(nav->topViewController(), editor) << "the picker closes in the same step";
        EXPECT_EQ(editor->logic().iconStr, CategoryIcons::iconArray()[index]);
        EXPECT_EQ(iconOf(editor->iconBtn()->image()), CategoryIcons::iconArray()[index]);
    }
    openPicker(editor)->cancel();
    settle();
    EXPECT_EQ(nav->topViewController(), editor);
    // Still the icon of the last round, index 50: cancelling the picker undoes nothing that was
    // chosen before it was opened.
    EXPECT_EQ(editor->logic().iconStr, "icon_24.png");
    EXPECT_EQ(store.bank->iconName(), "icon_5.png") << "the category changes only at save";
}

// The phone picker lies over the editor's picture blurred: what the editor
// showed cannot be read between the icons. The name typed in the editor
// changes under the picker; its letters must not show through.
TEST_P(CategoryScreens, ThePhonePickerBlursTheEditorBehindIt)
{
    if (tablet())
        GTEST_SKIP() << "the tablet picker is handed no picture";
    EditCateScreen* editor = openEditor(store.bank);
    platform::TextField* name = editor->headField();
    const auto retype = [&](const QString& text) {
        WindowTaps::tap(name);
        WindowGestures::retype(window.get(), text);
        ASSERT_EQ(name->text(), text);
    };
    // Measured while the editor is on top, as this is the area to watch once the picker covers it.
    const QRect nameArea = PixelChecks::areaIn(name, window.get());
    // Fifteen of the widest letters here against fifteen of the narrowest below, so the two names
    // differ strongly in ink and width and any sharp remainder would show as changed pixels.
    retype("WWWWWWWWWWWWWWW");
    ASSERT_TRUE(openPicker(editor));
    // The callback changes what lies beneath: it leaves the picker by its Cancel button in the
    // bar, types the other name and opens the picker again, so the window is compared in the same
    // state over two different names.
    EXPECT_TRUE(PixelChecks::hidesChangesBeneath(window.get(), nameArea, [&] {
        WindowTaps::tap(nav->navigationBar()->leftButton());
        settle();
        ASSERT_EQ(nav->topViewController(), editor);
        retype("iiiiiiiiiiiiiii");
        ASSERT_TRUE(openPicker(editor));
    }));
}

// Starting to scroll the rows ends the editing of the category's name or a
// template row's name: the row's new name is taken, and the keys go to no
// field after it.
TEST_P(CategoryScreens, StartingToScrollEndsTheEditingOfANameField)
{
    // Twelve more rows make the table taller than the window; otherwise neither gesture would have
    // anything to scroll. Their positions start at 10, so "Login" stays the first row.
    for (int i = 0; i < 12; ++i)
        store.addTemplateField(store.bank, QStringLiteral("Extra %1").arg(i), 10 + i);
    store.context().save();
    using WindowGestures::Gesture;
    EditCateScreen* editor = openEditor(store.bank);
    platform::TableView* table = editor->myTableView();
    for (const Gesture gesture : {Gesture::DragScrollBar, Gesture::TurnWheel}) {
        SCOPED_TRACE(WindowGestures::name(gesture));
        for (const bool templateRow : {false, true}) {
            SCOPED_TRACE(templateRow ? "a template row's name" : "the category's name");
            // The round before has scrolled the table, and the field must be back in view for the
            // tap to reach it.
            table->setContentOffset(QPoint(0, 0));
            // A guarded pointer, because scrolling may delete the row together with its field. It
            // then turns null, and the focus check below allows for that.
            QPointer<platform::TextField> field = templateRow ? editor->propertyField(0) : editor->headField();
            ASSERT_TRUE(field);
            WindowTaps::tap(field);
            const QString typed = templateRow ? "User" : "Savings";
            WindowGestures::retype(window.get(), typed);
            ASSERT_EQ(field->text(), typed);
            WindowGestures::scrollDown(table, gesture);
            EXPECT_FALSE(editor->currentField()) << "the editing ended";
            EXPECT_FALSE(field && field->hasFocus());
            // Sent to the window and not to the field, so the key goes wherever the focus really
            // is. A field still being edited would take the letter into its name.
            QTest::keyClick(window->windowHandle(), Qt::Key_X);
            // Holds in the template row's rounds too, since the category's name was typed in the
            // round before and is not edited there.
            EXPECT_EQ(editor->headField()->text(), "Savings") << "the category's name stays as typed";
            if (templateRow) {
                EXPECT_EQ(editor->logic().workingTemplate().fieldAt(0)->cateName(), "User") << "the row's name is taken";
            }
        }
    }
    editor->cancel();
    settle();
}

// The tablet's stack shows no bar, so the picker carries its own way back.
TEST_P(CategoryScreens, ThePickerIsTitledAndGoesBackWithoutAChoice)
{
    EditCateScreen* editor = openEditor(store.bank);
    // Done on tablets only, to put the picker where it has to work without the bar; the phone
    // picker's Cancel is an item of that bar.
    nav->setNavigationBarHidden(tablet());
    SelectIconScreen* picker = openPicker(editor);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title(), "Select Icon");
    // The class of the picker decides which way back is tested: a button in its own header on
    // tablets, the left bar item on phones.
    if (auto* tabletPicker = qobject_cast<SelectIconViewController_ipad*>(picker)) {
        EXPECT_EQ(tabletPicker->naviTittleLbel()->text(), "Select Icon");
        platform::Button* cancel = tabletPicker->cancelBtn();
        ASSERT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->title(), "Cancel");
        EXPECT_GE(picker->iconScrollView()->y(), cancel->parentWidget()->geometry().bottom())
            << "the header stays above the grid";
        WindowTaps::tap(cancel);
    } else {
        platform::BarButtonItem* cancel = picker->navigationItem()->leftBarButtonItem();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->title(), "Cancel");
        cancel->trigger();
    }
    settle();
    EXPECT_EQ(nav->topViewController(), editor);
    // The icon Bank was opened with, so leaving by Cancel hands nothing to the editor.
    EXPECT_EQ(editor->logic().iconStr, "icon_5.png");
}

TEST_P(CategoryScreens, SavingWithoutANameShowsTheNoticeAndKeepsTheEditor)
{
    const QStringList before = store.dump();
    EditCateScreen* editor = openEditor(nullptr);
    // Adds work that could be lost. The icon of a new category is preset, so the name is the only
    // thing missing when it is saved.
    addField(editor, "Password", "PIN");
    type(editor->headField(), "");
    editor->save();
    platform::AlertView* alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Notice");
    EXPECT_EQ(alert->message(), "Category name and icon is required.");
    ASSERT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "OK");
    // The notice has to be closed by its own button; the editor must still be on top afterwards
    // with the field unchanged.
    WindowTaps::tap(alert->buttonAt(0));
    EXPECT_EQ(nav->topViewController(), editor);
    EXPECT_EQ(editor->propertyField(0)->text(), "PIN") << "the work stays";
    EXPECT_EQ(store.dump(), before);
    EXPECT_TRUE(selector.saved.empty());
}

TEST_P(CategoryScreens, AfterASaveTheListShowsTheNewNameAndIcon)
{
    SelCustmCateScreen* list = openList();
    EXPECT_EQ(listRows(list), QStringList{tablet() ? "Bank icon_5.png 0 item" : "Bank icon_5.png"});
    // Row 0 of the category section is the row that adds one, and the categories follow from row
    // 1. That is why "Cards", the second category, is opened with row 2 further down.
    tapRow(list->myTableView(), list->categorySection(), 0);
    EditCateScreen* editor = topEditor();
    ASSERT_TRUE(editor) << "the add row opens an editor on the selector's stack";
    EXPECT_TRUE(editor->logic().isNew());
    EXPECT_EQ(fullScreens, tablet() ? QList<bool>{} : QList<bool>{true}) << "the phone editor hides the bottom bar";
    EXPECT_EQ(iconOf(editor->iconBtn()->image()), "icon_11.png");
    type(editor->headField(), "Cards");
    SelectIconScreen* picker = openPicker(editor);
    // Index 3 holds "icon_4.png", the icon the list must show after the save.
    WindowTaps::tap(picker->iconButtons()[3]);
    settle();
    addField(editor, "Number", "Card number");
    addField(editor, "Date", "Expiry");
    editor->save();
    settle();

    EXPECT_EQ(nav->topViewController(), list) << "the editor closes";
    ASSERT_EQ(selector.saved.size(), 1u);
    EXPECT_EQ(selector.saved[0]->categoryName(), "Cards");
    EXPECT_EQ(store.cloud.pushes, QStringList{"all"});
    EXPECT_EQ(flashes, tablet() ? 1 : 0);
    // The list has not been reloaded by the test: the editor's save reaches the selector, which
    // calls initData() on the list.
    EXPECT_EQ(listRows(list), (tablet() ? QStringList{"Bank icon_5.png 0 item", "Cards icon_4.png 0 item"}
                                        : QStringList{"Bank icon_5.png", "Cards icon_4.png"}));
    // Read as name, position, type: "Number" is type 1 and "Date" is type 6, numbered in the order
    // they were added.
    EXPECT_EQ(store.storedTemplate(selector.saved[0]->uuid()), (QStringList{"Card number:1:1", "Expiry:2:6"}));

    tapRow(list->myTableView(), list->categorySection(), 2);
    editor = topEditor();
    ASSERT_TRUE(editor) << "a category row opens it in the editor";
    EXPECT_EQ(editor->headField()->text(), "Cards");
    EXPECT_EQ(editor->propertyField(1)->text(), "Expiry");
}

TEST_P(CategoryScreens, EditingTemplateRowsInTheTableSavesWhatIsShown)
{
    EditCateScreen* editor = openEditor(store.bank);
    platform::TableView* table = editor->myTableView();
    EXPECT_FALSE(editor->tableView_canEditRowAtIndexPath(table, {0, 0})) << "the header row";
    EXPECT_FALSE(editor->tableView_canEditRowAtIndexPath(table, {1, 4})) << "the add-field row";
    // Section 0 is the header and {1, 4} the row that adds a field, so neither can take a template
    // row. A drop there is sent back to the row's own place instead of the nearest one.
    EXPECT_EQ(editor->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, {1, 3}, {1, 4}),
              (platform::IndexPath{1, 3}));
    EXPECT_EQ(editor->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, {1, 3}, {0, 0}),
              (platform::IndexPath{1, 3}));

    type(editor->propertyField(0), "User");
    // Still editing: the delete commits the name first.
    editor->tableView_commitEditingStyle_forRowAtIndexPath(table, platform::EditingStyle::Delete, {1, 1});
    // After the delete the rows are User, PIN, Web, so row 2 is now "Web". It becomes "Site" and
    // is moved to the front while its name is still being edited.
    type(editor->propertyField(2), "Site");
    editor->tableView_moveRowAtIndexPath_toIndexPath(table, {1, 2}, {1, 0});
    settle();
    EXPECT_EQ(editor->propertyField(0)->text(), "Site");
    editor->save();
    // "Note" leaves no tombstone because the sync never saw it, and the kept fields are numbered
    // from 1 in the order of the table.
    EXPECT_EQ(store.storedTemplate(), (QStringList{"Site:1:0", "User:2:0", "PIN:3:0", "F-old:tombstone"}));
}

TEST_P(CategoryScreens, ATabletRotationKeepsTheWorkAndAFreshLoadDropsIt)
{
    if (!tablet())
        GTEST_SKIP() << "tablets only";
    auto* editor = qobject_cast<EditCateController_ipad*>(openEditor(store.bank));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->naviTittleLbel()->text(), "Edit Category");
    addField(editor, "Text", "Extra");
    // With false the view is built again over the same working template: Bank's four fields and
    // the added one. With true the template is read from the store again and the added field is
    // dropped.
    editor->initData(false);
    EXPECT_EQ(editor->logic().workingTemplate().count(), 5);
    EXPECT_EQ(editor->propertyField(4)->text(), "Extra");
    editor->initData(true);
    EXPECT_EQ(editor->logic().workingTemplate().count(), 4);
    // Saving straight after the fresh load must write the template as it was, yet the selector is
    // still told of a save.
    WindowTaps::tap(editor->saveBtn());
    settle();
    EXPECT_EQ(store.storedTemplate(), CategoryStore::kTemplateBefore);
    EXPECT_EQ(selector.saved.size(), 1u);
}

TEST_P(CategoryScreens, CancelLeavesTheStoredCategoryAsItWas)
{
    // The state to return to. What follows includes an edit of each kind and a save by someone
    // else while the drafts are pending.
    const QStringList before = store.dump();
    EditCateScreen* editor = openEditor(store.bank);
    type(editor->headField(), "Other");
    addField(editor, "Email", "Mail");
    type(editor->propertyField(0), "User");
    editor->tableView_commitEditingStyle_forRowAtIndexPath(editor->myTableView(), platform::EditingStyle::Delete, {1, 2});
    ASSERT_TRUE(store.context().save()) << "a sync pass saves meanwhile";
    editor->cancel();
    settle();
    // Only the addresses are compared here, as the closed editor may no longer exist.
    EXPECT_NE(nav->topViewController(), editor);
    EXPECT_TRUE(selector.saved.empty());
    store.reopen();
    EXPECT_EQ(store.dump(), before);
}

TEST_P(CategoryScreens, AFailedSaveIsToldAndTheEditorStaysWithItsWork)
{
    EditCateScreen* editor = openEditor(store.bank);
    type(editor->headField(), "Banking");
    addField(editor, "URL", "Site");
    // Taken with the edits already made but unsaved. The refused field must also hold back the new
    // category name, which would have been accepted on its own, or the dump would differ.
    const QStringList before = store.dump();
    StoreFaults::refuseWrites(store.storePath(), "INSERT", "Categoryproperty");
    editor->save();
    settle();
    EXPECT_EQ(told, QStringList{"Not Saved"});
    EXPECT_EQ(nav->topViewController(), editor) << "never closes as if saved";
    EXPECT_TRUE(selector.saved.empty());
    EXPECT_TRUE(store.cloud.pushes.isEmpty());
    EXPECT_EQ(store.dump(), before);
    EXPECT_EQ(editor->headField()->text(), "Banking");
    // Bank has four fields, so the added one is row 4 and must still be there after the failure.
    EXPECT_EQ(editor->propertyField(4)->text(), "Site");

    StoreFaults::allowWrites(store.storePath());
    editor->save();
    EXPECT_EQ(selector.saved.size(), 1u);
    // The fourth and fifth entries: the added field follows "Web", and its type 2 is "URL". The
    // retry needs nothing typed again.
    EXPECT_EQ(store.storedTemplate().mid(3, 2), (QStringList{"Web:4:0", "Site:5:2"}));
}

TEST_P(CategoryScreens, TheListFollowsSyncPassesWhileShown)
{
    SelCustmCateScreen* list = openList();
    // Only the phone list has this header with the button, so the step is left out on tablets.
    if (auto* phone = qobject_cast<SelCustmCateController*>(list)) {
        WindowTaps::tap(phone->headCell()->findChild<platform::Button*>("editBtn"));
        EXPECT_EQ(selector.edits, 1) << "the header's button switches the selector back";
    }
    store.addCategory("C-2", "Cards", 3)->setIconName("icon_42.png");
    store.context().save();
    // The name must match the one the list listens for letter by letter, including its unusual
    // spelling.
    parts.notifications.post("dropbox_notifiction_name");
    EXPECT_EQ(list->logic().count(), 2);
    EXPECT_EQ(listRows(list).last(), tablet() ? "Cards icon_42.png 0 item" : "Cards icon_42.png");

    // Covers the list with an empty screen. The notification posted meanwhile must not reload it,
    // and coming back into view must pick up the missed category without another one.
    nav->pushViewController(new platform::ViewController, false);
    settle();
    store.addCategory("C-3", "Shops", 4);
    store.context().save();
    parts.notifications.post("dropbox_notifiction_name");
    EXPECT_EQ(list->logic().count(), 2) << "not while covered";
    nav->popViewController(false);
    settle();
    EXPECT_EQ(list->logic().count(), 3) << "rebuilt when it shows again";
}

TEST_P(CategoryScreens, TheListDeletesACategoryOnlyWhenAskedTo)
{
    // An item in the category, so that the test can see the deletion take it along, as the notice
    // says.
    store.addItem("I-1", store.bank);
    store.context().save();
    SelCustmCateScreen* list = openList();
    platform::TableView* table = list->myTableView();
    EXPECT_FALSE(list->tableView_canEditRowAtIndexPath(table, {list->categorySection(), 0})) << "the add row";
    // Cancel goes first: if it deleted anything, the second round would find no category to
    // delete. One push and at most one flash at the end show that only the second answer acted.
    for (const QString& answer : {QStringLiteral("Cancel"), QStringLiteral("Delete")}) {
        list->tableView_commitEditingStyle_forRowAtIndexPath(table, platform::EditingStyle::Delete, list->pathOfCategory(0));
        platform::AlertView* alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "Notice");
        EXPECT_EQ(alert->message(),
                  "Delete this category will also delete all items associated with it. Are you sure to proceed?");
        AlertTaps::tap(alert, answer);
    }
    EXPECT_EQ(list->logic().count(), 0);
    EXPECT_EQ(table->numberOfRowsInSection(list->categorySection()), 1) << "only the add row";
    // The category is kept in the store with status 1, while its item is removed altogether.
    EXPECT_EQ(store.byUuid<Category_Plinvo>("C-1")->status(), 1);
    EXPECT_EQ(store.byUuid<Logitem>("I-1"), nullptr);
    EXPECT_EQ(store.cloud.pushes, QStringList{"all"});
    EXPECT_EQ(flashes, tablet() ? 1 : 0);
}

TEST_P(CategoryScreens, TheListReordersByDraggingAmongCategoryRows)
{
    store.addCategory("C-2", "Cards", 3);
    store.context().save();
    SelCustmCateScreen* list = openList();
    platform::TableView* table = list->myTableView();
    const platform::IndexPath first = list->pathOfCategory(0);
    const platform::IndexPath second = list->pathOfCategory(1);
    const platform::IndexPath addRow{list->categorySection(), 0};
    // A drop on the row that adds a category falls back to the dragged row's own place, while a
    // drop on another category is accepted as it is.
    EXPECT_EQ(list->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, second, addRow), second);
    EXPECT_EQ(list->tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(table, second, first), first);
    list->tableView_moveRowAtIndexPath_toIndexPath(table, second, first);
    settle();
    // The move renumbers both rows and not just the dragged one: Cards goes from 3 to 2 and Bank
    // takes 3.
    EXPECT_EQ(store.userCategories(), (QStringList{"Cards:2", "Bank:3"})) << "after the one built-in";
    // "Cards" was added without an icon, so its row shows none.
    EXPECT_EQ(listRows(list), (tablet() ? QStringList{"Cards none 0 item", "Bank icon_5.png 0 item"}
                                        : QStringList{"Cards none", "Bank icon_5.png"}));
}

// Bool() runs each test twice, with false for the phone and true for the tablet, as tablet()
// returns the parameter unchanged.
INSTANTIATE_TEST_SUITE_P(Devices, CategoryScreens, ::testing::Bool(), deviceOf);
