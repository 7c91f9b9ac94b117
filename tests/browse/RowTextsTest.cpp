// The two texts of an item row: the name, and the most telling field value
// of the item's category, masked by its type.
#include "BrowseStore.h"
#include "core/lists/ItemRowTexts.h"
#include "core/DefaultWebsiteHelp.h"
#include "SeededCategories.h"

#include <gtest/gtest.h>

namespace {

// The category uuids needed here beyond those of SeededCategories.h; store.category() looks a
// category up by them.
const QString app = QStringLiteral("C57FB464-13F7-40F3-A2C6-C0F94C778459");
const QString driversLicense = QStringLiteral("7F0E2E2C-0658-4C88-A27A-8BB4F835D270");
const QString secureNotes = QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457");

} // namespace

// Lengths and the four-unit sides count UTF-16 units; a side that would cut
// a surrogate pair or a letter from its marks shows only whole characters.
TEST(RowTexts, MaskingCountsUnitsAndKeepsWholeCharacters)
{
    // Type 3 keeps four units at each end, but only from nine units on, as eight would leave
    // nothing to hide. Type 4 gives six stars for one character as for forty, so the length does
    // not show. Types 1 and 5 stay in full. In "123😀45678" the fourth unit is the first half of
    // the emoji, so the left side shrinks to "123".
    const struct { QString value; qint64 type; QString shown; } cases[] = {
        {"4111222233334444", 3, "4111****4444"},
        {"12345678", 3, "12345678"},
        {"123456789", 3, "1234****6789"},
        {"x", 4, "******"},
        {QString(40, 'p'), 4, "******"},
        {"123456789", 1, "123456789"},
        {"user@example.com", 5, "user@example.com"},
        // Four emoji are eight units: masked, as the count of units says.
        {QString::fromUtf8("😀😁😂🤣5678"), 3, QString::fromUtf8("😀😁****5678")},
        {QString::fromUtf8("😀😁😂🤣"), 3, QString::fromUtf8("😀😁😂🤣")},
        {QString::fromUtf8("123😀45678"), 3, QString::fromUtf8("123****5678")},
        {QString::fromUtf8("12345😀789"), 3, QString::fromUtf8("1234****789")},
        // Combining marks stay with their letter.
        {QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301X1234"), 3, QString::fromUtf8("e\u0301e\u0301****1234")},
        {QString::fromUtf8("123e\u03015678"), 3, QString::fromUtf8("123****5678")},
        {QString::fromUtf8("12345e\u0301789"), 3, QString::fromUtf8("1234****789")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemRowTexts::maskedValue(c.value, c.type), c.shown) << qPrintable(c.value);
}

TEST(RowTexts, SubtitleFollowsTheCategorysPreferredFields)
{
    BrowseStore store;
    // This uuid comes from the helper's own table, not from the seeded list. Its category must
    // prefer the login as the website category does: "tpl" wins although "w" stands first.
    auto templateUuid = store.app().defaultWebHelper().defualtcateUuid().value(3);
    // A user-made category has no preferred field names, so in its two rows below the first field
    // decides, even when that is a password and only stars can be shown.
    auto userMade = store.addUserCategory(QStringLiteral("Lockers"), 40);
    // Fields are given as name, value, type and an optional fourth value, 1 for deleted. Which
    // duplicate wins depends on the category: app takes the later of two emails, website the first
    // of two logins. An empty preferred field is passed over, so the contact with no first name
    // shows its mobile, although the email stands earlier.
    const struct { const char* what; std::shared_ptr<Category_Plinvo> category; QList<NewField> fields; QString subtitle; } cases[] = {
        {"username beats an earlier email", store.category(app),
         {{"email", "a@b.c", 5}, {"username", "alice", 0}}, "alice"},
        {"the later of two emails", store.category(app), {{"email", "first@x", 5}, {"email", "second@x", 5}}, "second@x"},
        {"the first of two logins", store.category(website), {{"login", "one", 0}, {"login", "two", 0}}, "one"},
        {"empty first name skipped", store.category(contact),
         {{"first name", "", 0}, {"email", "c@d", 5}, {"mobile", "0170", 1}}, "0170"},
        {"ID matches id", store.category(driversLicense), {{"country", "NL", 0}, {"ID", "X-42", 1}}, "X-42"},
        {"card number masked", store.category(creditCard),
         {{"name on card", "A B", 0}, {"card no.", "4111222233334444", 3}}, "4111****4444"},
        {"first usable field of a note", store.category(secureNotes), {{"secure note", "hello", 0}}, "hello"},
        {"user-made: number in full", userMade, {{"locker", "123456789012", 1}, {"code", "9", 4}}, "123456789012"},
        {"user-made: password first is masked", userMade, {{"code", "9", 4}, {"locker", "12", 1}}, "******"},
        {"renamed field: first usable", store.category(website), {{"site", "x.org", 2}, {"user", "bob", 0}}, "x.org"},
        {"website template: login", store.category(templateUuid), {{"website", "w", 2}, {"login", "tpl", 0}}, "tpl"},
        {"no category: first usable", nullptr, {{"a", "", 0}, {"b", "bee", 0}}, "bee"},
        {"deleted field skipped", store.category(website), {{"login", "gone", 0, 1}, {"password", "pw", 4}}, "******"},
        {"no usable field", store.category(app), {{"email", "", 5}}, ""},
        {"no field", store.category(app), {}, ""},
    };
    for (const auto& c : cases) {
        auto item = store.addItem(QStringLiteral("Item"), c.category, nullptr, c.fields);
        const QStringList texts = store.app().lists().m_getItemLogShowInfo(item);
        // Two texts come back even for an item without fields, the second then being empty. The
        // size is asserted because the next checks index both.
        ASSERT_EQ(texts.size(), 2) << c.what;
        EXPECT_EQ(texts[0], QStringLiteral("Item")) << c.what;
        EXPECT_EQ(texts[1], c.subtitle) << c.what;
    }
}

TEST(RowTexts, ValuesThatDoNotDecryptAreSkippedAndABrokenNameIsEmpty)
{
    BrowseStore store;
    auto item = store.addItem(QStringLiteral("Mail"), store.category(app), nullptr,
                              {{"username", "ignored", 0}, {"email", "kept@x", 5}});
    // The username would win for this category, but its stored value is now no valid cipher text,
    // so the email has to take its place. The name has no such substitute and comes back empty.
    item->logpropertys()[0]->setPropertyValue(QStringLiteral("garbage"));
    item->setItemValue(QStringLiteral("garbage"));
    EXPECT_EQ(store.app().lists().m_getItemLogShowInfo(item), (QStringList {"", "kept@x"}));

    // With another password in the session nothing of the item decrypts any more, yet the result
    // keeps its two entries. This step stands last because the checks above need the right
    // password.
    store.app().session().setTarnel(QStringLiteral("wrong password"));
    EXPECT_EQ(store.app().lists().m_getItemLogShowInfo(item), (QStringList {"", ""}));
}
