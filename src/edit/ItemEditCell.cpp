#include "edit/ItemEditCell.h"

#include "shared/EditingHandle.h"
#include "shared/FieldClearButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QLabel>

#include <algorithm>

ItemEditCell* ItemEditCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ItemEditCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ItemEditCell;
}

ItemEditCell* ItemEditCell::ofField(const QWidget* field)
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
    m_valueField->setStyleSheet(QStringLiteral("background: transparent;"));
    m_tipBtn->setImage(platform::Image::named(QStringLiteral("btn_generate.png")));
    m_tipBtn->setGeometry(250, 12, 26, 26);
    m_cellBtn->setGeometry(42, 22, 226, 24);
    // A date is chosen from the keyboard too: Tab stops at its button,
    // which then shows a light plate over the date.
    m_cellBtn->setFocusPolicy(Qt::TabFocus);
    m_cellBtn->setTitleColor(Qt::white);
    // The field-type icon leads the content, so it stands beside the delete
    // control that editing puts at the row's left.
    m_headImageV->setGeometry(8, 11, 30, 30);
}

namespace {
constexpr int kTipGap = 3;
}

// The line edit fades its cross in or out when its text turns from empty to
// not empty or back, and only follows that turn while the cross is enabled.
// The text is set with the cross enabled, so the field knows whether it has
// text; the cross is then made anew, which shows it at once as it should be.
void ItemEditCell::showValue(const QString& text, bool clearable)
{
    FieldClearButton::show(m_valueField, true);
    m_valueField->showText(text);
    FieldClearButton::show(m_valueField, false);
    FieldClearButton::show(m_valueField, clearable);
}

void ItemEditCell::setTextWidth(int width)
{
    m_textWidth = width;
    layoutTexts();
}

void ItemEditCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    layoutTexts();
}

// The generator button stands 3 points right of the texts, inside the row
// between the delete control and the reorder control.
void ItemEditCell::layoutTexts()
{
    const int left = m_nameLbel->x();
    const int tip = m_tipBtn->isHidden() ? 0 : m_tipBtn->width();
    const int room = contentView()->width() - left - kTipGap - tip;
    const int width = std::max(0, std::min(m_textWidth, room));
    m_nameLbel->resize(width, m_nameLbel->height());
    m_valueField->resize(width, m_valueField->height());
    m_cellBtn->resize(width, m_cellBtn->height());
    m_tipBtn->move(left + width + kTipGap, m_tipBtn->y());
}

void ItemEditCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    if (editing)
        EditingHandle::setReorderPicture(this);
}
