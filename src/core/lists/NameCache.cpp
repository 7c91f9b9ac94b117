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
    m_slots.reserve(m_slots.size() + size_t(count));
    m_slotOf.reserve(count);
    m_order.clear();
    m_order.reserve(size_t(count));
}

quint32 NameCache::slotOf(const Logitem* item)
{
    const size_t place = m_order.size();
    if (place < m_lastOrder.size() && m_slots[m_lastOrder[place]].item == item)
        return m_lastOrder[place];
    const auto found = m_slotOf.constFind(item);
    if (found != m_slotOf.cend())
        return *found;
    quint32 slot;
    if (m_freeSlots.empty()) {
        Q_ASSERT(m_slots.size() < m_slots.capacity()); // else names handed out would move
        slot = quint32(m_slots.size());
        m_slots.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    m_slots[slot].item = item;
    m_slotOf.insert(item, slot);
    return slot;
}

LetterSections::NamedItem NameCache::named(Logitem& item, const QString& cipherText)
{
    const QString& password = m_password;
    static const LetterSections::Name none = LetterSections::nameOf(QString());
    if (password.isNull())
        return LetterSections::named(item, none);
    const quint32 slot = slotOf(&item);
    m_order.push_back(slot);
    Entry& entry = m_slots[slot];
    if (entry.build == 0 || !isSameText(entry.cipherText, cipherText)) {
        // An item named afresh is most likely new to the list, which makes
        // a handle on it: its memory comes in while the name decrypts.
        item.prefetchHandle();
        entry = {&item, cipherText,
                 LetterSections::nameOf(Sarvex::decrypt(cipherText, password).value_or(QString())), 0};
    }
    if (entry.build != m_build) {
        entry.build = m_build;
        ++m_inUse;
    }
    return LetterSections::named(item, entry.name);
}

void NameCache::buildDone()
{
    if (m_slotOf.size() > 2 * m_inUse) {
        for (quint32 slot = 0; slot < m_slots.size(); ++slot) {
            Entry& entry = m_slots[slot];
            if (!entry.item || entry.build == m_build)
                continue;
            m_slotOf.remove(entry.item);
            entry = Entry();
            m_freeSlots.push_back(slot);
        }
    }
    std::swap(m_order, m_lastOrder);
    m_order.clear();
    ++m_build;
    m_inUse = 0;
}

void NameCache::clear()
{
    m_slots.clear();
    m_freeSlots.clear();
    m_slotOf.clear();
    m_order.clear();
    m_lastOrder.clear();
    m_password.clear();
    m_inUse = 0;
}
