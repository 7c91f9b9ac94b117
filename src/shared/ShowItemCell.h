#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class Button;
class ImageView;
class TableView;
}

// The two-line row of the item lists, the overview's search results and the
// tablet's category cards: an icon, a main and a second text, and a handle
// that slides in at the left in edit mode. With flag set the row takes the
// item-row layout of the phone item list and the fill list.
class ShowItemCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ShowItem"); }
    // A cell from the table's reuse queue, or a new one.
    static ShowItemCell* dequeueOrMake(platform::TableView* tableView);

    explicit ShowItemCell(QWidget* parent = nullptr);

    platform::ImageView* iconImagV() const { return m_iconImagV; }
    QLabel* mainLbel() const { return m_mainLbel; }
    QLabel* tipLbel() const { return m_tipLbel; }
    platform::Button* cellBtn() const { return m_cellBtn; }
    platform::ImageView* headImageV() const { return m_headImageV; }
    bool flag() const { return m_flag; }
    // Lays the row out for the flag at once, in or out of edit mode.
    void setFlag(bool flag);

    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    void layOutRow();

    platform::ImageView* m_iconImagV;
    QLabel* m_mainLbel;
    QLabel* m_tipLbel;
    platform::Button* m_cellBtn;
    platform::ImageView* m_headImageV;
    bool m_flag = false;
};
