// The selector's edit mode: the switch between the category chooser and
// the custom-category list, the add-category row's category editor, whose
// save both lists show, and which list a reopened selector shows.
#include "NewItemFixture.h"

#include "platform/ui/TextField.h"

using EditMode = NewItemFixture;

TEST_P(EditMode, TheEditSwitchTradesTheChooserForTheCustomListAndBack)
{
    openSelector();
    tapEditSwitch();
    EXPECT_TRUE(isUp(customList()));
    EXPECT_FALSE(isUp(chooser()));
    if (isTablet()) {
        auto* tablet = qobject_cast<SelCategyController_ipad*>(selector());
        EXPECT_EQ(tablet->editBtn()->title(), "Done");
        tapEditSwitch();
        EXPECT_EQ(tablet->editBtn()->title(), "Edit");
    } else {
        // The list's own switch brings the chooser back.
        qobject_cast<SelCustmCateController*>(customList())->edit();
        advance(1);
    }
    EXPECT_TRUE(isUp(chooser()));
    EXPECT_FALSE(isUp(customList()));
}

TEST_P(EditMode, ACategoryMadeFromTheAddRowShowsInBothLists)
{
    openSelector();
    const int addSection = chooser()->myTableView()->numberOfSections() - 1;
    tapRow(chooser()->myTableView(), addSection, 0);
    advance(1);
    auto* editor = qobject_cast<EditCateScreen*>(selectorStack()->topViewController());
    ASSERT_TRUE(editor) << "the add-category row pushes a category editor";
    EXPECT_TRUE(isTablet() ? bool(qobject_cast<EditCateController_ipad*>(editor))
                           : bool(qobject_cast<EditCateController*>(editor)));
    if (isTablet()) {
        EXPECT_EQ(qobject_cast<SelCategyController_ipad*>(selector())->m_editCateControl(), editor);
    }
    editor->headField()->setText("Canoes");
    editor->save();
    advance(1);
    EXPECT_EQ(selectorStack()->topViewController(), selector());

    const int others = chooser()->firstCardSection() + 3;
    EXPECT_EQ(rowNames(chooser()->myTableView(), others).last(), "Canoes");
    tapEditSwitch();
    const auto row = rowNamed(qobject_cast<SelCustmCateScreen*>(customList())->myTableView(), "Canoes");
    EXPECT_TRUE(row) << "the custom-category list shows the saved category";
}

TEST_P(EditMode, AReopenedSelectorShowsTheChooserOnPhonesAndTheLastListOnTablets)
{
    openSelector();
    tapEditSwitch();
    ASSERT_TRUE(isUp(customList()));
    if (isTablet())
        tap(qobject_cast<SelCategyController_ipad*>(selector())->cancelBtn());
    else
        qobject_cast<SelCategyController*>(selector())->back();
    advance(1);
    ASSERT_FALSE(selectorIsUp());
    openSelector();
    EXPECT_EQ(isUp(customList()), isTablet());
    EXPECT_EQ(isUp(chooser()), !isTablet());
}

INSTANTIATE_TEST_SUITE_P(Devices, EditMode,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
