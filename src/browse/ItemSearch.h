#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include <memory>
#include <vector>

class Logitem;

// Search over items by name, note and live field values in clear. The texts
// are decrypted once per list (ahead, a few items at a time, or all at once
// on the first search after setItems) and kept lower-cased until the list
// is set again or cleared; a query then only scans them. A query that extends the previous one scans the previous
// results only.
class ItemSearch
{
public:
    // The list to search, in result order, and the password its values are
    // under. names, when not empty, points at each item's name already in
    // clear; the names must stay where they are until the list is set again
    // or cleared.
    void setItems(std::vector<std::shared_ptr<Logitem>> items, const QString& password,
                  std::vector<const QString*> names = {});
    // Forgets the list and every text in clear.
    void clear();
    // The same, handing the list's handles over: a list built again takes
    // those of items that kept their places.
    std::vector<std::shared_ptr<Logitem>> takeItems();
    const std::vector<std::shared_ptr<Logitem>>& items() const { return m_items; }

    // Decrypts the texts now unless that is done already.
    void prepare();
    // Decrypts the texts of up to count more items; true once all are done.
    bool prepareSome(size_t count);
    bool isPrepared() const { return m_itemEnds.size() == m_items.size(); }

    // Items whose name, note or a live field value contains the text, case
    // and canonically equivalent spellings aside, in list order. No text
    // finds nothing.
    std::vector<std::shared_ptr<Logitem>> search(const QString& text);

    // Lower-cased, composed form in which texts are compared.
    static QString folded(const QString& text);

private:
    // Adds a value's folded text to the item being readied; empty values add nothing.
    void addText(const std::optional<QString>& value);
    bool matches(size_t entry, QStringView foldedText) const;

    std::vector<std::shared_ptr<Logitem>> m_items;
    std::vector<const QString*> m_names;
    QString m_password;

    // The folded texts of the first items readied (name, note, field values),
    // one after another in list order: text t ends at m_textEnds[t], the
    // texts of item i end at text m_itemEnds[i].
    std::vector<char16_t> m_texts;
    std::vector<size_t> m_textEnds;
    std::vector<size_t> m_itemEnds;

    QString m_lastQuery;                  // folded
    std::vector<size_t> m_lastHits;       // items that matched it
};
