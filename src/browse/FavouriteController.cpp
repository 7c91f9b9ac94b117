/*
 * Runs the phone's favourites screen on top of the shared list controller. layoutViews creates the
 * hint picture, viewDidLayoutSubviews places it over the table, and the base calls showState after
 * loading to show or hide it. The sync observer lives from viewWillAppear to viewDidDisappear.
 */
#include "browse/FavouriteController.h"
#include "browse/BrowseContext.h"

#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "shared/SyncNotification.h"


FavouriteController::FavouriteController(BrowseContext& browse, QObject* parent)
    : FavouriteControllerBase(browse, parent)
{
    setTitle(QStringLiteral("Favorites"));
}

void FavouriteController::layoutViews(QWidget* view)
{
    m_addTipImagV = new platform::ImageView(platform::Image::named(QStringLiteral("tip_no_favourite.png")), view);
    m_addTipImagV->sizeToFit();
    m_addTipImagV->hide();
    viewDidLayoutSubviews();
}

void FavouriteController::viewDidLayoutSubviews()
{
    // A layout pass may come before layoutViews has made the picture.
    if (!m_addTipImagV)
        return;
    const QWidget* root = view();
    myTableView()->setGeometry(0, 0, root->width(), root->height());
    // Centred by halving the spare space: a 200 wide picture in a 320 wide view starts at x = 60.
    m_addTipImagV->move((root->width() - m_addTipImagV->width()) / 2, (root->height() - m_addTipImagV->height()) / 2);
    // Keeps the picture above the table, which fills the whole view.
    m_addTipImagV->raise();
}

void FavouriteController::showEditMode(bool editing)
{
    auto* button = new platform::BarButtonItem(editing ? QStringLiteral("Done") : QStringLiteral("Edit"),
                                               [this] { doEidtTable(); });
    button->setStyle(platform::BarButtonItem::Style::Plain);
    navigationItem()->setRightBarButtonItem(button);
}

void FavouriteController::showState()
{
    m_addTipImagV->setVisible(logic().favouritArray().empty());
}

void FavouriteController::styleRow(ShowItemCell* cell, bool lastRow)
{
    ListScreenParts::setPhoneRowBackground(m_browse.screens, cell, lastRow);
}

void FavouriteController::viewWillAppear(bool animated)
{
    FavouriteControllerBase::viewWillAppear(animated);
    // Reloads on each appearance, since syncs are not observed while the screen is away.
    initData();
    auto& center = m_browse.screens.notifications;
    // Removing first keeps a single observer even if the screen appears twice without disappearing
    // between.
    center.removeObserver(this, syncNotificationName());
    center.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void FavouriteController::viewDidDisappear(bool animated)
{
    FavouriteControllerBase::viewDidDisappear(animated);
    m_browse.screens.notifications.removeObserver(this, syncNotificationName());
}
