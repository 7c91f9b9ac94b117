/*
 * Lays out the tablet item list by hand in a 320-point pane: a 60-point header, the search bar
 * under it, then the table with its letter index. Beginning a search moves the bar up over the
 * header and ending it moves the bar back, while the results and the dimmed cover take the area
 * below the header. The search itself is left to the base class, and opening or adding an item
 * goes through the opener in the browse context. The title label and the two buttons exist only
 * once layoutViews has run.
 */
#include "browse/LogShowController_ipad.h"
#include "browse/BrowseContext.h"

#include "shared/CSTableViewIndex.h"
#include "browse/CustomSearchBar.h"
#include "browse/ItemEditorOpener.h"
#include "browse/ListScreenParts.h"
#include "shared/ShowItemCell.h"
#include "browse/TabletHeader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {
constexpr int kListSearchBarHeight = platform::SearchBar::Height;
} // namespace

LogShowController_ipad::LogShowController_ipad(BrowseContext& browse, QObject* parent)
    : LogShowControllerBase(browse, parent)
{
}

void LogShowController_ipad::layoutViews(QWidget* view)
{
    view->resize(TabletHeader::paneWidth, 704);
    m_headView = new QWidget(view);
    m_headView->setGeometry(0, 0, TabletHeader::paneWidth, TabletHeader::height);
    TabletHeader::addBackground(m_headView);
    // Back spans x 5 to 45, the title 50 to 270 and add 275 to 315, which leaves the same 5-point
    // margin at both sides of the pane.
    m_backBtn = TabletHeader::addButton(m_headView, QStringLiteral("ipad_icon_Back2.png"), 0, QRect(5, 10, 40, 40));
    m_addBtn = TabletHeader::addButton(m_headView, QStringLiteral("ipad_head_add.png"), 1, QRect(275, 10, 40, 40));
    m_naviTittleLbel = new QLabel(m_headView);
    m_naviTittleLbel->setGeometry(50, 10, 220, 40);
    m_naviTittleLbel->setAlignment(Qt::AlignCenter);
    m_naviTittleLbel->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Medium"), 18));
    QPalette palette = m_naviTittleLbel->palette();
    palette.setColor(QPalette::WindowText, platform::Color::white());
    m_naviTittleLbel->setPalette(palette);
    connect(m_backBtn, &platform::Button::clicked, this, &LogShowController_ipad::cancel);
    connect(m_addBtn, &platform::Button::clicked, this, &LogShowController_ipad::addLogItem);
    viewDidLayoutSubviews();
}

void LogShowController_ipad::viewDidLayoutSubviews()
{
    // The header is null until layoutViews has made it, so an earlier layout pass has nothing to
    // place. layoutViews calls this method itself at its end.
    if (!m_headView)
        return;
    QWidget* root = view();
    // The table keeps this top during a search too, although the bar has then left its place above
    // it. A root shorter than this gives the table height 0, not a negative one.
    const int top = TabletHeader::height + kListSearchBarHeight;
    TabletHeader::placeSearchBar(searchBar(), searchDisplayController()->isActive(), TabletHeader::height);
    myTableView()->setGeometry(0, top, TabletHeader::paneWidth, qMax(0, root->height() - top));
    // Reads the table's frame, so it must come after the table has been placed.
    ListScreenParts::placeLetterIndex(csTableIndexView(), myTableView()->geometry());
    if (searchDisplayController()->isActive())
        TabletHeader::placeSearchResults(searchDisplayController(), view());
}

void LogShowController_ipad::sizeLetterIndex(CSTableViewIndex* index)
{
    index->setM_high(600);
    index->setLetterHeight(14);
}

void LogShowController_ipad::styleRow(ShowItemCell* cell, bool, bool lastRow)
{
    cell->setFlag(false);
    ListScreenParts::setTabletRowBackground(cell, lastRow);
}

void LogShowController_ipad::openItem(const std::shared_ptr<Logitem>& item, bool)
{
    // Without an opener nothing opens. The title goes along in its tablet wording, "All Group" for
    // example, where the phone's is "All Items".
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->openItem(this, item, logic().title(true));
}

void LogShowController_ipad::restoreSearchAfterRebuild()
{
    // The search is closed here, not reopened with the text the session keeps, and the letter
    // index is shown again for the full list.
    searchDisplayController()->setActive(false, false);
    setIndexShown(true);
}

void LogShowController_ipad::showTitle()
{
    m_naviTittleLbel->setText(logic().title(true));
}

void LogShowController_ipad::cancel()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void LogShowController_ipad::addLogItem()
{
    if (ItemEditorOpener* opener = m_browse.opener)
        opener->startNewItem(this);
}

int LogShowController_ipad::numberOfSectionsInTableView(platform::TableView* tableView)
{
    // A table asks for its section count when it reloads, so each reload of the results also puts
    // them and the dimmed cover back below the header.
    if (isResultsTable(tableView))
        TabletHeader::placeSearchResults(searchDisplayController(), view());
    return LogShowControllerBase::numberOfSectionsInTableView(tableView);
}

void LogShowController_ipad::searchDisplayControllerWillBeginSearch(platform::SearchDisplayController* controller)
{
    LogShowControllerBase::searchDisplayControllerWillBeginSearch(controller);
    // Passes true outright because this is the "will begin" call, when isActive() need not say so
    // yet; the end of the search passes false for the same reason.
    TabletHeader::placeSearchBar(searchBar(), true, TabletHeader::height);
    TabletHeader::placeSearchResults(searchDisplayController(), view());
}

void LogShowController_ipad::searchDisplayControllerWillEndSearch(platform::SearchDisplayController* controller)
{
    LogShowControllerBase::searchDisplayControllerWillEndSearch(controller);
    TabletHeader::placeSearchBar(searchBar(), false, TabletHeader::height);
}

