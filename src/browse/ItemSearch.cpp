#include "browse/ItemSearch.h"

#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <algorithm>

namespace {

bool isPlainAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

void addText(std::vector<QString>& texts, const std::optional<QString>& value)
{
    if (value && !value->isEmpty())
        texts.push_back(ItemSearch::folded(*value));
}

} // namespace

QString ItemSearch::folded(const QString& text)
{
    if (isPlainAscii(text))
        return text.toLower();
    return text.toLower().normalized(QString::NormalizationForm_C);
}

void ItemSearch::setItems(std::vector<std::shared_ptr<Logitem>> items, const QString& password,
                          std::vector<QString> names)
{
    clear();
    m_items = std::move(items);
    m_password = password;
    if (names.size() == m_items.size())
        m_names = std::move(names);
}

void ItemSearch::clear()
{
    m_items.clear();
    m_names.clear();
    m_password.clear();
    m_entries.clear();
    m_lastQuery.clear();
    m_lastHits.clear();
}

void ItemSearch::prepare()
{
    prepareSome(m_items.size());
}

bool ItemSearch::prepareSome(size_t count)
{
    if (isPrepared())
        return true;
    m_entries.reserve(m_items.size());
    const size_t end = std::min(m_items.size(), m_entries.size() + count);
    for (size_t i = m_entries.size(); i < end; ++i) {
        const auto& item = m_items[i];
        Entry entry {item, {}};
        if (i < m_names.size())
            addText(entry.texts, m_names[i]);
        else
            addText(entry.texts, Sarvex::decrypt(item->itemValue(), m_password));
        addText(entry.texts, Sarvex::decrypt(item->itemNote(), m_password));
        // Values of deleted fields are not the item's any more.
        for (const auto& field : item->logpropertys()) {
            if (field->status() != 1 && !field->propertyValue().isNull())
                addText(entry.texts, Sarvex::decrypt(field->propertyValue(), m_password));
        }
        m_entries.push_back(std::move(entry));
    }
    return isPrepared();
}

bool ItemSearch::matches(const Entry& entry, const QString& foldedText) const
{
    for (const QString& text : entry.texts) {
        if (text.contains(foldedText))
            return true;
    }
    return false;
}

std::vector<std::shared_ptr<Logitem>> ItemSearch::search(const QString& text)
{
    std::vector<std::shared_ptr<Logitem>> results;
    if (text.isEmpty())
        return results;
    prepare();
    const QString query = folded(text);

    // Whatever contains the new query contains any piece of it.
    const bool narrowing = !m_lastQuery.isEmpty() && query.contains(m_lastQuery);
    std::vector<size_t> hits;
    auto test = [&](size_t index) {
        if (matches(m_entries[index], query))
            hits.push_back(index);
    };
    if (narrowing) {
        for (size_t index : m_lastHits)
            test(index);
    } else {
        for (size_t index = 0; index < m_entries.size(); ++index)
            test(index);
    }

    results.reserve(hits.size());
    for (size_t index : hits)
        results.push_back(m_entries[index].item);
    m_lastQuery = query;
    m_lastHits = std::move(hits);
    return results;
}
