// The values a table keeps beside its rows must always read as the rows'
// own, whatever happens to the rows: loads, changes, deletions, changes that
// cannot be saved and are undone, rollbacks, editors' drafts adopted and
// given back, and the squeezing out of the holes removed rows leave.
#include "StoreFaults.h"
#include "TempDocuments.h"
#include "core/model/Logitem.h"
#include "core/model/TarnelModel.h"
#include "platform/store/DraftSet.h"
#include "platform/store/ManagedObjectContext.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <optional>

using platform::KeptValues;
using platform::ManagedObjectContext;

namespace {

// A text as a test can tell it: a null text is not an empty one.
std::string shown(const QString& text)
{
    return text.isNull() ? "<null>" : '"' + text.toStdString() + '"';
}

struct Seen
{
    const Logitem* row;
    qint64 status, float2, favourite;
    std::string parent, parent2, name;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os)
{
    *os << s.row << " " << s.status << "/" << s.float2 << "/" << s.favourite << " " << s.parent << " "
        << s.parent2 << " " << s.name;
}

std::vector<Seen> keptBeside(const ManagedObjectContext& c)
{
    std::vector<Seen> out;
    c.fetchEachKept<Logitem>([](const KeptValues&) { return true; }, [&](Logitem& row, const KeptValues& k) {
        out.push_back({&row, k.number(Logitem::Status), k.number(Logitem::Float2), k.number(Logitem::IsFavorite),
                       shown(k.text(Logitem::ParentUuid)), shown(k.text(Logitem::ParentUuid2)),
                       shown(k.text(Logitem::ItemValue))});
    });
    return out;
}

std::vector<Seen> readFromRows(const ManagedObjectContext& c)
{
    std::vector<Seen> out;
    for (const auto& item : c.fetch<Logitem>())
        out.push_back({item.get(), item->status(), item->float2(), item->isFavorite(), shown(item->parentUuid()),
                       shown(item->parentUuid2()), shown(item->itemValue())});
    return out;
}

// A random change to one kept value, or to one that is not kept.
void changeOne(Logitem& item, QRandomGenerator& random)
{
    const QStringList texts = {QString(), QStringLiteral(""), QStringLiteral("A"), QStringLiteral("B")};
    const QString text = texts[int(random.bounded(4))];
    const qint64 number = random.bounded(3);
    switch (random.bounded(8)) {
    case 0: item.setStatus(number); break;
    case 1: item.setFloat2(number); break;
    case 2: item.setIsFavorite(number); break;
    case 3: item.setParentUuid(text); break;
    case 4: item.setParentUuid2(text); break;
    case 5: item.setItemValue(text + QString::number(number)); break;
    case 6: item.setItemNote(text); break;
    // A text attribute given a number reads as its text.
    default: item.setValue(Logitem::ParentUuid, QVariant(number)); break;
    }
}

} // namespace

TEST(Store, ValuesKeptBesideTheRowsReadAsTheRowsOwnWhateverHappensToThem)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    auto context = std::make_unique<ManagedObjectContext>(tarnelModel());
    ASSERT_TRUE(context->open(path));
    auto drafts = std::make_unique<platform::DraftSet>(*context);
    QRandomGenerator random(7);

    auto anyItem = [&]() -> std::shared_ptr<Logitem> {
        const auto items = context->fetch<Logitem>();
        return items.empty() ? nullptr : items[random.bounded(int(items.size()))];
    };
    for (int round = 0; round < 3000; ++round) {
        const int op = int(random.bounded(100));
        std::string what;
        if (op < 25) {
            what = "insert";
            auto item = context->insert<Logitem>();
            for (int i = 0; i < 3; ++i)
                changeOne(*item, random);
        } else if (op < 55) {
            what = "change";
            if (auto item = anyItem())
                changeOne(*item, random);
        } else if (op < 68) {
            what = "delete";
            context->deleteObject(anyItem());
        } else if (op < 78) {
            what = "save";
            ASSERT_TRUE(context->save());
        } else if (op < 82) {
            what = "rollback";
            context->rollback();
        } else if (op < 88) {
            // Rows made, changed and deleted in a change its save refuses.
            what = "change undone";
            StoreFaults::refuseWrites(path, "INSERT", "Logitem");
            EXPECT_FALSE(context->performChange([&] {
                context->deleteObject(anyItem());
                for (int i = 0; i < 3; ++i)
                    if (auto item = anyItem())
                        changeOne(*item, random);
                context->insert<Logitem>()->setItemValue(QStringLiteral("made"));
            }));
            StoreFaults::allowWrites(path);
        } else if (op < 95) {
            // A draft made a while ago, or given back by a rollback and
            // changed since, is adopted among rows made since.
            what = "draft";
            drafts->insert<Logitem>();
            const auto& held = drafts->objects();
            changeOne(static_cast<Logitem&>(*held[random.bounded(int(held.size()))]), random);
            if (random.bounded(2) == 0) {
                const auto first = held.front();
                drafts->adopt(first);
            }
        } else {
            what = "reopen";
            ASSERT_TRUE(context->save());
            drafts.reset();
            context = std::make_unique<ManagedObjectContext>(tarnelModel());
            ASSERT_TRUE(context->open(path));
            drafts = std::make_unique<platform::DraftSet>(*context);
        }
        ASSERT_EQ(keptBeside(*context), readFromRows(*context)) << "round " << round << ": " << what;
    }
    EXPECT_GT(context->fetch<Logitem>().size(), 10u);
}
