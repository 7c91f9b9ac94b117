#pragma once

#include "core/lists/LetterSections.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class Logitem;

// Items' names in clear, kept from one build of a list to the next with the
// cipher text they came from: a name whose cipher text did not change is
// neither decrypted nor keyed for sorting again. Names of one password only;
// a new password starts over.
class NameCache
{
public:
    // Starts a build of at most count items with names under password, and
    // makes room for them.
    void beginBuild(const QString& password, qsizetype count);
    // The item with its name under the build's password, given the name's
    // cipher text as the item holds it. The name stays where it is until
    // the next build begins.
    LetterSections::NamedItem named(Logitem& item, const QString& cipherText);
    // Ends a build: names no item of it asked for are dropped once they are
    // as many as the names in use.
    void buildDone();
    // Forgets every name in clear.
    void clear();

private:
    struct Entry
    {
        const Logitem* item = nullptr; // null in a free slot
        QString cipherText; // held, so its data is never another text's
        LetterSections::Name name;
        quint32 build = 0; // the last build that asked for it
    };

    // The slot of the item, made when it has none.
    quint32 slotOf(const Logitem* item);

    QString m_password;
    // Entries sit in slots; a list asks for its items in the same order
    // build after build, so the slot asked for at each place last time is
    // tried before the table of slots. A build makes at most one slot an
    // item, and room for those is made before it: the names it hands out
    // stay put while it makes more.
    std::vector<Entry> m_slots;
    std::vector<quint32> m_freeSlots;
    QHash<const Logitem*, quint32> m_slotOf;
    std::vector<quint32> m_order, m_lastOrder;
    quint32 m_build = 1;
    qsizetype m_inUse = 0;
};
