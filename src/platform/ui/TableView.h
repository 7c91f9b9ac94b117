#pragma once

#include "platform/ui/DelegatePointer.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableLayout.h"
#include "platform/ui/TableViewCell.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QScrollArea>

#include <optional>

class QScrollBar;

namespace platform {

class PressCatcher;
class SectionIndexView;
class TableViewDataSource;
class TableViewDelegate;

// A scrolling list of sections and rows, filled by a data source and steered
// by a delegate. Only the rows in sight exist as cell widgets: cells that
// scroll away go back to the reuse queue under their reuse identifier (or
// are deleted when they have none) and the data source makes or dequeues
// cells for rows coming into sight.
class TableView : public QScrollArea
{
    Q_OBJECT

public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class SeparatorStyle { None, SingleLine };

    static constexpr int DefaultRowHeight = 44;
    // The strip at the right edge where the floating scroll bar runs.
    static constexpr int ScrollIndicatorRoom = 7;
    static constexpr int DefaultSectionHeaderHeight = 22;

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TableViewDelegate* delegate);

    // Asks the data source and delegate again for everything; clears the
    // selection; keeps the scroll position where it can.
    void reloadData();
    // Row changes the data source has already made: the table reloads.
    void insertRowsAtIndexPaths(const QList<IndexPath>& paths, bool animated = false);
    void deleteRowsAtIndexPaths(const QList<IndexPath>& paths, bool animated = false);
    void reloadRowsAtIndexPaths(const QList<IndexPath>& paths, bool animated = false);
    void reloadSections(const QList<int>& sections, bool animated = false);

    TableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);

    int numberOfSections();
    int numberOfRowsInSection(int section);
    // The cell of a row in sight, else null.
    TableViewCell* cellForRowAtIndexPath(const IndexPath& path);
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPoint& contentPoint);
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    // Rectangles in content coordinates (the whole scrolled area).
    QRect rectForSection(int section);
    QRect rectForRowAtIndexPath(const IndexPath& path);
    QRect rectForHeaderInSection(int section);
    QRect rectForFooterInSection(int section);
    QWidget* headerViewForSection(int section) const;
    QWidget* footerViewForSection(int section) const;

    void scrollToRowAtIndexPath(const IndexPath& path, ScrollPosition position, bool animated);
    QPoint contentOffset() const;
    void setContentOffset(const QPoint& offset, bool animated = false);
    QSize contentSize();
    // Room below the last row that the rows can be scrolled over (a panel
    // or the keyboard covers it); scrolling a row to the bottom puts it
    // above that room.
    int bottomContentInset() const { return m_bottomInset; }
    void setBottomContentInset(int inset);

    // Selection: set by code without telling the delegate.
    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(const IndexPath& path, bool animated, ScrollPosition position = ScrollPosition::None);
    void deselectRowAtIndexPath(const IndexPath& path, bool animated);

    bool isEditing() const { return m_editing; }
    // Whether a tap selects a row while the table is editing; off unless set.
    bool allowsSelectionDuringEditing() const { return m_allowsSelectionDuringEditing; }
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    void setEditing(bool editing, bool animated);

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(int height);
    void setSectionFooterHeight(int height);

    // Views above the first and below the last section, full width, at the
    // height they have when set. The table takes them.
    void setTableHeaderView(QWidget* view);
    void setTableFooterView(QWidget* view);
    QWidget* backgroundView() const { return m_backgroundView; }
    void setBackgroundView(QWidget* view);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    void setSeparatorColor(const QColor& color);
    void setSeparatorStyle(SeparatorStyle style);
    SectionIndexView* sectionIndexView() const { return m_indexView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onCellTapped();
    void onEditingControlTapped();
    void onDeleteConfirmed();
    void onReorderPressed(const QPoint& globalPos);
    void onReorderMoved(const QPoint& globalPos);
    void onReorderReleased(const QPoint& globalPos);

private:
    void ensureLoaded();
    void rebuildLayout();
    void layoutVisible();
    void recycleAll();
    void recycle(TableViewCell* cell);
    TableViewCell* makeCell(const IndexPath& path);
    void configureCell(TableViewCell* cell, const IndexPath& path, bool animated = false);
    void placeSectionViews(QHash<int, QPointer<QWidget>>& shown, const QList<int>& wanted, bool headers);
    QWidget* makeSectionView(int section, bool header);
    int automaticHeaderHeight(int section);
    int automaticFooterHeight(int section);
    void placeTableViews();
    void sizeContent();
    void updateIndex();
    void updateIndicator();
    void hideDeleteConfirmation();
    int contentWidth() const;
    TableViewCell* senderCell() const;

    Style m_style;
    DelegatePointer<TableViewDataSource> m_dataSource;
    DelegatePointer<TableViewDelegate> m_delegate;
    QWidget* m_content;
    QScrollBar* m_indicator;
    SectionIndexView* m_indexView;
    PressCatcher* m_deleteGuard;
    TableLayout m_layout;
    bool m_loaded = false;
    bool m_layingOut = false;

    QMap<IndexPath, QPointer<TableViewCell>> m_visibleCells;
    QHash<int, QPointer<QWidget>> m_headers;
    QHash<int, QPointer<QWidget>> m_footers;
    QHash<QString, QList<QPointer<TableViewCell>>> m_reuseQueue;

    std::optional<IndexPath> m_selected;
    std::optional<IndexPath> m_confirmingDelete;
    std::optional<IndexPath> m_dragging;
    int m_dragGrabOffset = 0;
    int m_bottomInset = 0;
    bool m_editing = false;
    bool m_allowsSelection = true;
    bool m_allowsSelectionDuringEditing = false;

    int m_rowHeight = DefaultRowHeight;
    int m_sectionHeaderHeight = DefaultSectionHeaderHeight;
    int m_sectionFooterHeight = DefaultSectionHeaderHeight;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    QPointer<QWidget> m_backgroundView;
    QColor m_backgroundColor;
    QColor m_separatorColor;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
};

} // namespace platform
