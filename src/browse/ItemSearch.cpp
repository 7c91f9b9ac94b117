/*
 * Decrypts the texts of a list of items once into one buffer of folded UTF-16 and answers queries
 * by scanning it. setItems drops the old state and loads a list, prepareSome extends the buffer
 * from where it stopped, and search completes that work before it tests an item. m_itemEnds gets
 * one entry per readied item, so its size is both the progress mark and the place to resume. The
 * last query and its hits are kept so that a longer query can start from them.
 */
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

} // namespace

QString ItemSearch::folded(const QString& text)
{
    // ASCII text has no composed forms, so lower-casing alone gives the folded form.
    if (isPlainAscii(text))
        return text.toLower();
    return text.toLower().normalized(QString::NormalizationForm_C);
}

void ItemSearch::setItems(std::vector<std::shared_ptr<Logitem>> items, const QString& password,
                          std::vector<const QString*> names)
{
    clear();
    m_items = std::move(items);
    m_password = password;
    // A names list of another length is left out, since names pair with items by index;
    // prepareSome then decrypts each name itself.
    if (names.size() == m_items.size())
        m_names = std::move(names);
}

void ItemSearch::clear()
{
    m_items.clear();
    m_names.clear();
    m_password.clear();
    m_texts.clear();
    m_textEnds.clear();
    m_itemEnds.clear();
    m_lastQuery.clear();
    m_lastHits.clear();
}

std::vector<std::shared_ptr<Logitem>> ItemSearch::takeItems()
{
    // The handles are moved out before clear, which would otherwise drop them.
    std::vector<std::shared_ptr<Logitem>> items = std::move(m_items);
    clear();
    return items;
}

void ItemSearch::prepare()
{
    prepareSome(m_items.size());
}

bool ItemSearch::prepareSome(size_t count)
{
    if (isPrepared())
        return true;
    m_itemEnds.reserve(m_items.size());
    // With 10 items, 4 of them readied and a count of 3, end is 7 and the loop readies items 4, 5
    // and 6.
    const size_t end = std::min(m_items.size(), m_itemEnds.size() + count);
    for (size_t i = m_itemEnds.size(); i < end; ++i) {
        const auto& item = m_items[i];
        if (i < m_names.size())
            addText(*m_names[i]);
        else
            addText(Sarvex::decrypt(item->itemValue(), m_password));
        addText(Sarvex::decrypt(item->itemNote(), m_password));
        // Values of deleted fields are not the item's any more.
        for (const auto& field : item->logpropertys()) {
            if (field->status() == 1)
                continue;
            const QString value = field->propertyValue();
            if (!value.isNull())
                addText(Sarvex::decrypt(value, m_password));
        }
        // Pushed even when the item added no text: its end then equals the one before it, which
        // matches reads as nothing to find.
        m_itemEnds.push_back(m_textEnds.size());
    }
    return isPrepared();
}

void ItemSearch::addText(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return;
    if (isPlainAscii(*value)) {
        // Lower-cased here as toLower would, without a copy.
        for (QChar c : *value) {
            const char16_t unit = c.unicode();
            m_texts.push_back(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
        }
    } else {
        const QString text = folded(*value);
        m_texts.insert(m_texts.end(), text.utf16(), text.utf16() + text.size());
    }
    m_textEnds.push_back(m_texts.size());
}

// The item's texts lie one after another: a hit found across them is checked
// to lie within one text, else the search goes on past its start.
bool ItemSearch::matches(size_t entry, QStringView foldedText) const
{
    const size_t firstText = entry == 0 ? 0 : m_itemEnds[entry - 1];
    const size_t lastText = m_itemEnds[entry];
    if (firstText == lastText)
        return false;
    const size_t begin = firstText == 0 ? 0 : m_textEnds[firstText - 1];
    const QStringView texts(m_texts.data() + begin, qsizetype(m_textEnds[lastText - 1] - begin));
    size_t text = firstText;
    // Texts "ab" and "cd" lie as "abcd" with ends 2 and 4. The query "bc" hits at 1, but 1 + 2 is
    // past the end 2 of its text, so the hit is rejected and the scan resumes at 2. Hits come in
    // rising order, so text only has to move forward.
    for (qsizetype from = 0;;) {
        const qsizetype at = texts.indexOf(foldedText, from);
        if (at < 0)
            return false;
        const size_t hitStart = begin + size_t(at);
        while (m_textEnds[text] <= hitStart)
            ++text;
        if (hitStart + size_t(foldedText.size()) <= m_textEnds[text])
            return true;
        // Steps by one unit, not by the query's length: with texts "a" and "aa", the query "aa"
        // fails at 0 but is found at 1.
        from = at + 1;
    }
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
        if (matches(index, query))
            hits.push_back(index);
    };
    // After "an", the query "ann" tests the previous hits only, while "a" tests the whole list.
    // Hits are stored in rising index order, so both ways give results in list order.
    if (narrowing) {
        for (size_t index : m_lastHits)
            test(index);
    } else {
        for (size_t index = 0; index < m_itemEnds.size(); ++index)
            test(index);
    }

    results.reserve(hits.size());
    for (size_t index : hits)
        results.push_back(m_items[index]);
    m_lastQuery = query;
    // An empty hit list is kept as well; a query that extends this one then has nothing to test.
    m_lastHits = std::move(hits);
    return results;
}
