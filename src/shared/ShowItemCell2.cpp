/*
 * Builds a one-line row: icon, name, a right-aligned second text and a handle parked past the left
 * edge. Unlike ShowItemCell it has no layout of its own for edit mode; setEditing passes just the
 * handle to EditingHandle::slide.
 */
#include "shared/ShowItemCell2.h"

#include "shared/EditingHandle.h"
#include "shared/ListCellLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include <QLabel>

ShowItemCell2* ShowItemCell2::dequeueOrMake(platform::TableView* tableView)
{
    if (auto* cell = qobject_cast<ShowItemCell2*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new ShowItemCell2;
}

ShowItemCell2::ShowItemCell2(QWidget* parent)
    : TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_iconImagV(new platform::ImageView(contentView()))
    , m_mainLbel(new QLabel(contentView()))
    , m_tipLbel(new QLabel(contentView()))
    , m_headImageV(new platform::ImageView(platform::Image::named(QStringLiteral("cell_delete.png")), this))
{
    resize(320, 50);
    m_iconImagV->setGeometry(10, 10, 30, 30);
    m_mainLbel->setGeometry(50, 14, 190, 22);
    // The name ends at 50 + 190 = 240, where this label begins; it ends at 280, so a wider name
    // needs this one moved too.
    m_tipLbel->setGeometry(240, 14, 40, 22);
    m_tipLbel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListCellLook::styleMainLabel(m_mainLbel);
    ListCellLook::styleTipLabel(m_tipLbel);
    m_headImageV->setGeometry(-30, 11, 30, 30);
}

void ShowItemCell2::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // Applied after the base layout on each pass, not once in the constructor.
    EditingHandle::leaveDeleteLookToHandle(this);
}

void ShowItemCell2::setEditing(bool editing, bool animated)
{
    TableViewCell::setEditing(editing, animated);
    EditingHandle::slide(this, m_headImageV, editing);
}
