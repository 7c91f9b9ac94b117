#include "core/lists/NameCache.h"

#include "core/Sarvex.h"
#include "core/model/Logitem.h"

namespace {

// Text that shares the held text's characters is that text: nothing to compare.
bool isSameText(const QString& held, const QString& text)
{
    if (held.isSharedWith(text) && held.constData() == text.constData() && held.size() == text.size())
        return true;
    return held == text && held.isNull() == text.isNull();
}

} // namespace

void NameCache::beginBuild(const QString& password, qsizetype count)
{
    // A null password equals the empty one as a QString, hence the second test.
    if (password != m_password || password.isNull() != m_password.isNull()) {
        clear();
        m_password = password;
    }
    // After the start over: clearing gives the room back.
    m_entries.reserve(count);
}

LetterSections::NamedItem NameCache::named(std::shared_ptr<Logitem> item)
{
    const QString& password = m_password;
    if (password.isNull())
        return LetterSections::named(std::move(item), QString());
    const QString& cipherText = item->storedItemValue();
    Entry& entry = m_entries[item.get()];
    if (entry.build == 0 || !isSameText(entry.cipherText, cipherText)) {
        // The fresh texts move into the entry: no handle or text is copied.
        LetterSections::NamedItem fresh =
            LetterSections::named(nullptr, Sarvex::decrypt(cipherText, password).value_or(QString()));
        entry = {cipherText, std::move(fresh.name), std::move(fresh.sortKey), fresh.prefix, fresh.section, 0};
    }
    if (entry.build != m_build) {
        entry.build = m_build;
        ++m_inUse;
    }
    return {std::move(item), entry.name, entry.sortKey, entry.prefix, entry.section};
}

void NameCache::buildDone()
{
    if (m_entries.size() > 2 * m_inUse) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->build != m_build)
                it = m_entries.erase(it);
            else
                ++it;
        }
    }
    ++m_build;
    m_inUse = 0;
}

void NameCache::clear()
{
    m_entries.clear();
    m_password.clear();
    m_inUse = 0;
}
