#pragma once

#include "core/letterOrderMode.h"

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
    struct NamedItem
    {
        std::shared_ptr<Logitem> item;
        QString name;    // the name in clear; empty when it does not decrypt
        QString sortKey; // the name in canonical decomposition
    };

    static NamedItem named(const std::shared_ptr<Logitem>& item, const QString& name);

    // True when the upper-cased text is a contiguous piece of "A".."Z".
    static bool isLetter(const QString& text);
    // The section a name goes under: the first character of the upper-cased
    // name when it is a letter A to Z, otherwise "#".
    static QString sectionLetter(const QString& name);

    // Sorts items in place by name and returns the sections; none for no items.
    static std::vector<letterOrderMode<Logitem>> build(std::vector<NamedItem>& items);
};
