// Which of an item's values a fill carries, by fill mode.
#include "BrowserFixture.h"

#include "browser/FillValues.h"
#include "core/model/Logproperty.h"

namespace {

// Each test stores an item, reads its fields back through fieldsOf, passes them with the password
// to FillValues and checks single results by slot name.
class FillValuesTest : public BrowserFixture
{
protected:
    LogpropertyList fieldsOf(const std::shared_ptr<Logitem>& item)
    {
        return store->items().doGetLogPropertyByLogItem(item, false);
    }
    static QString slot(const std::optional<FillSlots>& fillSlots, const QString& name)
    {
        for (const auto& [key, value] : fillSlots.value_or(FillSlots()))
            if (key == name)
                return value;
        return QStringLiteral("<none>");
    }
};

TEST_F(FillValuesTest, LoginTakesTheFirstLiveFieldOfEachKindInPositionOrder)
{
    // Two user-name fields before the password no longer hide the password,
    // and a deleted field (status 1) is not used.
    auto item = addItem(website, "Bank", {{"User", "first"}, {"Login", "second"}, {"Password", "secret"}});
    auto gone = store.addField(item, "password", -1);
    // Encrypted with the same password as the other values, so it would decrypt well. Only its
    // status keeps "stale" out of the result.
    gone->setPropertyValue(Sarvex::encrypt("stale", kPassword));
    gone->setStatus(1);

    const auto fillSlots = FillValues::login(fieldsOf(item), kPassword);
    // "User" and "Login" both feed the slot "user"; the first one in the item wins, so "second" is
    // dropped.
    EXPECT_EQ(slot(fillSlots, "user"), "first");
    EXPECT_EQ(slot(fillSlots, "password"), "secret");
}

TEST_F(FillValuesTest, NothingToFillWithoutValues)
{
    struct Case
    {
        const char* what;
        FillMode mode;
        QList<NewField> fields;
    };
    // Two ways to have nothing: the field is missing, or it is there with an empty value. Both
    // must give no result at all, not a list of empty slots.
    const Case cases[] = {
        {"login without user name and password", FillMode::Login, {{"website", "bank.example"}}},
        {"login whose values are empty", FillMode::Login, {{"login", ""}, {"password", ""}}},
        {"card without a card number field", FillMode::Card, {{"name on card", "Ann"}}},
        {"card with an empty number", FillMode::Card, {{"Card No.", ""}}},
    };
    for (const Case& c : cases) {
        auto item = addItem(website, c.what, c.fields);
        EXPECT_FALSE(FillValues::forMode(c.mode, fieldsOf(item), kPassword)) << c.what;
    }
}

TEST_F(FillValuesTest, AValueThatDoesNotDecryptIsEmptyAndNamesMatchOnlyExactly)
{
    // If the trailing blank were trimmed, the first field would win and the slot would hold
    // "trailing blank".
    auto item = addItem(website, "Mail", {{"username ", "trailing blank"}, {"User Name", "ann"}});
    auto broken = store.addField(item, "password", 5);
    broken->setPropertyValue("not a cipher text");

    const auto fillSlots = FillValues::login(fieldsOf(item), kPassword);
    EXPECT_EQ(slot(fillSlots, "user"), "ann");
    // The slot exists but is empty. One usable value, here the user name, is enough for a login
    // fill.
    EXPECT_EQ(slot(fillSlots, "password"), "");
}

TEST_F(FillValuesTest, ContactFallsBackToTheWorkValues)
{
    // "Email" is present but empty, so the work address steps in. "Fax" has its own value, so
    // "Work Fax" is ignored.
    auto item = addItem(contact, "Ann", {{"First Name", "Ann"}, {"Email", ""}, {"Work Email", "ann@work.example"},
                                         {"Fax", "1"}, {"Work Fax", "2"}, {"Blog", "blog.example"},
                                         {"Default Login", "ann99"}});
    const FillSlots fillSlots = FillValues::contact(fieldsOf(item), kPassword);
    ASSERT_EQ(fillSlots.size(), 12);
    EXPECT_EQ(slot(fillSlots, "firstName"), "Ann");
    EXPECT_EQ(slot(fillSlots, "email"), "ann@work.example");
    EXPECT_EQ(slot(fillSlots, "fax"), "1");
    EXPECT_EQ(slot(fillSlots, "homepage"), "blog.example");
    EXPECT_EQ(slot(fillSlots, "userName"), "ann99");
    EXPECT_EQ(slot(fillSlots, "phone"), "");
}

TEST(FillMode, NumbersOtherThanLoginAndCardFillAsContact)
{
    EXPECT_EQ(fillModeOf(0), FillMode::Login);
    EXPECT_EQ(fillModeOf(1), FillMode::Card);
    EXPECT_EQ(fillModeOf(2), FillMode::Contact);
    EXPECT_EQ(fillModeOf(7), FillMode::Contact);
}

} // namespace
