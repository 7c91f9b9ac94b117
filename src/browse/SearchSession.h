#pragma once

#include "browse/ItemSearch.h"
#include "core/model/ModelLists.h"

#include <QString>

// One list's search as the user sees it: begun, typed into, ended. Holds the
// current results and the text to reopen the search with (m_searchStr).
class SearchSession
{
public:
    // The list searched, in result order; drops the results and the texts in clear.
    void setItems(LogitemList items, const QString& password, std::vector<const QString*> names = {});
    // The list searched. A list screen keeps its items here only: one
    // handle an item, not a second copy of the list.
    const LogitemList& items() const { return m_search.items(); }
    // Drops the list, its results and texts in clear, and hands the list's handles over.
    LogitemList takeItems();

    QString m_searchStr;

    // Items whose texts one idle slice readies: a few milliseconds of work.
    static constexpr size_t itemsPerSlice = 200;
    // Readies the texts in clear of a few more items ahead of the search;
    // true once all are ready.
    bool prepareSome(size_t count) { return m_search.prepareSome(count); }
    bool isPrepared() const { return m_search.isPrepared(); }

    // Beginning empties the text and readies the texts in clear.
    void searchWillBegin();
    // Each change of the text keeps it and searches again.
    void searchTextChanged(const QString& text);
    // Ending empties the text and logs "2_CAT_SEARCH".
    void searchWillEnd();
    void DoSearch(const QString& text);

    const LogitemList& searchLogitems() const { return m_results; }
    std::shared_ptr<Logitem> resultAt(int row) const;

private:
    ItemSearch m_search;
    LogitemList m_results;
};
