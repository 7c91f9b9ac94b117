/*
 * Shows a two-section menu, one row for cloud sync and one for Wi-Fi backup, and pushes the chosen
 * screen. The two cells are made once with the view and handed to the table again at each reload,
 * while headers and footers are made anew. Each time the screen appears, the cloud row's value is
 * read again from the linked state. The section number alone decides row, heights, header and
 * target.
 */
#include "sync/SyncMenuScreen.h"

#include "core/AppCore.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shared/CellLook.h"
#include "shared/Theme.h"
#include "sync/SyncCells.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

namespace {

constexpr int kMenuRowHeight = 44;

// The value label is filled in only when the caller passes a place for it; a null means that the
// row shows just its caption.
TableViewCell* makeRow(const Theme& theme, const QString& name, const QString& caption, QLabel** valueLabel)
{
    TableViewCell* cell = CellLook::makeCell(theme, name, caption, valueLabel);
    cell->setObjectName(name);
    CellLook::applyLook(theme, cell, true);
    return cell;
}

// A section header: a note at the bottom of a clear view.
QWidget* makeHeader(const QString& name, const QString& caption, int height)
{
    QWidget* header = CellLook::clearView(320, height);
    header->setObjectName(name);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(15, 0, 15, 6);
    // The stretch comes before the note and pushes it down to 6 above the header's lower edge,
    // next to the rows it describes.
    column->addStretch();
    column->addWidget(SyncCells::makeNote(caption, header));
    return header;
}

} // namespace

SyncMenuScreen::SyncMenuScreen(const SyncContext& sync, QObject* parent)
    : platform::ViewController(parent)
    , m_sync(sync)
{
}

// Sets the table, cells and value label that the other methods use unchecked, so the subclass's
// view has to be made here.
QWidget* SyncMenuScreen::makeView(const QSize& size, QWidget* titleBar)
{
    const Theme& theme = m_sync.screens.theme;
    QWidget* view = SyncCells::makeTableScreen(theme, size, titleBar, &m_table);

    m_dropboxCell = makeRow(theme, "dropboxCell", QStringLiteral("Record Service"), &m_dropboxLbel);
    m_dropboxLbel->setObjectName("dropboxLbel");
    m_wifiCell = makeRow(theme, "wifiCell", QStringLiteral("Wi-Fi Backup & Restore"), nullptr);
    // The rows live hidden on the view between reloads.
    for (TableViewCell* cell : {m_dropboxCell, m_wifiCell}) {
        // Gives the cells a parent while no table row holds them, so they are neither top-level
        // widgets nor left without an owner.
        cell->setParent(view);
        cell->hide();
    }
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    return view;
}

// Coming back from the cloud screen passes through here too, so a link made or removed there shows
// at once.
void SyncMenuScreen::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    initData();
}

void SyncMenuScreen::initData()
{
    // Loads the view if needed; before that the label does not exist.
    view();
    m_dropboxLbel->setText(m_sync.screens.core.cloud().isLinkDropbox() ? QStringLiteral("on")
                                                                         : QStringLiteral("off"));
    // The value may have gone from "off" to "on", which differ in width, so the row is laid out
    // again.
    m_dropboxCell->layoutSubviews();
}

int SyncMenuScreen::numberOfSectionsInTableView(TableView*)
{
    return 2;
}

int SyncMenuScreen::tableView_numberOfRowsInSection(TableView*, int)
{
    return 1;
}

// A section other than the cloud one gets the Wi-Fi row, which is enough with the two sections
// reported above.
TableViewCell* SyncMenuScreen::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    TableViewCell* cell = indexPath.section == CloudSection ? m_dropboxCell : m_wifiCell;
    // The row may wait in the reuse queue since the last reload.
    tableView->dequeueReusableCellWithIdentifier(cell->reuseIdentifier());
    return cell;
}

int SyncMenuScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kMenuRowHeight;
}

// These heights must equal the ones given to makeHeader below, 50 for the cloud section and 30 for
// the other; change them in pairs.
int SyncMenuScreen::tableView_heightForHeaderInSection(TableView*, int section)
{
    return section == CloudSection ? 50 : 30;
}

// Makes a new header on each call and keeps a pointer to the latest one for its section.
QWidget* SyncMenuScreen::tableView_viewForHeaderInSection(TableView*, int section)
{
    if (section == CloudSection) {
        m_head2View = makeHeader("head2View", QStringLiteral("SYNC WITH YOUR OTHER DEVICES"), 50);
        return m_head2View;
    }
    m_head1View = makeHeader("head1View", QStringLiteral("BACKUP ON THE LOCAL NETWORK"), 30);
    return m_head1View;
}

int SyncMenuScreen::tableView_heightForFooterInSection(TableView*, int section)
{
    return section == CloudSection ? 20 : 10;
}

// Asks the height callback instead of repeating its numbers, so the view and the space kept for it
// cannot differ.
QWidget* SyncMenuScreen::tableView_viewForFooterInSection(TableView* tableView, int section)
{
    return CellLook::clearView(320, tableView_heightForFooterInSection(tableView, section));
}

void SyncMenuScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Done before the early return, so the highlight goes away even when there is nothing to push
    // onto.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (!navigationController())
        return;
    // The target is asked for only after the navigation check, so no screen is requested that
    // could not be shown.
    platform::ViewController* screen = indexPath.section == CloudSection ? cloudScreen() : backupScreen();
    navigationController()->pushViewController(screen, true);
}
