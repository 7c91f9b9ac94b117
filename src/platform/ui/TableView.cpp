/*
 * Shows a scrolling table while keeping widgets just for the rows near the visible part.
 * reloadData() asks the data source and delegate for counts and heights, builds a TableLayout from
 * them and calls layoutVisible(), which also runs on each scroll to make, place and recycle cells.
 * Cells that leave wait in a queue by identifier until the data source takes them back with
 * dequeueReusableCellWithIdentifier(). Nothing is loaded before the table is shown, unless
 * ensureLoaded() or reloadData() is called. Rows, headers and footers are children of m_content,
 * so scrolling moves them all together.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/PressCatcher.h"
#include "platform/ui/SectionIndexView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QLabel>
#include <QScrollBar>

namespace platform {

namespace {

// Rows kept beyond the visible area so short scrolls find them ready.
constexpr int kOverscan = 60;
// Placed one unit in from the right edge, so the bar and that gap together fill
// ScrollIndicatorRoom.
constexpr int kIndicatorWidth = TableView::ScrollIndicatorRoom - 1;

} // namespace

TableView::TableView(Style style, QWidget* parent)
    : QScrollArea(parent)
    , m_style(style)
    , m_content(new QWidget)
    , m_indicator(new QScrollBar(Qt::Vertical, this))
    , m_indexView(new SectionIndexView(this))
    , m_deleteGuard(new PressCatcher(this))
    , m_separatorColor(Color::rgb(200, 199, 204))
{
    setFrameShape(QFrame::NoFrame);
    // The table sizes m_content itself in sizeContent(); the scroll area must not stretch it to
    // the viewport.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The real bar stays hidden; a thin indicator floats over the rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setObjectName("tableContent");
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    setBackgroundColor(style == Style::Grouped ? Color::rgb(239, 239, 244) : Qt::white);

    m_indicator->setObjectName("scrollIndicator");
    m_indicator->setStyleSheet(
        "QScrollBar { background: transparent; width: 6px; }"
        "QScrollBar::handle { background: rgba(127,127,127,150); border-radius: 3px; min-height: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }");
    m_indicator->hide();
    m_indicator->installEventFilter(this);
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &TableView::updateIndicator);
    // The hidden bar and the indicator drive each other. This doesn't loop, because setting a
    // value a bar already has emits nothing.
    connect(bar, &QScrollBar::valueChanged, m_indicator, &QScrollBar::setValue);
    connect(m_indicator, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    connect(bar, &QScrollBar::valueChanged, this, &TableView::layoutVisible);
    // Dragging the indicator scrolls without touching the rows, so the delegate is told of it
    // here.
    connect(m_indicator, &QScrollBar::sliderPressed, this, [this] {
        if (m_delegate)
            m_delegate->scrollViewWillBeginDragging(this);
    });

    // While a Delete shows, a press anywhere else in the table only takes
    // it away: nothing beneath starts editing or is selected.
    connect(m_deleteGuard, &PressCatcher::caught, this, &TableView::hideDeleteConfirmation);

    m_indexView->setObjectName("sectionIndex");
    m_indexView->hide();
    connect(m_indexView, &SectionIndexView::picked, this, [this](int index, const QString& title) {
        if (!m_dataSource)
            return;
        const int section = m_dataSource->tableView_sectionForSectionIndexTitle_atIndex(this, title, index);
        // The data source chooses the section for a title, and an answer outside the table is
        // ignored.
        if (section >= 0 && section < m_layout.numberOfSections())
            setContentOffset(QPoint(0, m_layout.sectionTop(section)));
    });
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource* dataSource)
{
    m_dataSource = dataSource;
    // What was loaded came from the old source. A visible table reloads at once; a hidden one
    // waits for showEvent() or ensureLoaded().
    m_loaded = false;
    if (isVisible())
        reloadData();
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_delegate = delegate;
    m_loaded = false;
    if (isVisible())
        reloadData();
}

void TableView::ensureLoaded()
{
    if (!m_loaded)
        reloadData();
}

void TableView::reloadData()
{
    // Set first, because layoutVisible() does nothing while this is false.
    m_loaded = true;
    // Selection, an open Delete and a running drag refer to rows by index path, which may mean
    // another row after the reload, so they are dropped before cells are configured again.
    m_selected.reset();
    m_confirmingDelete.reset();
    m_dragging.reset();
    recycleAll();
    // Must come before rebuildLayout(): the content's width depends on whether there are index
    // titles.
    updateIndex();
    rebuildLayout();
    layoutVisible();
}

// Neither the paths nor the animation flag is used: each of these four calls is a full reload. The
// data source must already hold the changed rows, and the selection is lost.
void TableView::insertRowsAtIndexPaths(const QList<IndexPath>&, bool)
{
    reloadData();
}

void TableView::deleteRowsAtIndexPaths(const QList<IndexPath>&, bool)
{
    reloadData();
}

void TableView::reloadRowsAtIndexPaths(const QList<IndexPath>&, bool)
{
    reloadData();
}

void TableView::reloadSections(const QList<int>&, bool)
{
    reloadData();
}

// Used when the delegate gives no height of its own. A grouped table adds 16 above a title and
// keeps a gap of 10 for a section with neither title nor view, where a plain one has 0. Needs a
// data source, which rebuildLayout() has checked.
int TableView::automaticHeaderHeight(int section)
{
    const bool titled = !m_dataSource->tableView_titleForHeaderInSection(this, section).isEmpty();
    const bool hasView = m_delegate && m_delegate->tableView_viewForHeaderInSection(this, section);
    if (titled || hasView)
        return m_style == Style::Grouped && titled ? m_sectionHeaderHeight + 16 : m_sectionHeaderHeight;
    return m_style == Style::Grouped ? 10 : 0;
}

int TableView::automaticFooterHeight(int section)
{
    const bool titled = !m_dataSource->tableView_titleForFooterInSection(this, section).isEmpty();
    const bool hasView = m_delegate && m_delegate->tableView_viewForFooterInSection(this, section);
    if (titled || hasView)
        return m_sectionFooterHeight;
    return m_style == Style::Grouped ? 10 : 0;
}

void TableView::rebuildLayout()
{
    QVector<TableLayout::SectionSizes> sizes;
    if (m_dataSource) {
        const int sections = qMax(0, m_dataSource->numberOfSectionsInTableView(this));
        sizes.resize(sections);
        for (int s = 0; s < sections; ++s) {
            TableLayout::SectionSizes& section = sizes[s];
            const int rows = qMax(0, m_dataSource->tableView_numberOfRowsInSection(this, s));
            section.rowHeights.resize(rows);
            // The height of each row is asked on each reload, even far out of view, so
            // tableView_heightForRowAtIndexPath should be quick in long tables.
            for (int r = 0; r < rows; ++r) {
                const int h = m_delegate ? m_delegate->tableView_heightForRowAtIndexPath(this, IndexPath{s, r}) : -1;
                // A negative height means the table's default. 0 is a real height: the row keeps
                // its index but takes no room and gets no cell.
                section.rowHeights[r] = h >= 0 ? h : m_rowHeight;
            }
            const int header = m_delegate ? m_delegate->tableView_heightForHeaderInSection(this, s) : -1;
            section.headerHeight = header >= 0 ? header : automaticHeaderHeight(s);
            const int footer = m_delegate ? m_delegate->tableView_heightForFooterInSection(this, s) : -1;
            section.footerHeight = footer >= 0 ? footer : automaticFooterHeight(s);
        }
    }
    // Read from the view as it is now; if its height changes later, the rows move only at the next
    // reload.
    const int headerHeight = m_tableHeaderView ? m_tableHeaderView->height() : 0;
    const int footerHeight = m_tableFooterView ? m_tableFooterView->height() : 0;
    m_layout.build(headerHeight, sizes, footerHeight);
    sizeContent();
    placeTableViews();
}

void TableView::sizeContent()
{
    // The inset adds empty room below the footer, so the last rows can scroll clear of something
    // lying over the table's bottom. The height stays at least 1 for an empty table.
    m_content->resize(contentWidth(), qMax(m_layout.contentHeight() + m_bottomInset, 1));
}

void TableView::setBottomContentInset(int inset)
{
    m_bottomInset = qMax(0, inset);
    if (m_loaded)
        sizeContent();
}

// Rows leave room for the side index when there is one.
int TableView::contentWidth() const
{
    // Goes by the titles and not by the index view's visibility, which is false as long as the
    // table itself is hidden.
    return viewport()->width() - (m_indexView->titles().isEmpty() ? 0 : SectionIndexView::Width);
}

void TableView::placeTableViews()
{
    if (m_tableHeaderView)
        m_tableHeaderView->setGeometry(0, 0, contentWidth(), m_tableHeaderView->height());
    if (m_tableFooterView)
        m_tableFooterView->setGeometry(0, m_layout.tableFooterTop(), contentWidth(), m_tableFooterView->height());
    // Placed in the viewport's coordinates, unlike the header and footer, so it stays still while
    // the rows scroll over it.
    if (m_backgroundView)
        m_backgroundView->setGeometry(viewport()->rect());
}

void TableView::layoutVisible()
{
    // Data source and delegate are called from inside the loops below, and a scroll they cause
    // would come back here while the hashes are being walked. Such a nested call is dropped.
    if (!m_loaded || m_layingOut)
        return;
    m_layingOut = true;
    // Scrolled to 100 in a viewport 400 high, this covers 40 to 560.
    const int top = verticalScrollBar()->value() - kOverscan;
    const int bottom = verticalScrollBar()->value() + viewport()->height() + kOverscan;

    const QList<IndexPath> wanted = m_layout.rowsIn(top, bottom);
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        // The cell being dragged stays alive even when its row leaves the range; recycling it
        // would take it away in the middle of the drag. Cells are let go before new ones are made,
        // so this same pass can reuse them.
        if (!wanted.contains(it.key()) && it.key() != m_dragging) {
            recycle(it.value());
            it = m_visibleCells.erase(it);
        } else {
            ++it;
        }
    }
    const int width = contentWidth();
    for (const IndexPath& path : wanted) {
        // A cell deleted elsewhere reads as null here and is made again.
        QPointer<TableViewCell> cell = m_visibleCells.value(path);
        if (!cell) {
            cell = makeCell(path);
            m_visibleCells.insert(path, cell);
        }
        // Cells that were already there are placed too, since width and row tops may have changed.
        // The dragged one keeps the position the drag gave it.
        if (cell && path != m_dragging)
            cell->setGeometry(0, m_layout.rowTop(path), width, m_layout.rowHeight(path));
    }
    placeSectionViews(m_headers, m_layout.headersIn(top, bottom), true);
    placeSectionViews(m_footers, m_layout.footersIn(top, bottom), false);
    m_layingOut = false;
}

void TableView::placeSectionViews(QHash<int, QPointer<QWidget>>& shown, const QList<int>& wanted, bool headers)
{
    for (auto it = shown.begin(); it != shown.end();) {
        if (!wanted.contains(it.key())) {
            if (it.value()) {
                it.value()->hide();
                // Section views aren't queued for reuse as cells are. They are hidden at once but
                // deleted later, since this may run inside one of their own events.
                it.value()->deleteLater();
            }
            it = shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int section : wanted) {
        QPointer<QWidget> view = shown.value(section);
        if (!view) {
            view = makeSectionView(section, headers);
            // A section can have a height and still nothing to show, like the gap of 10 in a
            // grouped table.
            if (!view)
                continue;
            shown.insert(section, view);
        }
        const int y = headers ? m_layout.headerTop(section) : m_layout.footerTop(section);
        const int h = headers ? m_layout.headerHeight(section) : m_layout.footerHeight(section);
        view->setGeometry(0, y, contentWidth(), h);
        // Keeps section views above cells that were added after them.
        view->raise();
    }
}

QWidget* TableView::makeSectionView(int section, bool header)
{
    QWidget* view = nullptr;
    // The delegate's view wins; the data source's title becomes a label when there is none.
    // Without either, the result is null and the space stays empty.
    if (m_delegate)
        view = header ? m_delegate->tableView_viewForHeaderInSection(this, section)
                      : m_delegate->tableView_viewForFooterInSection(this, section);
    if (!view && m_dataSource) {
        const QString title = header ? m_dataSource->tableView_titleForHeaderInSection(this, section)
                                     : m_dataSource->tableView_titleForFooterInSection(this, section);
        if (title.isEmpty())
            return nullptr;
        auto* label = new QLabel(m_style == Style::Grouped && header ? title.toUpper() : title);
        label->setObjectName(header ? "sectionHeader" : "sectionFooter");
        label->setFont(m_style == Style::Plain && header ? Font::boldSystem(14) : Font::system(13));
        label->setContentsMargins(15, 0, 15, 0);
        label->setAlignment(Qt::AlignLeft | (m_style == Style::Grouped && header ? Qt::AlignBottom : Qt::AlignVCenter));
        if (m_style == Style::Plain)
            Color::fill(label, Color::rgb(247, 247, 247));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, m_style == Style::Plain ? Qt::black : Color::rgb(109, 109, 114));
        label->setPalette(palette);
        view = label;
    }
    if (!view)
        return nullptr;
    view->setParent(m_content);
    // setParent() hides a widget, so it has to be shown again.
    view->show();
    return view;
}

TableViewCell* TableView::makeCell(const IndexPath& path)
{
    TableViewCell* cell = m_dataSource ? m_dataSource->tableView_cellForRowAtIndexPath(this, path) : nullptr;
    // A row without a cell from the data source gets a blank one, so the row still has something
    // to place and tap.
    if (!cell)
        cell = new TableViewCell;
    // A reused cell already lies in m_content; setting its parent again would be needless work.
    if (cell->parentWidget() != m_content)
        cell->setParent(m_content);
    // Reused cells keep their connections. Without UniqueConnection each reuse would add another,
    // and one tap would be handled several times.
    connect(cell, &TableViewCell::tapped, this, &TableView::onCellTapped, Qt::UniqueConnection);
    connect(cell, &TableViewCell::editingControlTapped, this, &TableView::onEditingControlTapped, Qt::UniqueConnection);
    connect(cell, &TableViewCell::deleteConfirmed, this, &TableView::onDeleteConfirmed, Qt::UniqueConnection);
    connect(cell, &TableViewCell::reorderPressed, this, &TableView::onReorderPressed, Qt::UniqueConnection);
    connect(cell, &TableViewCell::reorderMoved, this, &TableView::onReorderMoved, Qt::UniqueConnection);
    connect(cell, &TableViewCell::reorderReleased, this, &TableView::onReorderReleased, Qt::UniqueConnection);
    // Placed and configured before tableView_willDisplayCell_forRowAtIndexPath, so the delegate
    // sees the final size and can override the look. show() comes last, as recycle() had hidden a
    // reused cell.
    cell->setGeometry(0, m_layout.rowTop(path), contentWidth(), m_layout.rowHeight(path));
    configureCell(cell, path);
    if (m_delegate)
        m_delegate->tableView_willDisplayCell_forRowAtIndexPath(this, cell, path);
    cell->show();
    return cell;
}

// Brings a cell in line with the table's state: editing, separator, open Delete and selection. It
// runs for new and reused cells and again for visible ones when a separator setting changes, so a
// repeated call must do no harm.
void TableView::configureCell(TableViewCell* cell, const IndexPath& path, bool animated)
{
    const bool canEdit = m_dataSource && m_dataSource->tableView_canEditRowAtIndexPath(this, path);
    EditingStyle style = EditingStyle::None;
    if (canEdit)
        style = m_delegate ? m_delegate->tableView_editingStyleForRowAtIndexPath(this, path) : EditingStyle::Delete;
    cell->setEditingStyle(style);
    // canEdit is true only with a data source, which makes the second call's use of the pointer
    // valid. A row that can't be edited can't be moved either.
    cell->setShowsReorderControl(canEdit && m_dataSource->tableView_canMoveRowAtIndexPath(this, path));
    cell->setSeparator(m_separatorColor, m_separatorStyle == SeparatorStyle::SingleLine, 15);
    if (cell->isEditing() != m_editing)
        cell->setEditing(m_editing, animated);
    // Both optional paths compare unequal to any row while they are empty, so no cell shows a
    // Delete or a selection then.
    cell->setShowsDeleteConfirmation(m_confirmingDelete == path);
    if (cell->isSelected() != (m_selected == path))
        cell->setSelected(m_selected == path, false);
}

void TableView::recycle(TableViewCell* cell)
{
    if (!cell)
        return;
    cell->hide();
    // Without an identifier nobody could ask for the cell again, so it is deleted. Others stay
    // hidden in m_content until they are dequeued.
    if (cell->reuseIdentifier().isEmpty())
        cell->deleteLater();
    else
        m_reuseQueue[cell->reuseIdentifier()].append(cell);
}

void TableView::recycleAll()
{
    for (const auto& cell : std::as_const(m_visibleCells))
        recycle(cell);
    m_visibleCells.clear();
    for (auto* shown : {&m_headers, &m_footers}) {
        for (const auto& view : std::as_const(*shown)) {
            if (view) {
                view->hide();
                view->deleteLater();
            }
        }
        // Cleared here so the next layoutVisible() makes new views from fresh titles.
        shown->clear();
    }
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const QString& identifier)
{
    auto& queue = m_reuseQueue[identifier];
    while (!queue.isEmpty()) {
        // Takes the cell put away last. Cells deleted in the meantime read as null and are
        // skipped; when none is left, the null result tells the data source to make a new one.
        QPointer<TableViewCell> cell = queue.takeLast();
        if (cell) {
            cell->prepareForReuse();
            return cell;
        }
    }
    return nullptr;
}

void TableView::setRowHeight(int height)
{
    m_rowHeight = height;
    if (m_loaded)
        reloadData();
}

void TableView::setSectionHeaderHeight(int height)
{
    m_sectionHeaderHeight = height;
    if (m_loaded)
        reloadData();
}

void TableView::setSectionFooterHeight(int height)
{
    m_sectionFooterHeight = height;
    if (m_loaded)
        reloadData();
}

void TableView::setTableHeaderView(QWidget* view)
{
    // Setting the same view again must stop here, or the delete below would destroy the view being
    // set.
    if (m_tableHeaderView == view)
        return;
    // The table owns its header view, so the old one dies when it is replaced. Null just removes
    // it.
    delete m_tableHeaderView.data();
    m_tableHeaderView = view;
    if (view) {
        view->setParent(m_content);
        view->show();
    }
    if (m_loaded)
        reloadData();
}

void TableView::setTableFooterView(QWidget* view)
{
    if (m_tableFooterView == view)
        return;
    delete m_tableFooterView.data();
    m_tableFooterView = view;
    if (view) {
        view->setParent(m_content);
        view->show();
    }
    if (m_loaded)
        reloadData();
}

void TableView::setBackgroundView(QWidget* view)
{
    if (m_backgroundView == view)
        return;
    delete m_backgroundView.data();
    m_backgroundView = view;
    if (view) {
        view->setParent(viewport());
        // Puts it beneath m_content, its sibling in the viewport, so the rows are drawn over it.
        view->lower();
        view->show();
    }
    placeTableViews();
}

void TableView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    Color::fill(this, color);
}

void TableView::setSeparatorColor(const QColor& color)
{
    m_separatorColor = color;
    // Goes through configureCell(), so the data source is asked about editing for each visible row
    // again. Cells made later take the stored colour.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end(); ++it) {
        if (it.value())
            configureCell(it.value(), it.key());
    }
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    // Passing the unchanged colour runs the same update over the visible cells.
    setSeparatorColor(m_separatorColor);
}

void TableView::updateIndex()
{
    const QStringList titles = m_dataSource ? m_dataSource->sectionIndexTitlesForTableView(this) : QStringList();
    m_indexView->setTitles(titles);
    m_indexView->setVisible(!titles.isEmpty());
    m_indexView->setGeometry(width() - SectionIndexView::Width, 0, SectionIndexView::Width, height());
    m_indexView->raise();
}

void TableView::updateIndicator()
{
    QScrollBar* bar = verticalScrollBar();
    // The range goes first: a value set earlier would be cut to the old range, and the link
    // between the bars would scroll the table to it.
    m_indicator->setRange(bar->minimum(), bar->maximum());
    m_indicator->setPageStep(bar->pageStep());
    m_indicator->setValue(bar->value());
    // The indicator gives way to the section index, which sits at the same edge.
    m_indicator->setVisible(bar->maximum() > 0 && !m_indexView->isVisible());
    m_indicator->setGeometry(width() - kIndicatorWidth - 1, 0, kIndicatorWidth, height());
    m_indicator->raise();
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Row heights don't depend on the width here, so the layout stays and just widths and the
    // visible range are worked out again.
    if (m_loaded) {
        sizeContent();
        placeTableViews();
        layoutVisible();
    }
    updateIndex();
    // Comes after updateIndex(), because the indicator shows only while the index view doesn't.
    updateIndicator();
}

void TableView::wheelEvent(QWheelEvent* event)
{
    // Told before the scroll happens, as with a press on the indicator.
    if (m_delegate)
        m_delegate->scrollViewWillBeginDragging(this);
    QScrollArea::wheelEvent(event);
}

// A wheel turned over the scroll bar scrolls as one turned over the rows.
bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    // The event isn't consumed: the indicator still handles the wheel, and its new value reaches
    // the real bar through their connection.
    if (watched == m_indicator && event->type() == QEvent::Wheel && m_delegate)
        m_delegate->scrollViewWillBeginDragging(this);
    return QScrollArea::eventFilter(watched, event);
}

void TableView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Loads at the first show; later shows keep the rows, selection and scroll position unless the
    // data source or delegate was changed meanwhile.
    ensureLoaded();
}

} // namespace platform
