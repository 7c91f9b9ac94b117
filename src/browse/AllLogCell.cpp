/*
 * Fixes the frames of a 320 by 50 row: the name starts at x 15, and the right-aligned count ends
 * at x 280, leaving the last 40 points free.
 */
#include "browse/AllLogCell.h"

#include "shared/ListCellLook.h"

#include <QLabel>

AllLogCell::AllLogCell(QWidget* parent)
    : TableViewCell(Style::Default, QStringLiteral("AllLogCell"), parent)
    , m_groupNameLbel(new QLabel(contentView()))
    , m_groupCountLbel(new QLabel(contentView()))
{
    resize(320, 50);
    m_groupNameLbel->setGeometry(15, 14, 200, 22);
    m_groupCountLbel->setGeometry(215, 14, 65, 22);
    m_groupCountLbel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListCellLook::styleMainLabel(m_groupNameLbel);
    ListCellLook::styleTipLabel(m_groupCountLbel);
}
