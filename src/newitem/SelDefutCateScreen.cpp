/*
 * Runs the table behind both category choosers: loadView builds it, initData refills it, and the
 * data source and delegate methods turn table positions into cards. The table's sections are the
 * leading ones, then the categories, then one for the add row, and m_firstCardSection is the shift
 * between table and logic numbering. Cell creation and taps end in the virtual hooks of the device
 * class. The sync observer is in place from viewWillAppear to viewDidDisappear.
 */
#include "newitem/SelDefutCateScreen.h"

#include "categories/EditCateScreen.h"
#include "newitem/SelectorParts.h"
#include "platform/app/NotificationCenter.h"
#include "platform/ui/Color.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shared/ListCellLook.h"
#include "shared/SyncNotification.h"

using platform::IndexPath;
using platform::TableView;


SelDefutCateScreen::SelDefutCateScreen(const NewItemContext& context, int firstCardSection, QObject* parent)
    : ViewController(parent)
    , m_context(context)
    , m_logic(context.screens.core)
    , m_firstCardSection(firstCardSection)
{
}

platform::TableView* SelDefutCateScreen::myTableView()
{
    view();
    return m_tableView;
}

void SelDefutCateScreen::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    // The root has to be set first, because layoutViews reaches view() through
    // viewDidLayoutSubviews.
    setView(root);
    m_tableView = SelectorParts::makeTable(root, this, this);
    layoutViews(root);
}

void SelDefutCateScreen::viewDidLayoutSubviews()
{
    if (m_tableView)
        m_tableView->setGeometry(view()->rect());
}

void SelDefutCateScreen::viewDidLoad()
{
    initData();
}

void SelDefutCateScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    initData();
    // Removing first means that a second appearance without a disappearance between them does not
    // leave two observers and reload twice for each notification.
    m_context.screens.notifications.removeObserver(this, syncNotificationName());
    m_context.screens.notifications.addObserver(this, syncNotificationName(), [this](const QVariant&) { initData(); });
}

void SelDefutCateScreen::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    m_context.screens.notifications.removeObserver(this, syncNotificationName());
}

void SelDefutCateScreen::initData()
{
    // Makes sure that loadView has run, as m_tableView is null before it.
    view();
    m_logic.initData();
    m_tableView->reloadData();
    m_tableView->setContentOffset(QPoint(0, 0));
}

std::shared_ptr<ItemUnitData> SelDefutCateScreen::cardAt(const IndexPath& indexPath) const
{
    // Static rows fall out of the logic's range after the shift: a leading section turns negative,
    // and the add section becomes sectionCount(). With a shift of 1 and three category sections,
    // table section 4 becomes 3, beyond the last index 2, and gives none.
    return m_logic.card(indexPath.section - m_firstCardSection, indexPath.row);
}

QString SelDefutCateScreen::sectionName(int section) const
{
    const int index = section - m_firstCardSection;
    if (index < 0 || index >= m_logic.sectionCount())
        return {};
    return m_logic.cateItemsArray()[size_t(index)]._dataName;
}

int SelDefutCateScreen::numberOfSectionsInTableView(TableView*)
{
    // The added 1 is the add row's section: one leading section and three category sections make
    // 5.
    return m_firstCardSection + m_logic.sectionCount() + 1;
}

int SelDefutCateScreen::tableView_numberOfRowsInSection(TableView*, int section)
{
    if (section < m_firstCardSection || isAddSection(section))
        return 1;
    return m_logic.cardCount(section - m_firstCardSection);
}

platform::TableViewCell* SelDefutCateScreen::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                             const IndexPath& indexPath)
{
    platform::TableViewCell* cell = nullptr;
    if (indexPath.section < m_firstCardSection) {
        cell = leadingRow();
    } else if (isAddSection(indexPath.section)) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QString());
        cell->setObjectName(QStringLiteral("addCategCell"));
        cell->textLabel()->setText(QStringLiteral("Add Category"));
        ListCellLook::styleMainLabel(cell->textLabel());
        styleAddRow(cell);
        m_addCategCell = cell;
    } else {
        const auto card = cardAt(indexPath);
        // A position without a card still gets a blank cell, since the code below uses the cell
        // without a test.
        cell = card ? cardCell(tableView, *card, indexPath) : new platform::TableViewCell;
    }
    // The row pictures are see-through; under them lies the picture behind the list.
    cell->setBackgroundColor(platform::Color::clear());
    return cell;
}

void SelDefutCateScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    if (isAddSection(indexPath.section)) {
        EditCateScreen* editor = makeCategoryEditor();
        editor->setEditCategory(nullptr);
        sendPush(editor);
        return;
    }
    // Leading rows have no card, so a tap on one ends here without a pick.
    if (const auto card = cardAt(indexPath))
        sendPick(card->_category);
}
