#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class TableView;
}

// A field row of the item editors: the field's name above its shown value.
class ItemShowCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ItemShowCell"); }
    static ItemShowCell* dequeueOrMake(platform::TableView* tableView);

    explicit ItemShowCell(QWidget* parent = nullptr);

    QLabel* nameLbel() const { return m_nameLbel; }
    QLabel* valueLbel() const { return m_valueLbel; }

private:
    QLabel* m_nameLbel;
    QLabel* m_valueLbel;
};
