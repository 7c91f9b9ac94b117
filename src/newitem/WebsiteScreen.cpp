/*
 * Lists the website templates of DefaultWebsiteHelp in sections, with a letter index to jump
 * between them. No copy is kept: counts, rows and titles are read from the keeper on each call, so
 * the table must be reloaded when its arrays change. Section 0 is special, with a fixed Website
 * row, an untitled header and a footer. A tap is turned into a category by categoryAt and goes to
 * openEditor, which the device classes supply along with the layout and row pictures.
 */
#include "newitem/WebsiteScreen.h"

#include "browse/ListScreenParts.h"
#include "core/AppCore.h"
#include "core/DefaultWebsiteHelp.h"
#include "core/model/Category_Plinvo.h"
#include "newitem/SelectorParts.h"
#include "newitem/WebDefaultCell.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shared/CSTableViewIndex.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"

#include <QLabel>

using platform::IndexPath;
using platform::TableView;

namespace {
constexpr int kWebsiteRowHeight = 44;
// Serves as both the reported footer height and the size of the footer view, which keeps the two
// equal.
constexpr int kFootHeight = 25;
constexpr int kWebsiteHeaderHeight = 30;
constexpr int kFirstPhoneHeaderHeight = 20;
} // namespace

WebsiteScreen::WebsiteScreen(const NewItemContext& context, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_context(context)
    , m_tablet(tablet)
{
}

DefaultWebsiteHelp& WebsiteScreen::keeper() const
{
    return m_context.screens.core.defaultWebHelper();
}

platform::TableView* WebsiteScreen::myTableView()
{
    // Loads the screen if need be, so that a caller who comes early still gets the table.
    view();
    return m_tableView;
}

CSTableViewIndex* WebsiteScreen::csTableIndexView()
{
    view();
    return m_indexView;
}

void WebsiteScreen::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    setView(root);
    m_tableView = SelectorParts::makeTable(root, this, this);
    m_indexView = new CSTableViewIndex(root);
    m_indexView->setObjectName(QStringLiteral("csTableIndexView"));
    ListScreenParts::placeLetterIndex(m_indexView, m_tableView->geometry());
    // Comes last because the device layouts place both the table and the letter index, which must
    // exist by then.
    layoutViews(root);
}

void WebsiteScreen::viewDidLoad()
{
    ListScreenParts::sizeLetterIndex(m_indexView);
}

void WebsiteScreen::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Setting the same delegate again renews the letters, as numberOfSectionsInTableView does on a
    // reload.
    m_indexView->setTableViewIndexDelegate(this);
}

// Both indexes are checked against the keeper's current arrays, and a position outside them gives
// none. Section 0 is looked up like the others, so a tap on the fixed Website row opens the editor
// with the category the keeper holds at that place.
std::shared_ptr<Category_Plinvo> WebsiteScreen::categoryAt(const IndexPath& indexPath) const
{
    const auto& sections = keeper().defualtDataArray();
    if (indexPath.section < 0 || indexPath.section >= int(sections.size()))
        return nullptr;
    const auto& rows = sections[size_t(indexPath.section)].dataAarry;
    if (indexPath.row < 0 || indexPath.row >= int(rows.size()))
        return nullptr;
    return rows[size_t(indexPath.row)];
}

// The index is created after the table, so a table that asks for its sections early finds no index
// yet; hence the null check.
int WebsiteScreen::numberOfSectionsInTableView(TableView*)
{
    // The letters follow every reload.
    if (m_indexView)
        m_indexView->setTableViewIndexDelegate(this);
    return int(keeper().defualtDataArray().size());
}

int WebsiteScreen::tableView_numberOfRowsInSection(TableView*, int section)
{
    const auto& sections = keeper().defualtDataArray();
    if (section < 0 || section >= int(sections.size()))
        return 0;
    return int(sections[size_t(section)].dataAarry.size());
}

platform::TableViewCell* WebsiteScreen::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                        const IndexPath& indexPath)
{
    // This section draws a fixed icon and title instead of the keeper's, although its number of
    // rows still comes from the keeper.
    if (indexPath.section == 0) {
        auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QString());
        cell->setObjectName(QStringLiteral("addProperCell"));
        auto* icon = new platform::ImageView(platform::Image::named(QStringLiteral("icon_10.png")), cell->contentView());
        // The icon and title use the same geometry as the WebDefaultCell constructor, which lines
        // this row up with the template rows; change them together.
        icon->setGeometry(20, 7, 30, 30);
        auto* title = new QLabel(QStringLiteral("Website"), cell->contentView());
        title->setGeometry(60, 11, 220, 22);
        ListCellLook::styleMainLabel(title);
        cell->setBackgroundColor(platform::Color::clear());
        cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, m_context.screens.theme.cellColor_sel()));
        styleAddRow(cell);
        m_addProperCell = cell;
        return cell;
    }
    WebDefaultCell* cell = WebDefaultCell::dequeueOrMake(tableView, m_tablet);
    const auto category = categoryAt(indexPath);
    // Icon and name are set even without a category, so that a reused cell does not show its
    // earlier template.
    cell->iconImagV()->setImage(platform::Image::named(category ? category->iconName() : QString()));
    cell->iconLable()->setText(category ? category->categoryName() : QString());
    cell->setBackgroundColor(platform::Color::clear());
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, m_context.screens.theme.cellColor_sel()));
    // Rows count from 0, so in a section of four templates row 3 is the last one.
    styleTemplateRow(cell, indexPath.row == tableView_numberOfRowsInSection(tableView, indexPath.section) - 1);
    return cell;
}

void WebsiteScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    if (const auto category = categoryAt(indexPath))
        openEditor(category);
}

int WebsiteScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kWebsiteRowHeight;
}

int WebsiteScreen::tableView_heightForHeaderInSection(TableView*, int section)
{
    // The condition takes in both tests, so section 0 on the phone gets 20, while section 0 on the
    // tablet and all later sections get 30.
    return section == 0 && !m_tablet ? kFirstPhoneHeaderHeight : kWebsiteHeaderHeight;
}

int WebsiteScreen::tableView_heightForFooterInSection(TableView*, int section)
{
    return section == 0 ? kFootHeight : 0;
}

QWidget* WebsiteScreen::tableView_viewForHeaderInSection(TableView*, int section)
{
    // Section 0 has no title, so it gets an empty widget.
    if (section == 0) {
        auto* clear = new QWidget;
        clear->resize(320, 0);
        return clear;
    }
    const auto& sections = keeper().defualtDataArray();
    if (section >= int(sections.size()))
        return nullptr;
    return ListScreenParts::sectionHeader(m_context.screens, sections[size_t(section)].charStr);
}

QWidget* WebsiteScreen::tableView_viewForFooterInSection(TableView*, int section)
{
    if (section != 0)
        return nullptr;
    auto* footView = new QWidget;
    footView->setObjectName(QStringLiteral("footView"));
    footView->resize(320, kFootHeight);
    return footView;
}

QStringList WebsiteScreen::tableViewIndexTitle(CSTableViewIndex*)
{
    return keeper().defualtHeaderArray();
}

// The index is used as a table section as it stands, so the keeper's header array needs one entry
// for each section, in the same order and with section 0 included.
void WebsiteScreen::tableViewIndex(CSTableViewIndex*, int index, const QString&)
{
    CSTableViewIndex::scrollTableToSection(m_tableView, index);
}
