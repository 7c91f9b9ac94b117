#include "edit/ItemEditCell.h"

#include "shared/EditingHandle.h"
#include "shared/FieldClearButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QLabel>

ItemEditCell* ItemEditCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ItemEditCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ItemEditCell;
}

ItemEditCell* ItemEditCell::ofField(const platform::TextField* field)
{
    for (QWidget* up = field ? field->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* cell = qobject_cast<ItemEditCell*>(up))
            return cell;
    return nullptr;
}

ItemEditCell::ItemEditCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_nameLbel(new QLabel(contentView()))
    , m_valueField(new platform::TextField(contentView()))
    , m_tipBtn(new platform::Button(contentView()))
    , m_cellBtn(new platform::Button(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_field.png")), contentView()))
{
    resize(320, 50);
    m_nameLbel->setObjectName(QStringLiteral("nameLbel"));
    m_valueField->setObjectName(QStringLiteral("valueField"));
    m_tipBtn->setObjectName(QStringLiteral("tipBtn"));
    m_cellBtn->setObjectName(QStringLiteral("cellBtn"));
    m_nameLbel->setGeometry(42, 4, 226, 18);
    m_valueField->setGeometry(42, 22, 226, 24);
    m_valueField->setFrame(false);
    FieldClearButton::show(m_valueField);
    m_valueField->setStyleSheet(QStringLiteral("background: transparent;"));
    m_tipBtn->setImage(platform::Image::named(QStringLiteral("btn_generate.png")));
    m_tipBtn->setGeometry(250, 12, 26, 26);
    m_cellBtn->setGeometry(42, 22, 226, 24);
    // The field-type icon leads the content, so it stands beside the delete
    // control that editing puts at the row's left.
    m_headImageV->setGeometry(8, 11, 30, 30);
}

void ItemEditCell::setTextWidth(int width)
{
    m_nameLbel->resize(width, m_nameLbel->height());
    m_valueField->resize(width, m_valueField->height());
    m_cellBtn->resize(width, m_cellBtn->height());
    m_tipBtn->move(m_nameLbel->x() + width + 3, m_tipBtn->y());
}

void ItemEditCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    if (editing)
        EditingHandle::setReorderPicture(this);
}
