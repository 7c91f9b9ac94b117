/*
 * Builds the tablet favourites pane: a header that can expand, with the table filling the space
 * beneath it. layoutViews creates the header and its buttons, and clicks on the three tagged ones
 * meet in doNaviAction, while the edit button goes straight to the base's doEidtTable. Both layout
 * passes and the header's height callback end in placeBelowHeader, which keeps the table under the
 * header. Accessors ask for view() first, since the header exists only once the view is laid out.
 */
#include "browse/FavouriteController_ipad.h"
#include "browse/BrowseContext.h"

#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "browse/TabletHeader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewAnimation.h"

FavouriteController_ipad::FavouriteController_ipad(BrowseContext& browse, QObject* parent)
    : FavouriteControllerBase(browse, parent)
{
}

FavouriteController_ipad::~FavouriteController_ipad() = default;

QWidget* FavouriteController_ipad::headView()
{
    view();
    return m_header->headView();
}

platform::ImageView* FavouriteController_ipad::headImagV()
{
    view();
    return m_header->headImagV();
}

platform::Button* FavouriteController_ipad::headerButton(int tag)
{
    view();
    return m_header->button(tag);
}

bool FavouriteController_ipad::m_isExport()
{
    view();
    return m_header->isExpanded();
}

void FavouriteController_ipad::layoutViews(QWidget* view)
{
    view->resize(TabletHeader::paneWidth, 704);
    // Made before the buttons, which need its head view as their parent.
    m_header = std::make_unique<TabletPaneHeader>(view, [this](int height) { placeBelowHeader(height); });
    QWidget* head = m_header->headView();
    // List position and tag match, 0 to 2: the lines below pick buttons by position, doNaviAction
    // by tag.
    m_header->setButtons({
        TabletHeader::addButton(head, QStringLiteral("ipad_head_add.png"), 0, QRect(10, 10, 40, 40)),
        TabletHeader::addButton(head, QStringLiteral("ipad_arrow1.png"), 1, QRect(275, 10, 40, 40)),
        TabletHeader::addButton(head, QStringLiteral("ipad_head_category.png"), 2, QRect(10, 58, 30, 30)),
    });
    m_clickBtn = m_header->buttons()[1];
    m_headFavouritBtn = m_header->buttons()[2];
    m_header->setExpandButton(m_clickBtn);
    // This button sits at y = 58, below the first row of buttons, which ends at 50.
    m_header->setExpandedOnlyButton(m_headFavouritBtn);
    for (platform::Button* button : m_header->buttons())
        connect(button, &platform::Button::clicked, this, [this, button] { doNaviAction(button); });

    // Kept out of setButtons, so the loop above does not route it to doNaviAction.
    m_editBtn = new platform::Button(QStringLiteral("Edit"), head);
    m_editBtn->setTitleColor(platform::Color::white());
    m_editBtn->setGeometry(205, 10, 60, 40);
    connect(m_editBtn, &platform::Button::clicked, this, &FavouriteController_ipad::doEidtTable);
    placeBelowHeader(m_header->height());
}

void FavouriteController_ipad::viewDidLayoutSubviews()
{
    // A layout pass may come before layoutViews has made the header.
    if (m_header)
        placeBelowHeader(m_header->height());
}

void FavouriteController_ipad::placeBelowHeader(int headerHeight)
{
    const QWidget* root = view();
    // The height is held at zero or more: a 704 high view with a 60 high header leaves 644, and a
    // view shorter than the header gives 0.
    platform::ViewAnimation::setFrame(
        myTableView(), QRect(0, headerHeight, TabletHeader::paneWidth, qMax(0, root->height() - headerHeight)));
}

void FavouriteController_ipad::doNaviAction(platform::Button* sender)
{
    // A null sender becomes -1 and falls through to the default, which does nothing.
    switch (sender ? sender->tag() : -1) {
    case 0:
        if (ItemEditorOpener* opener = m_browse.opener)
            opener->startNewItem(this);
        break;
    case 1:
        doChangeStly();
        break;
    case 2:
        emit leftPaneSwitchRequested(true);
        break;
    default:
        break;
    }
}

void FavouriteController_ipad::doChangeStly()
{
    view();
    m_header->toggle();
}

void FavouriteController_ipad::showEditMode(bool editing)
{
    // Needs the button made in layoutViews, so it must not run before that.
    m_editBtn->setTitle(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
}

void FavouriteController_ipad::styleRow(ShowItemCell* cell, bool lastRow)
{
    ListScreenParts::setTabletRowBackground(cell, lastRow);
}

void FavouriteController_ipad::favouriteRemoved(const std::shared_ptr<Logitem>& item)
{
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->itemFavouriteChanged(item);
}

void FavouriteController_ipad::viewWillAppear(bool animated)
{
    FavouriteControllerBase::viewWillAppear(animated);
    // The pane starts collapsed on each appearance; m_header is used unchecked, so the view must
    // already be laid out.
    m_header->collapse();
    initData();
}
