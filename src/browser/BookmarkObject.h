#pragma once

#include <QString>
#include <QUrl>

// A named web address of the bookmark list; the address may be absent
// after an edit whose text did not read as one.
struct BookmarkObject
{
    QString name;
    QUrl url;

    bool operator==(const BookmarkObject&) const = default;
};
