/*
 * Turns the heights of a table's parts into positions once, in build(), and then answers questions
 * about them. Each section stores the top of each row plus one more entry for the end of the rows,
 * and heights, hit tests and drop places are worked out from these. Ranges include their top and
 * leave out their bottom. A section or row that doesn't exist gets 0 or an empty answer, not an
 * error.
 */
#include "platform/ui/TableLayout.h"

#include <algorithm>

namespace platform {

void TableLayout::build(int tableHeaderHeight, const QVector<SectionSizes>& sections, int tableFooterHeight)
{
    m_sections.clear();
    m_sections.reserve(sections.size());
    int y = qMax(0, tableHeaderHeight);
    // Negative heights count as 0, so tops never decrease, which the binary search in rowsIn()
    // relies on. With no table header, a section header of 20, two rows of 44 and a footer of 10
    // give tops 20, 64 and 108, and the next section starts at 118.
    for (const SectionSizes& sizes : sections) {
        Section section;
        section.top = y;
        section.headerHeight = qMax(0, sizes.headerHeight);
        y += section.headerHeight;
        section.rowTops.reserve(sizes.rowHeights.size() + 1);
        for (int height : sizes.rowHeights) {
            section.rowTops << y;
            y += qMax(0, height);
        }
        // Written for a section without rows too, so rowTops is never empty after build() and
        // first() and last() can be called on it.
        section.rowTops << y;
        section.footerHeight = qMax(0, sizes.footerHeight);
        y += section.footerHeight;
        m_sections << section;
    }
    m_tableFooterTop = y;
    m_contentHeight = y + qMax(0, tableFooterHeight);
}

int TableLayout::numberOfRows(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return 0;
    return int(m_sections[section].rowTops.size()) - 1;
}

bool TableLayout::contains(const IndexPath& path) const
{
    return path.row >= 0 && path.row < numberOfRows(path.section);
}

int TableLayout::rowTop(const IndexPath& path) const
{
    // 0 is also the top of a real row at the very start; use contains() to tell the two apart.
    return contains(path) ? m_sections[path.section].rowTops[path.row] : 0;
}

int TableLayout::rowHeight(const IndexPath& path) const
{
    if (!contains(path))
        return 0;
    const auto& tops = m_sections[path.section].rowTops;
    return tops[path.row + 1] - tops[path.row];
}

int TableLayout::headerTop(int section) const
{
    return sectionTop(section);
}

int TableLayout::headerHeight(int section) const
{
    return (section >= 0 && section < m_sections.size()) ? m_sections[section].headerHeight : 0;
}

int TableLayout::footerTop(int section) const
{
    return (section >= 0 && section < m_sections.size()) ? m_sections[section].rowTops.last() : 0;
}

int TableLayout::footerHeight(int section) const
{
    return (section >= 0 && section < m_sections.size()) ? m_sections[section].footerHeight : 0;
}

int TableLayout::sectionTop(int section) const
{
    return (section >= 0 && section < m_sections.size()) ? m_sections[section].top : 0;
}

int TableLayout::sectionHeight(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return 0;
    return footerTop(section) + footerHeight(section) - sectionTop(section);
}

std::optional<IndexPath> TableLayout::indexPathAt(int y) const
{
    // A range one unit high holds at most one row, since rows without height are left out. A y on
    // a header or footer gives none.
    const QList<IndexPath> rows = rowsIn(y, y + 1);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<IndexPath> TableLayout::rowsIn(int top, int bottom) const
{
    QList<IndexPath> rows;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section& section = m_sections[s];
        const auto& tops = section.rowTops;
        if (tops.last() <= top)
            continue;
        // Sections lie in order, so no later one can reach into the range.
        if (tops.first() >= bottom)
            break;
        // First row whose bottom lies below `top`.
        auto first = std::upper_bound(tops.begin() + 1, tops.end(), top);
        // With tops 20, 64 and 108 and a range from 64, the search finds 108 at index 2, so the
        // loop starts at row 1. Row 0 ends exactly at 64 and stays out.
        for (int r = int(first - tops.begin()) - 1; r + 1 < tops.size() && tops[r] < bottom; ++r) {
            if (tops[r + 1] > tops[r])
                rows << IndexPath{s, r};
        }
    }
    return rows;
}

QList<int> TableLayout::headersIn(int top, int bottom) const
{
    QList<int> found;
    for (int s = 0; s < m_sections.size(); ++s) {
        const int h = m_sections[s].headerHeight;
        const int y = m_sections[s].top;
        if (h > 0 && y < bottom && y + h > top)
            found << s;
    }
    return found;
}

QList<int> TableLayout::footersIn(int top, int bottom) const
{
    QList<int> found;
    for (int s = 0; s < m_sections.size(); ++s) {
        const int h = m_sections[s].footerHeight;
        const int y = footerTop(s);
        if (h > 0 && y < bottom && y + h > top)
            found << s;
    }
    return found;
}

IndexPath TableLayout::dropTarget(const IndexPath& from, int y) const
{
    if (m_sections.isEmpty() || !contains(from))
        return from;
    // The section under y, or the nearest one above it.
    int s = 0;
    // A section owns everything from its header to the next section's top, so a drop on a header
    // goes to that header's section.
    while (s + 1 < m_sections.size() && m_sections[s + 1].top <= y)
        ++s;
    const auto& tops = m_sections[s].rowTops;
    const int rows = int(tops.size()) - 1;
    // Stays at the row count when y lies below the rows, as over the footer, which means a place
    // after the last one.
    int row = rows;
    for (int r = 0; r < rows; ++r) {
        if (y < tops[r + 1]) {
            row = r;
            break;
        }
    }
    if (y < tops.first())
        row = 0;
    // Within its own section the row leaves a gap, so the last place is one less.
    const int last = (s == from.section) ? rows - 1 : rows;
    // With three rows of 44 from 0, row 0 dropped at 140 gets place 3, cut to 2 as the section
    // still has three rows after the move. A row from another section may take place 3.
    return IndexPath{s, qBound(0, row, qMax(0, last))};
}

} // namespace platform
