/*
 * Builds a one-line row of icon, name and second picture, all at fixed places in the content view,
 * with no edit-mode handling of its own.
 */
#include "shared/ShowItemCell3.h"

#include "shared/ListCellLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include <QLabel>

ShowItemCell3* ShowItemCell3::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ShowItemCell3*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ShowItemCell3;
}

ShowItemCell3::ShowItemCell3(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_iconImagV(new platform::ImageView(contentView()))
    , m_mainLbel(new QLabel(contentView()))
    , m_headImageV2(new platform::ImageView(contentView()))
{
    resize(320, 50);
    m_iconImagV->setGeometry(10, 10, 30, 30);
    m_mainLbel->setGeometry(50, 14, 200, 22);
    // The picture ends at 300, 20 short of the row's width, and starts 20 after the name's end at
    // 250.
    m_headImageV2->setGeometry(270, 10, 30, 30);
    ListCellLook::styleMainLabel(m_mainLbel);
}
