/*
 * Turns the bookmark list into compact JSON and back, with the order kept. Nothing is cached: read
 * parses the defaults anew and write replaces the whole value, so a change means reading the list,
 * altering it and writing all of it back.
 */
#include "browser/BookmarkStore.h"

#include "platform/app/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

BookmarkStore::BookmarkStore(platform::UserDefaults& defaults)
    : m_defaults(defaults)
{
}

QList<BookmarkObject> BookmarkStore::read() const
{
    QList<BookmarkObject> bookmarks;
    // A missing value, broken JSON or a top level that is not an array all end as an empty array,
    // so the loop does not run.
    const QJsonArray stored = QJsonDocument::fromJson(m_defaults.objectForKey(key()).toByteArray()).array();
    for (const QJsonValue& entry : stored) {
        const QJsonObject object = entry.toObject();
        const QJsonValue url = object.value(QStringLiteral("url"));
        // A null or missing url becomes an empty QUrl, and the entry is still added, so the
        // positions in the list stay the same.
        bookmarks.append({object.value(QStringLiteral("name")).toString(),
                          url.isString() ? QUrl(url.toString()) : QUrl()});
    }
    return bookmarks;
}

bool BookmarkStore::write(const QList<BookmarkObject>& bookmarks)
{
    QJsonArray stored;
    for (const BookmarkObject& bookmark : bookmarks) {
        // An empty address is stored as null, which read turns back into an empty QUrl.
        stored.append(QJsonObject{
            {QStringLiteral("name"), bookmark.name},
            {QStringLiteral("url"), bookmark.url.isEmpty() ? QJsonValue() : QJsonValue(bookmark.url.toString())},
        });
    }
    m_defaults.setObject(QJsonDocument(stored).toJson(QJsonDocument::Compact), key());
    return m_defaults.synchronize();
}
