// The row table must answer exactly as an ordered map of row ids would,
// through holes left by erases, their refilling and their squeezing out.
#include "core/model/Logitem.h"
#include "platform/store/RowTable.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <map>

using platform::ManagedObject;
using platform::RowTable;

namespace {

void expectSame(const RowTable& table, const std::map<qint64, std::shared_ptr<ManagedObject>>& model)
{
    std::vector<std::pair<qint64, ManagedObject*>> seen, expected;
    for (const auto& [id, object] : table)
        seen.emplace_back(id, object.get());
    for (const auto& [id, object] : model)
        expected.emplace_back(id, object.get());
    ASSERT_EQ(seen, expected);
    EXPECT_EQ(table.empty(), model.empty());
    EXPECT_EQ(table.size(), model.size());
    EXPECT_EQ(table.lastId(), model.empty() ? 0 : model.rbegin()->first);

    // A look ahead lands on the row itself, on a later row or on nothing,
    // and never past the last row.
    std::map<const ManagedObject*, qint64> idOf;
    for (const auto& [id, object] : model)
        idOf.emplace(object.get(), id);
    for (auto it = table.begin(); it != table.end(); ++it) {
        EXPECT_EQ(it.ahead(0), it->second.get());
        for (size_t count : {1, 2, 5, 16, 400}) {
            const ManagedObject* ahead = it.ahead(count);
            if (ahead) {
                ASSERT_TRUE(idOf.count(ahead)) << count;
                EXPECT_GT(idOf.at(ahead), it->first) << count;
            }
        }
    }
    if (!model.empty()) {
        auto last = table.begin();
        for (auto it = table.begin(); it != table.end(); ++it)
            last = it;
        EXPECT_EQ(last.ahead(1), nullptr);
    }
}

} // namespace

TEST(Store, RowTableAnswersAsAnOrderedMapThroughInsertsAndErases)
{
    RowTable table;
    std::map<qint64, std::shared_ptr<ManagedObject>> model;
    QRandomGenerator random(11);
    for (int round = 0; round < 4000; ++round) {
        const qint64 id = 1 + random.bounded(300);
        // Runs of erases empty the table now and then; runs of inserts refill it.
        const bool erasing = (round / 500) % 2 == 1 ? random.bounded(4) != 0 : random.bounded(4) == 0;
        if (erasing) {
            table.erase(id);
            model.erase(id);
        } else {
            auto object = std::make_shared<Logitem>();
            table.insert(id, object);
            model.emplace(id, object);
        }
        const qint64 probe = random.bounded(302);
        const auto* found = table.find(probe);
        const auto held = model.find(probe);
        ASSERT_EQ(found ? found->get() : nullptr, held == model.end() ? nullptr : held->second.get()) << probe;
        if (round % 97 == 0)
            expectSame(table, model);
    }
    expectSame(table, model);
    table.clear();
    model.clear();
    expectSame(table, model);
    // Refilled after a clear: what the cleared rows left behind is not read.
    std::vector<std::shared_ptr<ManagedObject>> cleared;
    for (qint64 id = 1; id <= 8; ++id) {
        cleared.push_back(std::make_shared<Logitem>());
        table.insert(id, cleared.back());
    }
    table.clear();
    for (qint64 id : {5, 9}) {
        auto object = std::make_shared<Logitem>();
        table.insert(id, object);
        model.emplace(id, object);
    }
    expectSame(table, model);
}
