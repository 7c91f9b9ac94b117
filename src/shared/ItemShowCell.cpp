/*
 * Builds a 320 by 50 row of two stacked labels, the smaller tip style above the main style, and
 * reuses a queued cell before making one.
 */
#include "shared/ItemShowCell.h"

#include "shared/ListCellLook.h"
#include "platform/ui/TableView.h"

#include <QLabel>

ItemShowCell* ItemShowCell::dequeueOrMake(platform::TableView* tableView)
{
    // A null from qobject_cast, whether nothing was queued or the cell is of another class, falls
    // through to a new cell.
    if (auto* cell = qobject_cast<ItemShowCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ItemShowCell;
}

ItemShowCell::ItemShowCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_nameLbel(new QLabel(contentView()))
    , m_valueLbel(new QLabel(contentView()))
{
    resize(320, 50);
    m_nameLbel->setGeometry(15, 5, 290, 17);
    m_valueLbel->setGeometry(15, 23, 290, 22);
    ListCellLook::styleTipLabel(m_nameLbel);
    ListCellLook::styleMainLabel(m_valueLbel);
}
