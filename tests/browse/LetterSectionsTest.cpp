// Letter sections of item lists: section letters, their order and the order
// of names inside them, for names of every kind.
#include "BrowseStore.h"
#include "core/lists/LetterSections.h"
#include "core/lists/ListBuilder.h"

#include <gtest/gtest.h>

namespace {

QStringList sectionDump(BrowseStore& store, const std::vector<letterOrderMode<Logitem>>& sections)
{
    QStringList out;
    for (const auto& section : sections) {
        EXPECT_EQ(section.num, qint64(section.dataAarry.size()));
        out << section.charStr + ": " + store.namesOf(section.dataAarry).join(", ");
    }
    return out;
}

} // namespace

TEST(LetterSections, NamesOfEveryKindGoUnderTheirLettersThenHash)
{
    BrowseStore store;
    auto notes = store.category(QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457"));
    const QStringList names = {
        QStringLiteral("zeta"), QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("42 things"),
        QString::fromUtf8("Éclair"), QStringLiteral("Azure"), QStringLiteral("Apple"), QString::fromUtf8("ßtraße"),
        QString(""), QString::fromUtf8("Ωmega"), QString::fromUtf8("日本"), QString::fromUtf8("E\u0301toile"),
        QString::fromUtf8("émile"), QStringLiteral("#hash"), QStringLiteral("10"), QStringLiteral("Zebra"),
        QString::fromUtf8("\U0001D49Cscript"), QString::fromUtf8("e\u0301cole"), QString::fromUtf8("Z\u030Cupa"),
    };
    LogitemList items;
    for (const QString& name : names)
        items.push_back(store.addItem(name, notes));
    // A name that does not decrypt counts as the empty name.
    auto broken = store.addItem(QStringLiteral("x"), notes);
    broken->setItemValue(QStringLiteral("not a cipher text"));
    items.push_back(broken);

    const auto sections = store.app().lists().doGet_Letter_GroupOrder(items);

    // A decomposed accented letter ("E" and a combining acute) goes under its
    // base letter, the key of the row; a composed one under "#".
    const QStringList expected = {
        QStringLiteral("A: Apple, Azure, apple"),
        QStringLiteral("B: Banana"),
        QString::fromUtf8("E: E\u0301toile, e\u0301cole"),
        QString::fromUtf8("S: ßtraße"),
        QString::fromUtf8("Z: Zebra, Z\u030Cupa, zeta"),
        QString::fromUtf8("#: , <none>, #hash, 10, 42 things, Éclair, émile, Ωmega, 日本, \U0001D49Cscript"),
    };
    EXPECT_EQ(sectionDump(store, sections), expected);

    // Every item is filed under its own key when that is a letter.
    const QString password = store.app().session().Tarnel();
    for (const auto& section : sections)
        for (const auto& item : section.dataAarry) {
            const QString key = item->uppercaseFirstLetterOfName(password);
            EXPECT_EQ(section.charStr, ListBuilder::isLetter(key) ? key : QStringLiteral("#")) << store.nameOf(item).toStdString();
        }

    // The list handed in is left in name order.
    QStringList sorted = store.namesOf(items);
    EXPECT_EQ(sorted.first(), QString(""));
    // Upper-case letters, marked ones included, sort before lower-case ones.
    EXPECT_EQ(sorted.indexOf(QStringLiteral("Zebra")) + 1, sorted.indexOf(QString::fromUtf8("Z\u030Cupa")));
    EXPECT_EQ(sorted.indexOf(QString::fromUtf8("Z\u030Cupa")) + 1, sorted.indexOf(QStringLiteral("apple")));
}

TEST(LetterSections, DigitsOnlyGiveOneHashSectionAndNoItemsGiveNone)
{
    BrowseStore store;
    auto notes = store.category(QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457"));
    LogitemList items = {store.addItem(QStringLiteral("7 eleven"), notes), store.addItem(QStringLiteral("3 m"), notes)};
    const auto sections = store.app().lists().doGet_Letter_GroupOrder(items);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].charStr, QStringLiteral("#"));
    EXPECT_EQ(store.namesOf(sections[0].dataAarry), (QStringList {"3 m", "7 eleven"}));

    LogitemList none;
    EXPECT_TRUE(store.app().lists().doGet_Letter_GroupOrder(none).empty());
    EXPECT_TRUE(none.empty());
}

TEST(LetterSections, IsLetterMatchesPiecesOfTheAlphabet)
{
    const struct { const char* text; bool letter; } cases[] = {
        {"a", true}, {"Z", true}, {"m", true}, {"AB", true}, {"xyz", true}, {"AC", false},
        {"", false}, {"#", false}, {"1", false}, {"\xc3\x89", false}, {"\xce\xa9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListBuilder::isLetter(QString::fromUtf8(c.text)), c.letter) << c.text;
}
