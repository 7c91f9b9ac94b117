/*
 * Builds a row's title and subtitle by decrypting the item's name and fields with the password.
 * The subtitle walks the fields in their display order, masks each readable value by its type and
 * keeps two candidates: the value whose field name ranks best for the category, and the first
 * readable value of any name as a fallback. Text that cannot be decrypted counts as empty, so a
 * bad field is passed over rather than failing the row.
 */
#include "core/lists/ItemRowTexts.h"

#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"
#include "core/model/FieldTypes.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr int maskedSideLength = 4;
// Eight units would be shown whole as four and four, so nine is the least that hides anything.
constexpr int shortestMaskedNumber = 9;

// Lower-case field names by category uuid, best first. Secure Notes and the
// user-made categories have none.
const QHash<QString, QStringList>& preferredNamesByCategory()
{
    static const QHash<QString, QStringList> names = {
        {BuiltInCategories::kWebsiteUuid, {QStringLiteral("login")}},
        {QStringLiteral("C57FB464-13F7-40F3-A2C6-C0F94C778459"), {QStringLiteral("username"), QStringLiteral("email")}},
        {QStringLiteral("4CCC3F19-A14E-451D-97FC-9C7B390C8F61"), {QStringLiteral("email address")}},
        {QStringLiteral("66F4C2E8-8B2A-4B6E-8960-290083F52DA8"), {QStringLiteral("wi-fi name")}},
        {QStringLiteral("FEF544AC-08F0-4C98-8C45-B66C061C2BCE"), {QStringLiteral("account no.")}},
        {QStringLiteral("08C918BB-4A20-4D08-A2D0-3423406BD621"), {QStringLiteral("passport no.")}},
        {QStringLiteral("7F0E2E2C-0658-4C88-A27A-8BB4F835D270"), {QStringLiteral("id")}},
        {QStringLiteral("B2CE0091-AECC-4E90-8D08-33FADE61130D"), {QStringLiteral("version")}},
        {BuiltInCategories::kCreditCardUuid, {QStringLiteral("card no.")}},
        {QStringLiteral("3B71107E-6272-4E62-9EB9-6FBCDB862265"), {QStringLiteral("account no.")}},
        {QStringLiteral("C19D4097-7F47-41A9-9CB1-122721164D11"), {QStringLiteral("login")}},
        {BuiltInCategories::kContactUuid,
         {QStringLiteral("first name"), QStringLiteral("mobile"), QStringLiteral("email")}},
    };
    return names;
}

// The nearest place from `at`, towards the end or the start, that cuts no
// character a reader sees: no surrogate pair, no letter from its marks.
qsizetype wholeCharacterCut(const QString& text, qsizetype at, bool towardsEnd)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    if (finder.isAtBoundary())
        return at;
    // With a surrogate pair in units 3 and 4, a head cut at 4 falls inside it and moves back to 3,
    // leaving the pair out.
    const qsizetype cut = towardsEnd ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return cut < 0 ? at : cut;
}

} // namespace

QStringList ItemRowTexts::preferredFieldNames(const QString& categoryUuid, const QStringList& websiteTemplateUuids)
{
    // Checked first, so a template's uuid takes the Website names even if it has a list of its
    // own. An unknown category gets an empty list.
    if (websiteTemplateUuids.contains(categoryUuid))
        return preferredNamesByCategory().value(BuiltInCategories::kWebsiteUuid);
    return preferredNamesByCategory().value(categoryUuid);
}

QString ItemRowTexts::maskedValue(const QString& value, qint64 fieldType)
{
    // The number of stars is fixed, so the row does not give away the password's length.
    if (fieldType == kPasswordField)
        return QStringLiteral("******");
    if (fieldType != kAccountNumberField)
        return value;
    // Lengths count UTF-16 code units. A cut that would split a character
    // moves towards the stars, so neither side ever shows more than four.
    if (value.size() < shortestMaskedNumber)
        return value;
    // For "1234567890123456" the cuts are 4 and 12, giving "1234****3456". From nine units up the
    // head ends at 4 or before and the tail starts at 5 or later, so they cannot overlap.
    const qsizetype headEnd = wholeCharacterCut(value, maskedSideLength, false);
    const qsizetype tailStart = wholeCharacterCut(value, value.size() - maskedSideLength, true);
    return value.left(headEnd) + QStringLiteral("****") + value.mid(tailStart);
}

QString ItemRowTexts::subtitle(const Logitem& item, const QString& password, const QStringList& websiteTemplateUuids)
{
    const QStringList preferred = preferredFieldNames(item.parentUuid(), websiteTemplateUuids);

    auto fields = item.logpropertys();
    // Sorts a local copy, leaving the item's own order alone; fields of equal orderNum stay as
    // they came.
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return a->orderNum() < b->orderNum();
    });

    QString preferredValue;
    QString fallbackValue;
    // One past the last rank, so the first match of any rank is accepted.
    qsizetype bestPlace = preferred.size();
    for (const auto& field : fields) {
        if (field->status() == 1)
            continue;
        const QString value = Sarvex::decrypt(field->propertyValue(), password).value_or(QString());
        if (value.isEmpty())
            continue;
        const QString shown = maskedValue(value, field->fieldType());

        const qsizetype place = preferred.indexOf(field->propertyName().toLower());
        // A better rank replaces a worse one: an "email" at rank 1 gives way to a later "username"
        // at rank 0, which ends the search. Because equal ranks pass too, the last of several
        // fields at a lower rank wins, but the first at rank 0.
        if (place >= 0 && place <= bestPlace) {
            preferredValue = shown;
            bestPlace = place;
            if (place == 0)
                break;
        }
        if (fallbackValue.isEmpty()) {
            fallbackValue = shown;
            // With no preferred names nothing later could replace the fallback.
            if (preferred.isEmpty())
                break;
        }
    }
    return preferredValue.isEmpty() ? fallbackValue : preferredValue;
}

QStringList ItemRowTexts::rowTexts(const Logitem& item, const QString& password, const QStringList& websiteTemplateUuids)
{
    // A name that cannot be decrypted gives an empty title, so the list still holds two texts.
    const QString title = Sarvex::decrypt(item.itemValue(), password).value_or(QString());
    return {title, subtitle(item, password, websiteTemplateUuids)};
}
