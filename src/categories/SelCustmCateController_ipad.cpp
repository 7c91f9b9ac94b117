/*
 * Gives the shared category list its tablet form, with the add row and the category rows together
 * in section 0 under a clear header strip. Row pictures depend on position: the base asks for each
 * cell, and the current category count decides which picture it gets. After a confirmed delete the
 * root screen is told through a hook.
 */
#include "categories/SelCustmCateController_ipad.h"

#include "categories/CategoryTableParts.h"
#include "categories/EditCateController_ipad.h"
#include "shared/ShowItemCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {

constexpr int kTabletHeaderHeight = 30;

platform::Image stretchable(const QString& name)
{
    return platform::Image::named(name).stretchableImage(50, 10);
}

} // namespace

// The 0 makes the category section the only one, so the base has no leading section to ask a row
// for.
SelCustmCateController_ipad::SelCustmCateController_ipad(const ScreenContext& screens, const RootHooks& root,
                                                         QObject* parent)
    : SelCustmCateScreen(screens, root, 0, parent)
{
}

EditCateScreen* SelCustmCateController_ipad::makeEditor()
{
    return new EditCateController_ipad(m_screens, m_root);
}

platform::TableViewCell* SelCustmCateController_ipad::categoryRow(platform::TableView* tableView, int index)
{
    ShowItemCell* cell = ShowItemCell::dequeueOrMake(tableView);
    const auto& card = m_logic.cateItemsArray()[index];
    cell->mainLbel()->setText(card->_dataName);
    cell->tipLbel()->setHidden(false);
    cell->tipLbel()->setText(SelCustmCateLogic::countText(card->_dataCount));
    cell->iconImagV()->setImage(platform::Image::named(card->_iconName));
    // The last category gets its own picture. With 3 categories that is index 2, while 0 and 1
    // share the other one.
    cell->setBackgroundImage(stretchable(index == m_logic.count() - 1 ? QStringLiteral("cell_show2_320_50.png")
                                                                       : QStringLiteral("cell_show1_320_50.png")));
    cell->setSelectedBackgroundView(new QWidget);
    return cell;
}

void SelCustmCateController_ipad::styleAddRow(platform::TableViewCell* cell)
{
    // With no categories the add row stands alone and needs a different picture from one with rows
    // below it, so the choice is made anew whenever the cell is asked for.
    cell->setBackgroundImage(stretchable(m_logic.count() > 0 ? QStringLiteral("cell_show1_320_44.png")
                                                             : QStringLiteral("cell_show_320_44.png")));
    cell->setSelectedBackgroundImage(stretchable(QStringLiteral("cell_show_320_44_sel.png")));
}

void SelCustmCateController_ipad::afterDelete()
{
    // The hook is optional. The base calls this after it has reloaded the table.
    if (m_root.flashData)
        m_root.flashData();
}

int SelCustmCateController_ipad::tableView_heightForHeaderInSection(platform::TableView*, int)
{
    return kTabletHeaderHeight;
}

QWidget* SelCustmCateController_ipad::tableView_viewForHeaderInSection(platform::TableView*, int)
{
    return CategoryTableParts::clearView(kTabletHeaderHeight);
}
