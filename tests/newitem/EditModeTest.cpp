// The selector's edit mode: the switch between the category chooser and
// the custom-category list, the add-category row's category editor, whose
// save both lists show, and which list a reopened selector shows.
#include "NewItemFixture.h"

#include "PixelChecks.h"

#include "categories/SelectIconViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"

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
    EditCateScreen* editor = openCategoryEditor();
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

// The category editor is drawn in the dark theme; on phones its icon picker
// shows the picture the editor handed over as it is, where the editor was,
// and back in the chooser the section headers read over what lies behind.
TEST_P(EditMode, TheEditorAndItsPickerLeaveTheChoosersHeadersReadable)
{
    EditCateScreen* editor = openCategoryEditor();
    ASSERT_TRUE(editor);
    QWidget* rows = editor->myTableView();
    const auto light = [](QRgb c) { return qGray(c) > 180; };
    EXPECT_LT(PixelChecks::shareWhere(PixelChecks::grabOver(rows), light), 0.02) << "the editor's rows are drawn light";

    if (!isTablet()) {
        const QRect content = PixelChecks::areaIn(editor->view(), window());
        const QRect stack = PixelChecks::areaIn(selectorStack()->view(), window());
        tap(editor->iconBtn());
        advance(1);
        auto* picker = qobject_cast<SelectIconViewController*>(selectorStack()->topViewController());
        ASSERT_TRUE(picker);
        EXPECT_EQ(PixelChecks::areaIn(picker->view(), window()), content);
        // The editor's picture, of its whole stack, lies where the stack is,
        // so that its blur keeps the editor's shapes in their places.
        EXPECT_EQ(PixelChecks::areaIn(picker->m_BlurImagV(), window()), stack)
            << "the picture behind the icons is not where the editor was";
        tap(selectorStack()->navigationBar()->leftButton());
        advance(1);
        ASSERT_EQ(selectorStack()->topViewController(), editor);
    }
    editor->cancel();
    advance(1);

    SelDefutCateScreen* list = chooser();
    platform::TableView* table = list->myTableView();
    table->setContentOffset(QPoint(0, 0));
    int checked = 0;
    for (int section = list->firstCardSection(); section < table->numberOfSections(); ++section) {
        QWidget* header = table->headerViewForSection(section);
        auto* title = header ? header->findChild<QLabel*>() : nullptr;
        if (!title || !WindowTaps::reachable(title))
            continue;
        // Behind the title, right of its letters.
        const QImage drawn = PixelChecks::grabOver(title);
        const int behind = qGray(drawn.pixel(drawn.width() - 3, drawn.height() / 2));
        EXPECT_LT(behind, 90) << title->text().toStdString() << " lies on a light band";
        EXPECT_GT(PixelChecks::lightest(drawn) - behind, 70)
            << title->text().toStdString() << " hardly stands out";
        ++checked;
    }
    EXPECT_GE(checked, 2) << "section headers in sight";
}

INSTANTIATE_TEST_SUITE_P(Devices, EditMode,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
