// Operations a person sees as one change: written in one transaction, so a
// process killed before any statement of it leaves all of the change or none
// of it; and a save that fails is undone in memory, told once, and never
// written by a later save.
#include "StoreFaults.h"
#include "StoreFixture.h"

#include "core/BuiltInCategories.h"
#include "core/DefaultWebsiteHelp.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Operation = std::function<bool(AppCore&)>;

// The number of statements the operation's save writes, counted on a copy
// of the store so the store itself stays as it is.
int statementsOf(StoreFixture& f, const Operation& op)
{
    TempDocuments copy;
    const DataFolder folder = DataFolder::below(copy.path());
    QDir().mkpath(folder.documents);
    EXPECT_TRUE(QFile::copy(f.storePath(), QDir(folder.documents).filePath("Tarnel.sqlite")));
    int statements = 0;
    AppCore core(folder);
    core.store().managedObjectContext()->setSaveStepHook([&](int step) { statements = step + 1; });
    EXPECT_TRUE(op(core));
    return statements;
}

// Runs the operation in child processes over the store of f, killed before
// each `stride`-th statement of its save (and the last), then once to its
// end. Every kill leaves the store as it was; the full run leaves f open on
// the changed store for the caller to look at.
void expectAllOrNothingUnderKills(StoreFixture& f, const Operation& op, int stride = 1)
{
    const QStringList before = f.dump();
    f.close(); // its log folded into the file, which other processes then use
    const int statements = statementsOf(f, op);
    ASSERT_GT(statements, 1);
    std::vector<int> steps;
    for (int step = 0; step < statements; step += stride)
        steps.push_back(step);
    if (steps.back() != statements - 1)
        steps.push_back(statements - 1);
    for (const int step : steps) {
        const bool killed = StoreFaults::killedInChild([&] {
            AppCore core(DataFolder::below(f.folder()));
            core.store().managedObjectContext()->setSaveStepHook(StoreFaults::killAtStep(step));
            op(core);
        });
        ASSERT_TRUE(killed) << "statement " << step << " of " << statements;
        f.reopen();
        ASSERT_EQ(f.dump(), before) << "killed before statement " << step << " of " << statements;
        f.close();
    }
    EXPECT_FALSE(StoreFaults::killedInChild([&] {
        AppCore core(DataFolder::below(f.folder()));
        op(core);
    }));
    f.reopen();
    EXPECT_NE(f.dump(), before);
}

} // namespace

TEST(OneChange, AGroupDeletionKilledAtAnyStatementIsWholeOrAbsent)
{
    for (const int isDeleteAll : {1, 0}) {
        SCOPED_TRACE(isDeleteAll ? "with its items" : "keeping its items");
        StoreFixture f;
        auto category = f.addCategory("C", "Cards");
        f.addGroup("G0", 1);
        auto group = f.addGroup("G1", 2, true);
        f.addGroup("G2", 3);
        for (const auto& [uuid, tracked] : {std::pair{"I1", true}, std::pair{"I2", false}, std::pair{"I3", true}}) {
            auto item = f.addItem(uuid, category, group, tracked);
            f.addField(item, "login", 0, tracked);
            f.addField(item, "pin", 1);
            f.addImage(item, 2, tracked);
        }
        ASSERT_TRUE(f.context().save());

        expectAllOrNothingUnderKills(f, [&](AppCore& core) {
            return core.groups().doDeleteGroup(core.groups().doGetGroupByUuid("G1"), isDeleteAll);
        });
        EXPECT_EQ(f.uuidsOf(f->groups().doGetAllGroup()), (QStringList{"G0", "G2"}));
        EXPECT_EQ(f->groups().doGetAllGroup().back()->float1(), 2);
        const auto items = f->items().doGetAllLogItem_isFavorite(0);
        EXPECT_EQ(items.size(), isDeleteAll ? 0u : 3u);
        for (const auto& item : items)
            EXPECT_TRUE(item->parentUuid2().isEmpty());
    }
}

