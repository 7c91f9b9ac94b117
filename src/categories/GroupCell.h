#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
class TableView;
class TextField;
}

// A group row of the group manager: the name, which is also the rename
// field in edit mode, the item count, and a handle that slides in at the
// left in edit mode.
class GroupCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("groupCell"); }
    static GroupCell* dequeueOrMake(platform::TableView* tableView);
    // Where the manager's rows show a name and a count, in the row's content.
    static QRect captionFrame(int rowHeight);
    static QRect countFrame(int rowHeight);

    explicit GroupCell(QWidget* parent = nullptr);

    platform::TextField* groupNameField() const { return m_groupNameField; }
    QLabel* groupCountLbel() const { return m_groupCountLbel; }
    platform::ImageView* headImageV() const { return m_headImageV; }

    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    platform::TextField* m_groupNameField;
    QLabel* m_groupCountLbel;
    platform::ImageView* m_headImageV;
};
