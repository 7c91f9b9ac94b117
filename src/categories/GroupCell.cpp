#include "categories/GroupCell.h"

#include "shared/EditingHandle.h"
#include "shared/FieldClearButton.h"
#include "shared/ListCellLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QLabel>

namespace {
constexpr int kHeadY = 8;
constexpr int kEditingNameX = 45;
constexpr int kEditingRightGap = 10;
constexpr int kFieldTextInset = 2;
} // namespace

GroupCell* GroupCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<GroupCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new GroupCell;
}

QRect GroupCell::captionFrame(int rowHeight)
{
    return QRect(15, 0, 175, rowHeight);
}

QRect GroupCell::countFrame(int rowHeight)
{
    return QRect(190, 0, 80, rowHeight);
}

GroupCell::GroupCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_groupNameField(new platform::TextField(contentView()))
    , m_groupCountLbel(new QLabel(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_delete.png")), this))
{
    resize(320, 44);
    m_groupNameField->setObjectName(QStringLiteral("groupNameField"));
    m_groupNameField->setFrame(false);
    m_groupNameField->setStyleSheet(QStringLiteral("background: transparent;"));
    // Drawn as the built-in rows' names and counts are.
    m_groupNameField->setFont(ListCellLook::mainFont());
    m_groupNameField->setTextColor(Qt::white);
    ListCellLook::styleTipLabel(m_groupCountLbel);
    m_groupCountLbel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_headImageV->setGeometry(-30, kHeadY, 30, 30);
}

void GroupCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    EditingHandle::leaveDeleteLookToHandle(this);
    const int width = contentView()->width();
    m_groupCountLbel->setGeometry(countFrame(height()));
    // Out of edit mode the text lines up with the built-in rows' captions
    // (the line edit keeps a small margin of its own); in edit mode it starts
    // right of the handle, which lies in the row's coordinates, not the
    // shifted content's.
    const int x = isEditing() ? kEditingNameX - contentView()->x() : captionFrame(height()).x() - kFieldTextInset;
    const int right = isEditing() ? width - kEditingRightGap : m_groupCountLbel->x();
    m_groupNameField->setGeometry(x, 7, qMax(0, right - x), 30);
}

void GroupCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    FieldClearButton::show(m_groupNameField, editing);
    EditingHandle::slide(this, m_headImageV, editing, kHeadY);
}
