#pragma once

#include "edit/ItemWorkingCopy.h"
#include "platform/ui/TableViewCell.h"

#include <QImage>

namespace platform {
class Button;
class ImageView;
class TableView;
}

// A picture row of the item editor: a thumbnail of the decrypted picture and
// a button over it that opens the photo viewer, in every mode.
class ItemImageCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ItemImageCell"); }
    static ItemImageCell* dequeueOrMake(platform::TableView* tableView);

    // In editing the field icon leads the row beside the delete control,
    // and the picture follows it, as on the field rows.
    static constexpr int editingPictureLeft = 42;

    explicit ItemImageCell(QWidget* parent = nullptr);

    platform::ImageView* showImagV() const { return m_showImagV; }
    platform::Button* cellBtn() const { return m_cellBtn; }
    platform::ImageView* headImageV() const { return m_headImageV; }
    QImage dataImage() const { return m_dataImage; }
    void setDataImage(const QImage& image);
    ItemEntry entry() const { return m_entry.lock(); }
    void setEntry(const ItemEntry& entry) { m_entry = entry; }

    void setEditing(bool editing, bool animated) override;

private:
    platform::ImageView* m_showImagV;
    platform::Button* m_cellBtn;
    platform::ImageView* m_headImageV;
    QImage m_dataImage;
    std::weak_ptr<SyncRecord> m_entry;
};