TEST(OneChange, TheFirstRunSeedingKilledAtAnyStatementIsWholeOrAbsent)
{
    StoreFixture f;
    platform::Bundle::setVersion("3.0");
    f->repair().enterCheck(); // the first launch seeds the built-ins, no Setting row yet
    f.reopen();

    // About five hundred statements: every ninth and the last are tried.
    expectAllOrNothingUnderKills(
        f, [](AppCore& core) { return core.seeding().App_FirstEnter_init("correct horse", "hint") != nullptr; }, 9);
    ASSERT_EQ(f.context().fetch<Setting>().size(), 1u);
    for (const BuiltInCategory& builtIn : BuiltInCategories::all()) {
        const auto category = f->categories().doGetCategoryByUuid(builtIn.uuid);
        ASSERT_TRUE(category) << builtIn.name.toStdString();
        EXPECT_EQ(f->categories().doGetCatePropertyByCategory(category, false).size(),
                  size_t(builtIn.templateSpecs.size()))
            << builtIn.name.toStdString();
    }
}

// An older build saved the Setting row before it rewrote the built-in
// template fields; a kill between the two left every built-in category and
// website template without its fields. The next launch completes them.
TEST(OneChange, AStoreLeftHalfSeededIsCompletedByTheNextLaunch)
{
    StoreFixture f;
    platform::Bundle::setVersion("3.0");
    f->repair().enterCheck();
    ASSERT_TRUE(f->seeding().App_FirstEnter_init("correct horse", "hint"));
    for (const auto& field : f.context().fetch<Categoryproperty>())
        f.context().deleteObject(field);
    ASSERT_TRUE(f.context().save());
    const QString verifier = f.context().fetch<Setting>().front()->Tarnelword();
    f.reopen();

    f->repair().enterCheck(); // same version: no migration, only the repairs
    f.reopen();
    for (const BuiltInCategory& builtIn : BuiltInCategories::all()) {
        const auto category = f->categories().doGetCategoryByUuid(builtIn.uuid);
        EXPECT_EQ(f->categories().doGetCatePropertyByCategory(category, false).size(),
                  size_t(builtIn.templateSpecs.size()))
            << builtIn.name.toStdString();
    }
    for (const QString& uuid : f->defaultWebHelper().defualtcateUuid())
        EXPECT_EQ(f->categories().doGetCatePropertyByCategory(f->categories().doGetCategoryByUuid(uuid), false).size(),
                  5u);
    ASSERT_EQ(f.context().fetch<Setting>().size(), 1u);
    EXPECT_EQ(f.context().fetch<Setting>().front()->Tarnelword(), verifier);
}

struct FailedSave
{
    const char* name;
    const char* refusedOperation;
    const char* refusedTable;
    // Makes the rows and returns the operation on them.
    std::function<Operation(StoreFixture&)> prepare;
};

class FailedSaves : public ::testing::TestWithParam<FailedSave>
{
};

