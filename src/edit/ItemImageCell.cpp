/*
 * Lays out a thumbnail, a button over the same area and a field icon that shows only in editing. A
 * cell from dequeueOrMake() may still hold its last picture, entry and position, so the caller
 * sets these again for each row.
 */
#include "edit/ItemImageCell.h"

#include "shared/EditingHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

ItemImageCell* ItemImageCell::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ItemImageCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ItemImageCell;
}

ItemImageCell::ItemImageCell(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_showImagV(new platform::ImageView(contentView()))
    , m_cellBtn(new platform::Button(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_field.png")), contentView()))
{
    resize(320, 50);
    m_showImagV->setObjectName(QStringLiteral("showImagV"));
    m_cellBtn->setObjectName(QStringLiteral("cellBtn"));
    m_showImagV->setGeometry(45, 5, 40, 40);
    m_showImagV->setContentMode(platform::ImageView::ContentMode::AspectFill);
    m_cellBtn->setGeometry(45, 5, 40, 40);
    m_headImageV->setGeometry(8, 11, 30, 30);
    m_headImageV->hide();
}

void ItemImageCell::setDataImage(const QImage& image)
{
    // The whole picture is kept beside the thumbnail, for dataImage() to return.
    m_dataImage = image;
    m_showImagV->setImage(platform::Image(QPixmap::fromImage(image)));
}

void ItemImageCell::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    // The icon spans 8 to 38, which leaves four points before the picture's editing left of 42.
    m_headImageV->setVisible(editing);
    if (editing)
        EditingHandle::setReorderPicture(this);
}
