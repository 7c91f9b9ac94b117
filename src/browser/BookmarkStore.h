#pragma once

#include "browser/BookmarkObject.h"

#include <QList>

namespace platform {
class UserDefaults;
}

// The ordered bookmark list, kept under the user-defaults key "bookmarks"
// as a JSON array of {"name", "url"} objects (url null when absent). It is
// not part of the store, the cloud sync or the backup archive.
class BookmarkStore
{
public:
    explicit BookmarkStore(platform::UserDefaults& defaults);

    // The stored list; empty when there is none or it does not read.
    QList<BookmarkObject> read() const;
    // Writes the whole list and the defaults file at once; false when the
    // file could not be written.
    bool write(const QList<BookmarkObject>& bookmarks);

    static QString key() { return QStringLiteral("bookmarks"); }

private:
    platform::UserDefaults& m_defaults;
};