// The store refuses the write (a full disk): the operation says so, memory
// and the file agree on the state before it, the person is told once, and a
// later save, once the disk takes writes again, writes nothing of it.
TEST_P(FailedSaves, AreUndoneToldOnceAndNeverWrittenLater)
{
    const FailedSave& c = GetParam();
    StoreFixture f;
    QStringList told;
    f->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    const Operation op = c.prepare(f);
    ASSERT_TRUE(f.context().save());
    const QStringList before = f.dump();
    StoreFaults::refuseWrites(f.storePath(), c.refusedOperation, c.refusedTable);

    EXPECT_FALSE(op(f.core()));
    EXPECT_EQ(told, QStringList{StoreStack::NotSavedTitle});
    EXPECT_FALSE(f.context().hasChanges());
    EXPECT_EQ(f.dump(), before) << "memory shows what is stored";

    StoreFaults::allowWrites(f.storePath());
    f.addCategory("LATER", "A later change");
    EXPECT_TRUE(f.context().save());
    f.reopen();
    QStringList after = f.dump();
    EXPECT_EQ(after.removeIf([](const QString& row) { return row.contains("LATER"); }), 1);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FailedSaves,
    ::testing::Values(
        FailedSave{"ItemDeletion", "DELETE", "Logimage",
                   [](StoreFixture& f) -> Operation {
                       auto item = f.addItem("I", f.addCategory("C", "Cards"));
                       f.addField(item, "pin", 0);
                       f.addImage(item, 1);
                       return [item](AppCore& core) { return core.items().doDeleteLogitem(item); };
                   }},
        FailedSave{"GroupDeletionWithItems", "DELETE", "Group",
                   [](StoreFixture& f) -> Operation {
                       auto group = f.addGroup("G");
                       f.addGroup("H", 5);
                       f.addField(f.addItem("I", f.addCategory("C", "Cards"), group), "pin", 0);
                       return [group](AppCore& core) { return core.groups().doDeleteGroup(group, 1); };
                   }},
        FailedSave{"GroupDeletionKeepingItems", "UPDATE", "Logitem",
                   [](StoreFixture& f) -> Operation {
                       auto group = f.addGroup("G", 1, true);
                       f.addItem("I", f.addCategory("C", "Cards"), group, true);
                       return [group](AppCore& core) { return core.groups().doDeleteGroup(group, 0); };
                   }},
        FailedSave{"CategoryDeletion", "DELETE", "Category_Plinvo",
                   [](StoreFixture& f) -> Operation {
                       auto category = f.addCategory("C", "Cards", 1);
                       f.addCategory("D", "Other", 2);
                       f.addTemplateField(category, "pin", 1);
                       f.addItem("I", category);
                       return [category](AppCore& core) { return core.categories().doDeleteCategroy(category); };
                   }},
        FailedSave{"FavouritesOrder", "UPDATE", "Logitem",
                   [](StoreFixture& f) -> Operation {
                       auto category = f.addCategory("C", "Cards");
                       LogitemList favourites;
                       for (const char* uuid : {"A", "B", "C"}) {
                           auto item = f.addItem(uuid, category, nullptr, true);
                           item->setIsFavorite(1);
                           item->setFloat1(favourites.size() + 1);
                           favourites.insert(favourites.begin(), item);
                       }
                       return [favourites](AppCore& core) { return core.items().doOrderFavouritLog(favourites); };
                   }},
        FailedSave{"FirstRunSeeding", "INSERT", "Setting", [](StoreFixture&) -> Operation {
                       return [](AppCore& core) { return core.seeding().App_FirstEnter_init("pw", "") != nullptr; };
                   }}),
    [](const ::testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.name); });

// An editor's drafts adopted inside a change that cannot be written go back
// to their set as they were when adopted; what was pending before the change
// stays pending, and the drafts stay out of every later save.
TEST(OneChange, DraftsAdoptedByAFailedChangeGoBackToTheirEditor)
{
    StoreFixture f;
    auto item = f.addItem("I-1", f.addCategory("C-1", "Cards"));
    ASSERT_TRUE(f.context().save());
    platform::ManagedObjectContext& context = f.context();
    platform::DraftSet drafts(context);
    auto draft = drafts.insert<Logproperty>();
    draft->setUuid("F-draft");
    draft->setPropertyName("login");
    item->setItemNote("pending before the change");
    StoreFaults::refuseWrites(f.storePath(), "INSERT", "Logproperty");

    const bool saved = context.performChange([&] {
        ASSERT_TRUE(drafts.adopt(draft));
        draft->setPropertyName("named inside the change");
        draft->setLogitem(item);
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(draft->isDraft());
    EXPECT_TRUE(drafts.contains(draft.get()));
    EXPECT_EQ(draft->propertyName(), "login");
    EXPECT_EQ(draft->logitem(), nullptr);
    EXPECT_TRUE(item->logpropertys().empty()) << "no fetch or child list sees the draft";
    EXPECT_EQ(f.byUuid<Logproperty>("F-draft"), nullptr);
    EXPECT_TRUE(context.hasChanges());

    StoreFaults::allowWrites(f.storePath());
    ASSERT_TRUE(context.save());
    EXPECT_TRUE(draft->isDraft()) << "a later save leaves the draft to its editor";
    f.reopen();
    EXPECT_EQ(f.byUuid<Logproperty>("F-draft"), nullptr);
    EXPECT_EQ(f.byUuid<Logitem>("I-1")->itemNote(), "pending before the change");
}
