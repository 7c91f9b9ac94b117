// What the two lists of the add flow show: the category chooser with every
// category in its section, and the website-template chooser with its letter
// sections and index.
#include "NewItemFixture.h"

#include "PixelChecks.h"

#include "platform/app/NotificationCenter.h"
#include "shared/CSTableViewIndex.h"

#include <QScrollBar>

using ChooserLists = NewItemFixture;

TEST_P(ChooserLists, EveryCategoryShowsInItsSectionAndTheUsersFollowTheBuiltInsInTheirOrder)
{
    openSelector();
    SelDefutCateScreen* list = chooser();
    platform::TableView* table = list->myTableView();
    // The card sections are addressed relative to this index, so the checks don't depend on how
    // many sections come before them: first + 3 is OTHERS and first + 4 the add-category row.
    const int first = list->firstCardSection();
    QStringList sections;
    for (const CardSection& section : list->logic().cateItemsArray())
        sections << section._dataName;
    EXPECT_EQ(sections, QStringList({"PASSWORDS", "IDS", "BANKING", "OTHERS"}));
    EXPECT_EQ(table->numberOfSections(), first + 4 + 1) << "the add-category row closes the list";
    EXPECT_EQ(rowNames(table, first + 3), QStringList({"Contact", "Secure Notes", "Boats", "Bikes"}))
        << "user categories, with items or without, follow in ascending order";
    // value(0) gives an empty string if the section has no rows, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(rowNames(table, first + 4).value(0), "Add Category");

    // A sync pass adds a category while the chooser shows.
    table->setContentOffset(QPoint(0, 200));
    addUserCategory(*delegate, "C-CANOES", "Canoes", 50, {});
    // Saved before the notification is posted, so that the chooser finds the new category when it
    // rebuilds its list.
    delegate->saveContext();
    delegate->notifications().post("dropbox_notifiction_name");
    // Index 4 is the place right after the four names seen above.
    EXPECT_EQ(rowNames(table, first + 3).value(4), "Canoes");
    // Scrolled down again, so that an offset of 0 afterwards comes from the rebuild. This second
    // pass brings no new category; the list returns to the top all the same.
    table->setContentOffset(QPoint(0, 200));
    delegate->notifications().post("dropbox_notifiction_name");
    EXPECT_EQ(table->contentOffset(), QPoint(0, 0)) << "the rebuilt list shows from the top";
}

// The rows are drawn in the dark theme, so their light texts stand out.
TEST_P(ChooserLists, RowsAreDarkAndTheirTextsRead)
{
    openSelector();
    platform::TableView* table = chooser()->myTableView();
    const auto path = rowNamed(table, "Boats");
    ASSERT_TRUE(path);
    platform::TableViewCell* cell = table->cellForRowAtIndexPath(*path);
    const QImage row = PixelChecks::grabOver(cell);
    // Samples the row's background near its right edge and top, away from the texts. qGray runs
    // from 0 for black to 255 for white.
    const int behind = qGray(row.pixel(row.width() - 40, 4));
    EXPECT_LT(behind, 70) << "the row is drawn light";
    // A plain cell is checked by the one label found in it; a card cell replaces that with its
    // main and tip labels.
    QList<QLabel*> texts{cell->findChild<QLabel*>()};
    if (auto* card = qobject_cast<ShowItemCell*>(cell))
        texts = {card->mainLbel(), card->tipLbel()};
    for (QLabel* text : texts) {
        ASSERT_TRUE(text);
        const QImage drawn = PixelChecks::grabOver(text);
        // Contrast is measured against the sampled background: with 60 behind, the lightest pixel
        // of the text must be above 140.
        EXPECT_GT(PixelChecks::lightest(drawn) - behind, 80)
            << "\"" << text->text().toStdString() << "\" hardly stands out";
    }
}

TEST_P(ChooserLists, TabletRowsCountTheItemsOfTheirCategory)
{
    if (!isTablet())
        GTEST_SKIP() << "phone rows show no count";
    openSelector();
    platform::TableView* table = chooser()->myTableView();
    const struct
    {
        QString name;
        // The plural starts at 2: both 0 and 1 take "item", as the check of countText(1) below
        // also shows.
        QString count;
    } rows[] = {{"Bikes", "0 item"}, {"Boats", "2 items"}};
    for (const auto& expected : rows) {
        const auto path = rowNamed(table, expected.name);
        ASSERT_TRUE(path);
        auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath(*path));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->tipLbel()->text(), expected.count) << expected.name.toStdString();
    }
    EXPECT_EQ(SelDefutCateLogic::countText(1), "1 item");
    auto* website = table->cellForRowAtIndexPath({0, 0});
    EXPECT_EQ(rowText(website), "Website");
    EXPECT_TRUE(website->accessoryView()) << "only the Website row leads on";
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->accessoryView());
}

TEST_P(ChooserLists, TheTemplateChooserShowsTheTemplatesUnderTheirLettersAndItsIndexScrolls)
{
    openSelector();
    tapRowNamed(chooser()->myTableView(), "Website");
    WebsiteScreen* templates = templateChooser();
    ASSERT_TRUE(templates);
    CSTableViewIndex* index = templates->csTableIndexView();
    const QStringList letters = index->letters();
    // Letters without templates are left out, such as C. The entries match the table's sections in
    // number, so a letter's position is also its section, with "+" for section 0 and its lone
    // "Website" row.
    EXPECT_EQ(letters, QStringList({"+", "A", "B", "D", "E", "F", "G", "H", "I", "L", "P", "S", "T", "Y"}));
    platform::TableView* table = templates->myTableView();
    EXPECT_EQ(table->numberOfSections(), letters.size());
    EXPECT_EQ(rowNames(table, 0), QStringList({"Website"}));

    // Reads the first visible row, which tells how far the list has scrolled. With nothing visible
    // it gives an empty string, and the comparison fails without touching a cell.
    const auto topRow = [&] {
        const auto visible = table->indexPathsForVisibleRows();
        return visible.isEmpty() ? QString() : rowText(table->cellForRowAtIndexPath(visible.first()));
    };
    // Calls the index's callback directly with the position and the letter, as a touch on it
    // would: "I" is at position 8.
    templates->tableViewIndex(index, int(letters.indexOf("I")), "I");
    EXPECT_EQ(topRow(), "Instagram");
    // The 14 entries have positions 0 to 13, so 14 is the first one past the end. The list has to
    // stay where the last jump left it.
    templates->tableViewIndex(index, int(letters.size()), "?");
    EXPECT_EQ(topRow(), "Instagram") << "a touch past the letters does nothing";
    templates->tableViewIndex(index, 0, "+");
    EXPECT_EQ(topRow(), "Website");

    auto* bar = table->findChild<QScrollBar*>(QStringLiteral("scrollIndicator"));
    // A hidden or missing bar would make the overlap check below pass without meaning anything.
    ASSERT_TRUE(bar && bar->isVisible()) << "the list is long enough to scroll";
    // Both areas are taken relative to the window, since the two widgets' own coordinates can't be
    // compared directly.
    EXPECT_FALSE(PixelChecks::areaIn(bar, window()).intersects(PixelChecks::areaIn(index, window())))
        << "the scroll bar is drawn over the letters";
}

INSTANTIATE_TEST_SUITE_P(Devices, ChooserLists,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
