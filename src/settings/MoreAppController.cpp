/*
 * Shows the configured apps in a table and opens an app's link when its button is clicked. Loading
 * the view builds the table and makes this object its data source and delegate; initData() then
 * fills the list and reloads. The list index ties the parts together: it is the table row and also
 * the button's tag, from which doLinkBtn() finds the link.
 */
#include "settings/MoreAppController.h"

#include "settings/MoreAppCell.h"
#include "shared/CellLook.h"
#include "core/AppCore.h"
#include "shared/Theme.h"
#include "platform/app/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

MoreAppController::MoreAppController(const SettingContext& context, QObject* parent)
    : platform::ViewController(parent)
    , m_context(context)
{
}

TableView* MoreAppController::myTableView()
{
    // Called for its effect: loading the view is what sets m_table.
    view();
    return m_table;
}

void MoreAppController::loadView()
{
    auto* root = new QWidget;
    CellLook::paintBackground(m_context.screens.theme, root);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header is optional; without one the table starts at the top.
    if (QWidget* header = makeHeader())
        column->addWidget(header);
    m_table = new TableView(TableView::Style::Plain, root);
    m_table->setObjectName("myTableView");
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->setBackgroundColor(m_context.screens.theme.appBgColor());
    // The stretch of 1 gives the table the height that the header leaves.
    column->addWidget(m_table, 1);
    setView(root);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

void MoreAppController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("More Apps"));
    initData();
}

void MoreAppController::initData()
{
    m_appArray = AppMoreInfo::configured(m_context.screens.core.defaults());
    // The list can be filled before the view is loaded, when there is no table to reload yet.
    if (m_table)
        m_table->reloadData();
}

void MoreAppController::doLinkBtn(platform::Button* button)
{
    // Logged before the range check, so a click counts even if it opens nothing.
    platform::Analytics::logEvent(QStringLiteral("5_SET_MORE"));
    // Guards the at() below, which requires a valid index; a button may still carry a tag from a
    // longer list.
    if (button->tag() < 0 || button->tag() >= m_appArray.size())
        return;
    m_context.openWebAddress(QUrl(m_appArray.at(button->tag()).linkStr, QUrl::StrictMode));
}

int MoreAppController::tableView_numberOfRowsInSection(TableView*, int)
{
    return int(m_appArray.size());
}

TableViewCell* MoreAppController::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<MoreAppCell*>(tableView->dequeueReusableCellWithIdentifier(MoreAppCell::ReuseIdentifier));
    // The click is connected only when a cell is made. Connecting on reuse as well would add a
    // connection each time, and one click would then open the link repeatedly.
    if (!cell) {
        cell = new MoreAppCell(m_context.screens.theme);
        platform::Button* button = cell->linkBtn();
        connect(button, &platform::Button::clicked, this, [this, button] { doLinkBtn(button); });
    }
    const AppMoreInfo& info = m_appArray.at(indexPath.row);
    cell->iconImagV()->setImage(platform::Image::named(info.appIconStr));
    cell->appNameLbel()->setText(info.appNameStr);
    cell->tipLbel()->setText(info.appTipStr);
    cell->linkBtn()->setTitle(info.appPriceStr);
    // Must be set on each reuse: the lambda reads the tag at click time, and a stale one would
    // open another app's link.
    cell->linkBtn()->setTag(indexPath.row);
    return cell;
}

int MoreAppController::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return 60;
}

int MoreAppController::tableView_heightForHeaderInSection(TableView*, int)
{
    return 30;
}

QWidget* MoreAppController::tableView_viewForHeaderInSection(TableView*, int)
{
    // An empty widget serves as blank space above the rows, as another does below them. With three
    // apps, a section is 30 + 3 * 60 + 10 = 220 high.
    return new QWidget;
}

int MoreAppController::tableView_heightForFooterInSection(TableView*, int)
{
    return 10;
}

QWidget* MoreAppController::tableView_viewForFooterInSection(TableView*, int)
{
    return new QWidget;
}

void MoreAppController::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Selecting a row opens nothing, as the link belongs to the button; the highlight is just
    // taken off again.
    tableView->deselectRowAtIndexPath(indexPath, true);
}
