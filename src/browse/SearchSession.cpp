/*
 * Keeps a list's search text and results in step with the item search that does the matching:
 * setting or taking the list drops the results first, and each change of the text replaces them.
 */
#include "browse/SearchSession.h"

#include "platform/app/Analytics.h"

void SearchSession::setItems(LogitemList items, const QString& password, std::vector<const QString*> names)
{
    m_results.clear();
    m_search.setItems(std::move(items), password, std::move(names));
}

LogitemList SearchSession::takeItems()
{
    m_results.clear();
    return m_search.takeItems();
}

void SearchSession::searchWillBegin()
{
    m_searchStr = QString("");
    m_search.prepare();
}

void SearchSession::searchTextChanged(const QString& text)
{
    m_searchStr = text;
    DoSearch(text);
}

void SearchSession::searchWillEnd()
{
    // Only the text is reset; the last results stay until the next search or list replaces them.
    m_searchStr = QString("");
    platform::Analytics::logEvent(QStringLiteral("2_CAT_SEARCH"));
}

void SearchSession::DoSearch(const QString& text)
{
    m_results = m_search.search(text);
}

std::shared_ptr<Logitem> SearchSession::resultAt(int row) const
{
    // A negative row is refused before the cast, which would turn it into a huge index.
    if (row < 0 || size_t(row) >= m_results.size())
        return nullptr;
    return m_results[size_t(row)];
}
