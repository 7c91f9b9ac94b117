// Search over items by name, note and field values in clear.
#include "BrowseStore.h"
#include "browse/SearchSession.h"
#include "SeededCategories.h"

#include <gtest/gtest.h>

namespace {


class Search : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto web = store.category(website);
        items = {
            store.addItem(QStringLiteral("GitHub"), web, nullptr, {{"login", "octocat", 0}, {"password", "Hunter2", 4}}),
            store.addItem(QStringLiteral("Bank"), web, nullptr, {{"login", "saver", 0}}, QStringLiteral("PIN is in the drawer")),
            store.addItem(QString::fromUtf8("Caf\u00e9 Wi-Fi"), web, nullptr, {{"login", "guest", 0}}),
            store.addItem(QStringLiteral("Old mail"), web, nullptr, {{"login", "retired-login", 0, 1}}),
            store.addItem(QStringLiteral("hub cap"), web),
        };
        session.setItems(items, BrowseStore::password());
    }

    QStringList find(const QString& text)
    {
        session.searchTextChanged(text);
        return store.namesOf(session.searchLogitems());
    }

    BrowseStore store;
    LogitemList items;
    SearchSession session;
};

} // namespace

TEST_F(Search, FindsByNameNoteAndLiveFieldValuesInListOrder)
{
    session.searchWillBegin();
    EXPECT_EQ(find("HUB"), (QStringList {"GitHub", "hub cap"}));
    EXPECT_EQ(find("drawer"), (QStringList {"Bank"}));
    EXPECT_EQ(find("octo"), (QStringList {"GitHub"}));
    EXPECT_EQ(find("hunter2"), (QStringList {"GitHub"}));
    // The deleted field's value is not the item's any more.
    EXPECT_EQ(find("retired"), QStringList());
    EXPECT_EQ(find(""), QStringList());
    EXPECT_EQ(session.m_searchStr, QString(""));
}

TEST_F(Search, CanonicallyEquivalentSpellingsMatch)
{
    session.searchWillBegin();
    EXPECT_EQ(find(QString::fromUtf8("CAFE\u0301")), QStringList {QString::fromUtf8("Caf\u00e9 Wi-Fi")});
    EXPECT_EQ(find(QString::fromUtf8("caf\u00e9")), QStringList {QString::fromUtf8("Caf\u00e9 Wi-Fi")});
    EXPECT_EQ(find("cafe"), QStringList());
}

TEST_F(Search, TypingOnAndDeletingGiveTheSameResultsAsFreshSearches)
{
    session.searchWillBegin();
    const QStringList sequence = {"h", "hu", "hub", "hub ", "hub c", "hub", "hu", "u", "ub", "er"};
    for (const QString& text : sequence) {
        const QStringList typed = find(text);
        SearchSession fresh;
        fresh.setItems(items, BrowseStore::password());
        fresh.searchTextChanged(text);
        EXPECT_EQ(typed, store.namesOf(fresh.searchLogitems())) << qPrintable(text);
    }
}

TEST_F(Search, EndingKeepsNoTextAndANewListDropsTheResults)
{
    session.searchWillBegin();
    find("git");
    EXPECT_EQ(session.m_searchStr, QStringLiteral("git"));
    session.searchWillEnd();
    EXPECT_EQ(session.m_searchStr, QString(""));
    session.setItems({}, BrowseStore::password());
    EXPECT_TRUE(session.searchLogitems().empty());
    EXPECT_EQ(session.resultAt(0), nullptr);
    EXPECT_EQ(find("git"), QStringList());
}

// Texts readied ahead in slices of any size give the hits of texts readied
// all at once; a new list drops the slices readied for the old one.
TEST_F(Search, TextsReadiedAheadInSlicesFindTheSame)
{
    const QStringList queries = {"hub", "drawer", "octo", "hunter2", "retired", "guest", "i"};
    SearchSession whole;
    whole.setItems(items, BrowseStore::password());
    for (size_t slice : {size_t(1), size_t(2), size_t(3), size_t(100)}) {
        SearchSession sliced;
        sliced.setItems(LogitemList(items.begin(), items.begin() + 2), BrowseStore::password());
        ASSERT_FALSE(sliced.prepareSome(1));
        sliced.setItems(items, BrowseStore::password());
        size_t slices = 1;
        while (!sliced.prepareSome(slice))
            ++slices;
        EXPECT_EQ(slices, (items.size() + slice - 1) / slice);
        EXPECT_TRUE(sliced.isPrepared());
        for (const QString& query : queries) {
            whole.searchTextChanged(query);
            sliced.searchTextChanged(query);
            EXPECT_EQ(store.namesOf(sliced.searchLogitems()), store.namesOf(whole.searchLogitems()))
                << slice << " " << qPrintable(query);
        }
    }
    // Half readied, then begun: the rest is readied on the spot.
    session.prepareSome(2);
    session.searchWillBegin();
    EXPECT_EQ(find("HUB"), (QStringList {"GitHub", "hub cap"}));
    EXPECT_EQ(find("guest"), (QStringList {QString::fromUtf8("Caf\u00e9 Wi-Fi")}));
}

// An item's texts match one by one: a query never matches across the end of
// one text and the start of the next, even where it also matches further on.
TEST_F(Search, QueriesDoNotMatchAcrossTwoTexts)
{
    auto web = store.category(website);
    const LogitemList own = {
        store.addItem(QStringLiteral("xa"), web, nullptr, {{"login", "bxab", 0}}),
        store.addItem(QStringLiteral("ab"), web, nullptr, {}, QStringLiteral("cd")),
    };
    SearchSession across;
    across.setItems(own, BrowseStore::password());
    const struct
    {
        const char* query;
        QStringList found;
    } cases[] = {
        {"ab", {"xa", "ab"}}, // "xa|bxab": the first hit crosses, the second does not
        {"abx", {}},
        {"xab", {"xa"}},
        {"bc", {}},
        {"abcd", {}},
        {"cd", {"ab"}},
        {"b", {"xa", "ab"}},
    };
    for (const auto& c : cases) {
        across.searchTextChanged(c.query);
        EXPECT_EQ(store.namesOf(across.searchLogitems()), c.found) << c.query;
    }
}
