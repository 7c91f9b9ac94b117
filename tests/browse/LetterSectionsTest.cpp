// Letter sections of item lists: section letters, their order and the order
// of names inside them, for names of every kind.
#include "BrowseStore.h"
#include "core/lists/LetterSections.h"
#include "core/lists/ListBuilder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <numeric>
#include <unordered_map>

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

// The list must come out as a stable sort by name of the items as they came,
// however long the names' common starts, with names that start others,
// U+0000 units among the letters, and equal names among many; and the items
// must live through the build when the list handed in is all that holds them.
TEST(LetterSections, TheListIsInNameOrderWithEqualNamesAsTheyCame)
{
    const QStringList starts = {QString(), QStringLiteral("Item "), QStringLiteral("Item 1"), QStringLiteral("a"),
                                QString(70, u'x'), QStringLiteral("ab") + QChar(0), QString::fromUtf8("E\u0301")};
    const QString letters = QStringLiteral("ab1 ") + QChar(0) + QChar(0xE9);
    QRandomGenerator random(5);
    std::vector<LetterSections::Name> names;
    std::vector<QString> keys; // what the order is by, worked out apart
    for (int i = 0; i < 3000; ++i) {
        QString name = starts[int(random.bounded(qsizetype(starts.size())))];
        for (int extra = int(random.bounded(10)); extra > 0; --extra)
            name += letters[int(random.bounded(qsizetype(letters.size())))];
        names.push_back(LetterSections::nameOf(name));
        keys.push_back(name.normalized(QString::NormalizationForm_D));
    }
    std::vector<std::shared_ptr<Logitem>> owners;
    std::vector<LetterSections::NamedItem> items;
    std::unordered_map<const Logitem*, size_t> placeOf;
    for (size_t i = 0; i < names.size(); ++i) {
        owners.push_back(std::make_shared<Logitem>());
        items.push_back(LetterSections::named(*owners.back(), names[i]));
        placeOf[owners.back().get()] = i;
    }
    std::vector<size_t> expected(names.size());
    std::iota(expected.begin(), expected.end(), size_t(0));
    std::stable_sort(expected.begin(), expected.end(),
                     [&](size_t a, size_t b) { return QStringView(keys[a]).compare(QStringView(keys[b])) < 0; });

    // The list handed in holds the only handles on the items, as they came.
    LogitemList list = std::move(owners);
    LetterSections::build(items, list);
    std::vector<size_t> built;
    for (const auto& item : list)
        built.push_back(placeOf.at(item.get()));
    EXPECT_EQ(built, expected);
}

// A list built again with its last sections and whole list handed in: the
// handles that move over from there must give exactly the sections and list a
// build from nothing gives, while items come, go, get renamed and change
// sections between builds.
TEST(LetterSections, BuildingAgainFromTheLastSectionsGivesWhatAFreshBuildGives)
{
    BrowseStore store;
    auto notes = store.category(QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457"));
    const QStringList starts = {"a", "b", "c", "#", "E\u0301", "z"};
    std::vector<std::pair<std::shared_ptr<Logitem>, QString>> named;
    auto nameFor = [&](int n) { return starts[n % starts.size()] + QString::number(n); };
    for (int n = 0; n < 40; ++n)
        named.push_back({store.addItem(nameFor(n), notes), nameFor(n)});

    auto pointers = [](const std::vector<letterOrderMode<Logitem>>& sections) {
        std::vector<std::pair<QString, std::vector<const Logitem*>>> out;
        for (const auto& section : sections) {
            std::vector<const Logitem*> items;
            for (const auto& item : section.dataAarry)
                items.push_back(item.get());
            out.push_back({section.charStr, items});
        }
        return out;
    };
    // The names stay in names for as long as the items built from them.
    auto namedItems = [&](std::vector<LetterSections::Name>& names) {
        names.clear();
        for (const auto& entry : named)
            names.push_back(LetterSections::nameOf(entry.second));
        std::vector<LetterSections::NamedItem> items;
        for (size_t i = 0; i < named.size(); ++i)
            items.push_back(LetterSections::named(*named[i].first, names[i]));
        return items;
    };

    std::vector<letterOrderMode<Logitem>> last;
    LogitemList list;
    quint32 seed = 11;
    auto next = [&seed](quint32 below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    for (int step = 0; step < 60; ++step) {
        switch (step == 0 ? 3 : next(4)) {
        case 0: {
            const int n = 100 + step;
            named.insert(named.begin() + next(quint32(named.size()) + 1), {store.addItem(nameFor(n), notes), nameFor(n)});
            break;
        }
        case 1:
            if (named.size() > 1)
                named.erase(named.begin() + next(quint32(named.size())));
            break;
        case 2:
            named[next(quint32(named.size()))].second = nameFor(int(next(1000)));
            break;
        default:
            break; // built again unchanged
        }
        std::vector<LetterSections::Name> freshNames, names;
        auto fresh = namedItems(freshNames);
        LogitemList freshList;
        const auto expected = pointers(LetterSections::build(fresh, freshList));
        auto again = namedItems(names);
        last = LetterSections::build(again, list, std::move(last));
        ASSERT_EQ(pointers(last), expected) << "step " << step;
        ASSERT_EQ(list, freshList) << "step " << step;
        for (const auto& section : last)
            EXPECT_EQ(section.num, qint64(section.dataAarry.size()));
    }
}
