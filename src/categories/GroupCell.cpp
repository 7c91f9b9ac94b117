#include "categories/GroupCell.h"

#include "shared/EditingHandle.h"
#include "shared/FieldClearButton.h"
#include "shared/ListCellLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QLabel>

GroupCell* GroupCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<GroupCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new GroupCell;
}

GroupCell::GroupCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_groupNameField(new platform::TextField(contentView()))
    , m_groupCountLbel(new QLabel(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_group.png")), this))
{
    resize(320, 44);
    m_groupNameField->setObjectName(QStringLiteral("groupNameField"));
    m_groupNameField->setFrame(false);
    m_groupNameField->setTextColor(Qt::white);
    FieldClearButton::show(m_groupNameField);
    m_groupNameField->setStyleSheet(QStringLiteral("background: transparent;"));
    ListCellLook::styleTipLabel(m_groupCountLbel);
    m_groupCountLbel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_headImageV->setGeometry(-30, 8, 30, 30);
}

void GroupCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    m_groupCountLbel->setGeometry(width - 90, 0, 80, height());
    m_groupNameField->setGeometry(isEditing() ? 45 : 15, 7, width - (isEditing() ? 55 : 110), 30);
}

void GroupCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    EditingHandle::slide(this, m_headImageV, editing);
}
