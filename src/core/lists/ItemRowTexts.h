#pragma once

#include <QString>
#include <QStringList>

class Logitem;

// The two texts of an item's row: its name in clear and the value of its
// most telling field, with card numbers and passwords masked.
class ItemRowTexts
{
public:
    // Lower-case field names, best first, whose value an item of the category
    // shows; website templates (given by uuid) take the Website names.
    static QStringList preferredFieldNames(const QString& categoryUuid, const QStringList& websiteTemplateUuids);

    // A value as a row shows it: a card or account number (type 3) of nine or
    // more UTF-16 units as its first four units, "****" and its last four; a
    // password (type 4) as six asterisks; every other value in full. A side
    // that would cut a surrogate pair or a letter from its combining marks
    // shows the whole characters within its four units.
    static QString maskedValue(const QString& value, qint64 fieldType);

    // [row title, row subtitle] under the password.
    static QStringList rowTexts(const Logitem& item, const QString& password, const QStringList& websiteTemplateUuids);
    // The subtitle alone.
    static QString subtitle(const Logitem& item, const QString& password, const QStringList& websiteTemplateUuids);
};
