#pragma once

#include "platform/ui/IndexPath.h"

#include <QList>
#include <QVector>

#include <optional>

namespace platform {

// Where everything of a table lies, top to bottom, in content coordinates:
// the table header, then per section its header, rows and footer, then the
// table footer. Pure arithmetic, apart from any widget.
class TableLayout
{
public:
    struct SectionSizes
    {
        int headerHeight = 0;
        QVector<int> rowHeights;
        int footerHeight = 0;
    };

    void build(int tableHeaderHeight, const QVector<SectionSizes>& sections, int tableFooterHeight);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    bool contains(const IndexPath& path) const;

    int contentHeight() const { return m_contentHeight; }
    int tableFooterTop() const { return m_tableFooterTop; }

    // Top and height of a row, a section's header or footer, a whole section.
    int rowTop(const IndexPath& path) const;
    int rowHeight(const IndexPath& path) const;
    int headerTop(int section) const;
    int headerHeight(int section) const;
    int footerTop(int section) const;
    int footerHeight(int section) const;
    int sectionTop(int section) const;
    int sectionHeight(int section) const;

    std::optional<IndexPath> indexPathAt(int y) const;
    QList<IndexPath> rowsIn(int top, int bottom) const;
    QList<int> headersIn(int top, int bottom) const;
    QList<int> footersIn(int top, int bottom) const;

    // The place a row dragged from `from` takes when dropped at height y,
    // counted as the rows stand after the move.
    IndexPath dropTarget(const IndexPath& from, int y) const;

private:
    struct Section
    {
        int top = 0;
        int headerHeight = 0;
        QVector<int> rowTops; // one more than rows: the last is where the footer starts
        int footerHeight = 0;
    };

    QVector<Section> m_sections;
    int m_contentHeight = 0;
    int m_tableFooterTop = 0;
};

} // namespace platform
