/*
 * Builds a table row around an editable name and adapts it to edit mode. Rows come from the
 * table's reuse queue or are made new; the constructor lays out the 320-wide form, setFieldFrame
 * changes the field's x and width, and setEditing places the delete picture and sets the reorder
 * grip's image after the base class has made its own change.
 */
#include "categories/CategoryProptyCell.h"

#include "shared/EditingHandle.h"
#include "shared/FieldClearButton.h"
#include "shared/ListCellLook.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

namespace {
constexpr int kFieldLeft = 5;
constexpr int kPropertyRowHeight = 44;
}

CategoryProptyCell* CategoryProptyCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<CategoryProptyCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new CategoryProptyCell;
}

CategoryProptyCell::CategoryProptyCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_itemProtyNameField(new platform::TextField(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_delete.png")), this))
{
    resize(320, kPropertyRowHeight);
    m_itemProtyNameField->setObjectName(QStringLiteral("itemProtyNameField"));
    styleNameField(m_itemProtyNameField);
    FieldClearButton::show(m_itemProtyNameField);
    m_itemProtyNameField->setGeometry(kFieldLeft, 7, 220, 30);
    m_headImageV->setObjectName(QStringLiteral("headImageV"));
}

void CategoryProptyCell::styleNameField(platform::TextField* field)
{
    field->setFrame(false);
    // Set in the style sheet: a palette colour would give way to it.
    field->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    field->setFont(ListCellLook::mainFont());
    field->setPlaceholderColor(platform::Color::grey(110));
}

void CategoryProptyCell::setFieldFrame(int x, int width)
{
    // Top 7 and height 30 stay as in the constructor, which centres the field in the 44-high row:
    // 7 + 30 + 7.
    m_itemProtyNameField->setGeometry(x, 7, width, 30);
}

void CategoryProptyCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    EditingHandle::leaveDeleteLookToHandle(this);
}

void CategoryProptyCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    m_headImageV->setGeometry(8, 7, 30, 30);
    // The picture's parent is the cell, not contentView, so raise() lifts it above the cell's
    // other children.
    m_headImageV->raise();
    // Asked for after the base call, and skipped when the row has no reorder control.
    if (editing)
        if (platform::ImageView* grip = reorderControl())
            grip->setImage(platform::Image::named(QStringLiteral("stor.png")).pixmap().scaled(30, 30));
}
