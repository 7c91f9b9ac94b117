#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

// The overview's all-items row: the group filter's name and its item count.
class AllLogCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit AllLogCell(QWidget* parent = nullptr);

    QLabel* groupNameLbel() const { return m_groupNameLbel; }
    QLabel* groupCountLbel() const { return m_groupCountLbel; }

private:
    QLabel* m_groupNameLbel;
    QLabel* m_groupCountLbel;
};
