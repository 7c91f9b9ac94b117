/*
 * Builds a two-line row whose layout depends on two states, the flag and edit mode. Both setters
 * end in layOutRow, which works out the icon's x and the labels' left and width afresh from the
 * two states, so the setters can be called in either order. The handle picture is a child of the
 * cell itself, not of the content view, and EditingHandle::slide is given it at each change of
 * edit mode.
 */
#include "shared/ShowItemCell.h"

#include "shared/EditingHandle.h"
#include "shared/ListCellLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {
constexpr int iconX = 10;
constexpr int labelX = 50;
constexpr int labelWidth = 214;
constexpr int editingLabelWidth = 180;
constexpr int itemRowLabelWidth = 190;
} // namespace

ShowItemCell* ShowItemCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ShowItemCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ShowItemCell;
}

ShowItemCell::ShowItemCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_iconImagV(new platform::ImageView(contentView()))
    , m_mainLbel(new QLabel(contentView()))
    , m_tipLbel(new QLabel(contentView()))
    , m_cellBtn(new platform::Button(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_delete.png")), this))
{
    resize(320, 50);
    m_iconImagV->setGeometry(iconX, 10, 30, 30);
    m_mainLbel->setGeometry(labelX, 6, labelWidth, 22);
    m_tipLbel->setGeometry(labelX, 27, labelWidth, 17);
    ListCellLook::styleMainLabel(m_mainLbel);
    ListCellLook::styleTipLabel(m_tipLbel);
    m_cellBtn->setGeometry(0, 0, 50, 50);
    m_cellBtn->hide();
    // At x -30 and 30 wide, the handle ends exactly at the cell's left edge, out of sight until it
    // slides in.
    m_headImageV->setGeometry(-30, 11, 30, 30);
}

void ShowItemCell::setFlag(bool flag)
{
    m_flag = flag;
    layOutRow();
}

void ShowItemCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    EditingHandle::leaveDeleteLookToHandle(this);
}

void ShowItemCell::setEditing(bool editing, bool animated)
{
    // The base call comes first because layOutRow reads isEditing() and needs the new mode.
    TableViewCell::setEditing(editing, animated);
    layOutRow();
    EditingHandle::slide(this, m_headImageV, editing);
}

// The item-row layout moves the icon in and gives the labels one width in
// both modes; the plain row narrows its labels in edit mode.
void ShowItemCell::layOutRow()
{
    int left = labelX;
    int width = isEditing() ? editingLabelWidth : labelWidth;
    m_iconImagV->move(m_flag ? 30 : iconX, m_iconImagV->y());
    if (m_flag) {
        // With the flag set the labels start at 30 + 30 + 10 = 70 and end at 260; a plain row's
        // run from 50 to 264, or to 230 in edit mode.
        left = m_iconImagV->x() + m_iconImagV->width() + 10;
        width = itemRowLabelWidth;
    }
    m_mainLbel->setGeometry(left, m_mainLbel->y(), width, m_mainLbel->height());
    m_tipLbel->setGeometry(left, m_tipLbel->y(), width, m_tipLbel->height());
}
