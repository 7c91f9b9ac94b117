#pragma once

#include <QString>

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
    // under. names, when not empty, holds each item's name already in clear.
    void setItems(std::vector<std::shared_ptr<Logitem>> items, const QString& password,
                  std::vector<QString> names = {});
    // Forgets the list and every text in clear.
    void clear();

    // Decrypts the texts now unless that is done already.
    void prepare();
    // Decrypts the texts of up to count more items; true once all are done.
    bool prepareSome(size_t count);
    bool isPrepared() const { return m_entries.size() == m_items.size(); }

    // Items whose name, note or a live field value contains the text, case
    // and canonically equivalent spellings aside, in list order. No text
    // finds nothing.
    std::vector<std::shared_ptr<Logitem>> search(const QString& text);

    // Lower-cased, composed form in which texts are compared.
    static QString folded(const QString& text);

private:
    struct Entry
    {
        std::shared_ptr<Logitem> item;
        std::vector<QString> texts; // name, note, field values; folded
    };

    bool matches(const Entry& entry, const QString& foldedText) const;

    std::vector<std::shared_ptr<Logitem>> m_items;
    std::vector<QString> m_names;
    QString m_password;
    std::vector<Entry> m_entries; // of the first items, in list order

    QString m_lastQuery;                  // folded
    std::vector<size_t> m_lastHits;       // entries that matched it
};
