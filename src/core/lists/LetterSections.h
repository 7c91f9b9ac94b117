#pragma once

#include "core/lists/letterOrderMode.h"
#include "core/model/ModelLists.h"

#include <QString>

#include <memory>
#include <vector>

class Logitem;

// Cuts items into letter sections by their names in clear: sections "A" to
// "Z" that have items, then "#"; each section and the whole list in name
// order. Names compare by UTF-16 code unit with canonically equivalent
// spellings equal, so upper-case letters sort before lower-case ones.
class LetterSections
{
public:
    // A name as the list sorts and files it.
    struct Name
    {
        QString name;        // the name in clear; empty when it does not decrypt
        QString sortKey;     // the name in canonical decomposition; null when that is the name
        quint64 prefix = 0;  // the key's first four code units, for quick comparisons
        quint64 next = 0;    // and its next four
        int section = 0;     // 0..25 for "A".."Z", 26 for "#"
        const QString& key() const { return sortKey.isNull() ? name : sortKey; }
    };
    static Name nameOf(const QString& name);

    // An item and its name, both held elsewhere for as long as the build:
    // the sort moves small records, and no text is copied and no count of
    // references touched. The name's first eight code units and its section
    // ride along for the sort and the cut.
    struct NamedItem
    {
        Logitem* item;
        const Name* name;
        quint64 prefix;
        quint64 next;
        int section;
    };
    static NamedItem named(Logitem& item, const Name& name)
    {
        return {&item, &name, name.prefix, name.next, name.section};
    }

    // True when the upper-cased text is a contiguous piece of "A".."Z".
    static bool isLetter(const QString& text);
    // The section a name goes under: its key (the first character of the
    // upper-cased name, as an item's uppercaseFirstLetterOfName) when that is
    // a letter A to Z, otherwise "#".
    static QString sectionLetter(const QString& name);

    // Sorts items in place by name, gives list a handle on each in that
    // order and returns the sections; none for no items. list comes in with
    // the last list's handles. A handle that stands at the same place of
    // list, or of the same section in previous, is kept rather than made
    // again.
    static std::vector<letterOrderMode<Logitem>> build(std::vector<NamedItem>& items, LogitemList& list,
                                                       std::vector<letterOrderMode<Logitem>>&& previous = {});

private:
    // 0..25 for the letters, 26 for "#".
    static int sectionPlace(const QString& name);
};
