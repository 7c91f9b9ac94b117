#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The thirteen built-in categories, in their seeded order (the index is the
// sort key float1), and the fixed uuids other code compares with.
struct BuiltInCategory
{
    QString name;
    QString section;
    QString iconName;
    QString uuid;
    QStringList templateSpecs;
};

namespace BuiltInCategories {

inline const QString kWebsiteUuid = QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3");
inline const QString kCreditCardUuid = QStringLiteral("37303D64-5CF6-47B1-89FA-9964645B1EF6");
inline const QString kContactUuid = QStringLiteral("C3800C72-C065-4FCE-9BEE-CAC80DEC45F1");
inline const QString kSecureNotesUuid = QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457");

const std::vector<BuiltInCategory>& all();

} // namespace BuiltInCategories
