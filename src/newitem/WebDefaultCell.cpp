/*
 * Makes or reuses the row of a website template, with the icon and name at fixed places that
 * setSelected shifts on tablets.
 */
#include "newitem/WebDefaultCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shared/ListCellLook.h"

#include <QLabel>

WebDefaultCell* WebDefaultCell::dequeueOrMake(platform::TableView* tableView, bool tablet)
{
    if (auto* cell = qobject_cast<WebDefaultCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    // The tablet flag counts only for a new cell, as a reused one keeps its own, so one table must
    // pass the same value throughout.
    return new WebDefaultCell(tablet);
}

WebDefaultCell::WebDefaultCell(bool tablet, QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_tablet(tablet)
    , m_iconImagV(new platform::ImageView(contentView()))
    , m_iconLable(new QLabel(contentView()))
{
    resize(320, 44);
    m_iconImagV->setObjectName(QStringLiteral("iconImagV"));
    m_iconLable->setObjectName(QStringLiteral("iconLable"));
    m_iconImagV->setGeometry(20, 7, 30, 30);
    m_iconLable->setGeometry(60, 11, 220, 22);
    ListCellLook::styleMainLabel(m_iconLable);
}

void WebDefaultCell::setSelected(bool selected, bool animated)
{
    TableViewCell::setSelected(selected, animated);
    if (!m_tablet)
        return;
    m_iconImagV->move(15, m_iconImagV->y());
    // QRect::right() is x + width - 1, hence the extra 1: an icon at 15 and 30 wide has its right
    // at 44, and the name starts at 55.
    m_iconLable->move(m_iconImagV->geometry().right() + 1 + 10, m_iconLable->y());
}
