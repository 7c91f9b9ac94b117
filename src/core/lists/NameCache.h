#pragma once

#include "core/lists/LetterSections.h"

#include <QHash>
#include <QString>

#include <memory>

class Logitem;

// Items' names in clear, kept from one build of a list to the next with the
// cipher text they came from: a name whose cipher text did not change is
// neither decrypted nor keyed for sorting again. Names of one password only;
// a new password starts over.
class NameCache
{
public:
    // Starts a build of count items with names under password, and makes
    // room for them.
    void beginBuild(const QString& password, qsizetype count);
    // The item with its name under the build's password; the handle moves
    // into it.
    LetterSections::NamedItem named(std::shared_ptr<Logitem> item);
    // Ends a build: names no item of it asked for are dropped once they are
    // as many as the names in use.
    void buildDone();
    // Forgets every name in clear.
    void clear();

private:
    struct Entry
    {
        QString cipherText; // held, so its data is never another text's
        QString name;
        QString sortKey;
        quint64 prefix = 0;
        int section = 0;
        quint32 build = 0; // the last build that asked for it
    };

    QString m_password;
    QHash<const Logitem*, Entry> m_entries;
    quint32 m_build = 1;
    qsizetype m_inUse = 0;
};
