#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;
class Theme;

namespace platform {
class ImageView;
class TableView;
}

// A row of the bookmark list: the bookmark picture and the name, on the
// row colour laid solid over the list's background. In edit mode its
// reorder grip shows "stor.png", at the row's middle.
class BookmarkCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("LabelCell"); }
    // A cell from the table's reuse queue, or a new one.
    static BookmarkCell* dequeueOrMake(platform::TableView* tableView, const Theme& theme);

    explicit BookmarkCell(const Theme& theme, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_nameLabel; }
    platform::ImageView* picture() const { return m_picture; }

    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;
    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    platform::ImageView* m_picture;
    QLabel* m_nameLabel;
};
