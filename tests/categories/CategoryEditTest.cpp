// The category editor's working template and its save, on real store files:
// new and edited categories, template fields added, renamed, retyped,
// deleted and reordered, cancel, a removed category and failed saves.
#include "CategoryStore.h"
#include "StoreFaults.h"

#include "categories/EditCateLogic.h"

#include <gtest/gtest.h>

namespace {

// One minute past the fixture's t0. Tests set the clock to it after the editor has loaded, so an
// access date equal to it shows that a later edit or save stamped the object.
QDateTime later()
{
    return StoreFixture::t0().addSecs(60);
}

// Reads the working rows in their shown order, not the stored template, so unsaved renames,
// removals and moves are included.
QStringList names(const EditCateLogic& logic)
{
    QStringList out;
    for (const auto& field : logic.catepropertyArray())
        out << field->cateName();
    return out;
}

} // namespace

TEST(CategoryEdit, ANewCategoryIsSavedWithItsTemplateAfterTheUsersCategories)
{
    CategoryStore f;
    // The new category's position follows from the highest one in use: Bank at 40 puts Cards at
    // 41. Counting the categories instead would place it in front of Bank.
    f.bank->setFloat1(40); // after a reorder the user's categories sit behind the built-ins
    f.context().save();
    EditCateLogic logic(f.core());
    EXPECT_EQ(logic.initData(), QString());
    EXPECT_EQ(logic.iconStr, "icon_11.png");
    EXPECT_EQ(logic.title(), "Add Category");
    // The number is the index into fieldTypeTitles(), so 4 is "Password" and 6 is "Date". The same
    // number returns as the last part of a stored entry: "Passcode:1:4" is name, position, type.
    logic.addProperty(4);
    logic.workingTemplate().rename(0, "Passcode");
    logic.addProperty(6); // left without a name
    logic.iconStr = "icon_42.png";

    ASSERT_EQ(logic.save("Cards"), EditCateLogic::SaveOutcome::Saved);
    const QString uuid = logic.editCategory->uuid();
    EXPECT_EQ(f.cloud.pushes, QStringList{"all"});
    // Reopening makes the checks below read what reached the files rather than objects still held
    // in memory.
    f.reopen();
    auto saved = f.byUuid<Category_Plinvo>(uuid);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->categoryName(), "Cards");
    EXPECT_EQ(saved->iconName(), "icon_42.png");
    EXPECT_EQ(saved->string1(), "OTHERS");
    EXPECT_EQ(saved->isDefault(), 0);
    // A new category carries no access date, while saving an edited one stamps it, as the next
    // test checks on C-1.
    EXPECT_FALSE(saved->accessDate().isValid());
    EXPECT_EQ(f.userCategories(), (QStringList{"Bank:40", "Cards:41"})) << "a new category comes last";
    // The field left without a name is still saved and keeps its place, which gives the entry with
    // nothing before the first colon.
    EXPECT_EQ(f.storedTemplate(uuid), (QStringList{"Passcode:1:4", ":2:6"}));
    EXPECT_EQ(f.ownerlessFields(), 0);
}

TEST(CategoryEdit, SavingReplacesTheTemplateInTheOrderShown)
{
    CategoryStore f;
    EditCateLogic logic(f.core());
    logic.editCategory = f.bank;
    EXPECT_EQ(logic.initData(), "Bank");
    EXPECT_EQ(logic.iconStr, "icon_5.png");
    EXPECT_EQ(logic.title(), "Edit Category");
    EXPECT_EQ(names(logic), (QStringList{"Login", "Note", "PIN", "Web"})) << "live fields only";

    // The clock moves only after initData(), so loading the template cannot be what stamps a
    // field.
    platform::Clock::setNow(later());
    CategoryTemplateCopy& work = logic.workingTemplate();
    EXPECT_EQ(work.rename(0, "User"), "User"); // seen by the sync: stamped
    // Indexes shift down with each removal. Taking out row 2 first leaves "Note" at row 1; in the
    // other order "PIN" would have moved to row 1 and row 2 would be "Web".
    work.remove(2);                            // "PIN", seen: a tombstone
    work.remove(1);                            // "Note", never seen: gone
    // From User, Web the new field makes User, Web, "" and takes the name Web at row 2. Removing
    // row 1 drops the old text field, and the move then gives Web, User before Mail is added at
    // the end.
    logic.addProperty(1);                      // "Web" retyped: a number field in its place
    work.rename(2, "Web");
    work.remove(1);
    ASSERT_TRUE(work.move(1, 0));
    logic.addProperty(5);
    work.rename(2, "Mail");
    logic.iconStr = "icon_9.png";

    ASSERT_EQ(logic.save("Banking"), EditCateLogic::SaveOutcome::Saved);
    EXPECT_EQ(f.cloud.pushes, QStringList{"all"});
    f.reopen();
    // Positions are numbered anew from 1 in the shown order. Only fields the sync has seen leave a
    // tombstone, so the removed "Note" and the old "Web" do not appear here.
    EXPECT_EQ(f.storedTemplate(), (QStringList{"Web:1:1", "User:2:0", "Mail:3:5", "F-pin:tombstone", "F-old:tombstone"}))
        << "the stored tombstone stays for the sync, the deleted seen field joins it";
    auto bank = f.byUuid<Category_Plinvo>("C-1");
    EXPECT_EQ(bank->categoryName(), "Banking");
    EXPECT_EQ(bank->iconName(), "icon_9.png");
    EXPECT_EQ(bank->accessDate(), later());
    EXPECT_EQ(f.byUuid<Categoryproperty>("F-login")->accessDate(), later()) << "a renamed field keeps its uuid";
    EXPECT_EQ(f.byUuid<Categoryproperty>("F-pin")->accessDate(), later());
    EXPECT_EQ(f.byUuid<Categoryproperty>("F-note"), nullptr);
    EXPECT_EQ(f.ownerlessFields(), 0);
    // Three live fields and two tombstones. A sixth would mean that a replaced field or a working
    // copy had stayed in the store.
    EXPECT_EQ(f.context().fetch<Categoryproperty>().size(), 5u) << "no stored copies left behind";
}

TEST(CategoryEdit, RenamingFollowsTheTextTyped)
{
    struct Case
    {
        const char* name;
        QString stored; // the field's name before; null: none at all
        QString typed;
        QString shown;
        QString after;
        bool stamped;
    };
    // A null name and an empty one are different cases: empty text gives the null name the text
    // "property name", but leaves the empty name empty. Neither counts as a rename, so neither is
    // stamped.
    const Case cases[] = {
        {"EmptyTextKeepsAName", "PIN", "", "PIN", "PIN", false},
        {"EmptyTextNamesANamelessField", QString(), "", "property name", "property name", false},
        {"EmptyTextKeepsAnEmptyName", QString(""), "", "", "", false},
        {"SameTextChangesNothing", "PIN", "PIN", "PIN", "PIN", false},
        {"OtherTextRenames", "PIN", "Code", "Code", "Code", true},
    };
    for (const Case& c : cases) {
        CategoryStore f;
        f.byUuid<Categoryproperty>("F-pin")->setCateName(c.stored);
        f.context().save();
        EditCateLogic logic(f.core());
        logic.editCategory = f.bank;
        logic.initData();
        platform::Clock::setNow(later());
        // Row 2 is "PIN" in the loaded template, the field whose stored name was set above as
        // F-pin. The return value is the text the row should show, which is the old name when
        // empty text was refused.
        EXPECT_EQ(logic.workingTemplate().rename(2, c.typed), c.shown) << c.name;
        const auto field = logic.workingTemplate().fieldAt(2);
        EXPECT_EQ(field->cateName(), c.after) << c.name;
        // QString compares null and empty as equal, so the check above cannot tell them apart and
        // the null state needs one of its own.
        EXPECT_EQ(field->cateName().isNull(), c.after.isNull()) << c.name;
        EXPECT_EQ(field->accessDate() == later(), c.stamped) << c.name;
        EXPECT_EQ(f.byUuid<Categoryproperty>("F-pin")->cateName(), c.stored) << c.name << ": the store waits for Save";
    }
}

TEST(CategoryEdit, ANewFieldIsAnUntrackedNamelessFieldOfTheButtonsType)
{
    CategoryStore f;
    EditCateLogic logic(f.core());
    EXPECT_EQ(EditCateLogic::fieldTypeTitles(),
              (QStringList{"Text", "Number", "URL", "Account Number", "Password", "Email", "Date"}));
    // The titles fill indexes 0 to 6, so 7 is the first index past the types, where the sheet has
    // its cancel button.
    EXPECT_EQ(logic.addProperty(7), nullptr) << "the cancel button adds nothing";
    for (int type = 0; type < 7; ++type) {
        auto field = logic.addProperty(type);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->fieldType(), type);
        EXPECT_EQ(field->cateName(), QString(""));
        // The name has to be empty but not null, because rename() gives a null name the text
        // "property name" even when nothing was typed.
        EXPECT_FALSE(field->cateName().isNull());
        EXPECT_EQ(field->isShowOut(), 1);
        EXPECT_FALSE(field->accessDate().isValid());
        // 32 hex digits and four hyphens; the braces that QUuid writes by default would make it
        // 38.
        EXPECT_EQ(field->uuid().size(), 36);
    }
    EXPECT_EQ(logic.catepropertyArray().size(), 7u);
    // A draft has no owning category until the save, so one that got into the context early would
    // be found by its empty parentUuid.
    EXPECT_TRUE(f.context().fetch<Categoryproperty>([](const Categoryproperty& c) { return c.parentUuid().isEmpty(); })
                    .empty())
        << "drafts are not in the store's context";
}

TEST(CategoryEdit, NameAndIconAreRequired)
{
    CategoryStore f;
    const QStringList before = f.dump();
    struct Case
    {
        QString name;
        QString icon;
    };
    // A fresh editor for each row, as the refused save must leave that editor's one added field in
    // place. An empty icon and a null icon are refused alike.
    for (const Case& c : {Case{"", "icon_11.png"}, Case{"Cards", ""}, Case{"Cards", QString()}}) {
        EditCateLogic logic(f.core());
        logic.initData();
        logic.addProperty(0);
        logic.iconStr = c.icon;
        EXPECT_EQ(logic.save(c.name), EditCateLogic::SaveOutcome::NameAndIconRequired);
        EXPECT_EQ(logic.catepropertyArray().size(), 1u) << "the work stays";
    }
    EditCateLogic blanks(f.core());
    blanks.initData();
    EXPECT_EQ(blanks.save("  "), EditCateLogic::SaveOutcome::Saved) << "a name of blanks is taken as typed";
    f.reopen();
    // One more entry than before: the category named with blanks, which has no fields. The three
    // refused saves have added nothing.
    EXPECT_EQ(f.dump().size(), before.size() + 1);
}

TEST(CategoryEdit, CancelDropsOnlyItsOwnDraftsAlsoAfterOtherSaves)
{
    CategoryStore f;
    const QStringList before = f.dump();

    EditCateLogic logic(f.core());
    logic.editCategory = f.bank;
    logic.initData();
    // One edit of each kind, so that a rename, a removal, a move and an added field are all
    // pending when the foreign save below runs.
    logic.workingTemplate().rename(0, "User");
    logic.workingTemplate().remove(2);
    logic.workingTemplate().move(0, 1);
    logic.addProperty(3);

    EditCateLogic other(f.core()); // another editor's unsaved work
    other.initData();
    other.addProperty(5);
    // Saves the context that the editors share while both hold drafts. If drafts were objects of
    // this context, this call would write them.
    ASSERT_TRUE(f.context().save()) << "a sync pass or another screen saves meanwhile";
    EXPECT_EQ(f.dump(), before) << "drafts are never written by another save";

    logic.cancel();
    EXPECT_TRUE(logic.catepropertyArray().empty());
    EXPECT_EQ(other.catepropertyArray().size(), 1u) << "the other editor's work is untouched";
    // Looks at the draft itself, since the list could keep its size while cancel() had deleted the
    // object behind it.
    ASSERT_FALSE(other.catepropertyArray().front()->isGone());
    f.reopen();
    EXPECT_EQ(f.dump(), before);
    EXPECT_EQ(f.storedTemplate(), CategoryStore::kTemplateBefore);
}

TEST(CategoryEdit, ACategoryRemovedMeanwhileIsNotRecreated)
{
    CategoryStore f;
    EditCateLogic logic(f.core());
    logic.editCategory = f.bank;
    logic.initData();
    logic.addProperty(0);
    // The editor still holds its pointer to the category and a loaded template, so save() must
    // find out for itself that the category is gone and not write it back.
    ASSERT_TRUE(f->categories().doDeleteCategroy(f.bank)) << "deleted on another screen or by a sync pass";
    // Taken after the deletion, so that the comparison shows only what the refused save did.
    const QStringList before = f.dump();
    EXPECT_EQ(logic.save("Bank"), EditCateLogic::SaveOutcome::CategoryGone);
    EXPECT_TRUE(logic.catepropertyArray().empty());
    EXPECT_EQ(f.dump(), before);
    EXPECT_TRUE(f.cloud.pushes.isEmpty());
}

TEST(CategoryEdit, AFailedSaveIsToldUndoneAndKeepsTheWork)
{
    struct Case
    {
        const char* operation;
        const char* table;
        bool newCategory;
    };
    // The three rows stop the save at different writes: a template field, the edited category, and
    // a new category. After each of them nothing of the save may remain.
    for (const Case& c : {Case{"INSERT", "Categoryproperty", false}, Case{"UPDATE", "Category_Plinvo", false},
                          Case{"INSERT", "Category_Plinvo", true}}) {
        CategoryStore f;
        QStringList told;
        f->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
        EditCateLogic logic(f.core());
        logic.editCategory = c.newCategory ? nullptr : f.bank;
        logic.initData();
        // In a new category this URL field is the only row, so the rename below hits it and the
        // retry stores "Renamed:1:2". In Bank row 0 is "Login", which gives "Renamed:1:0".
        logic.addProperty(2);
        logic.workingTemplate().rename(0, "Renamed");
        if (!c.newCategory)
            logic.workingTemplate().remove(2);
        const QStringList edited = names(logic);
        // Taken after the edits and before the refusal is set up. The edits live in the working
        // template only, so this is also the state a failed save has to return to.
        const QStringList before = f.dump();
        StoreFaults::refuseWrites(f.storePath(), c.operation, c.table);

        EXPECT_EQ(logic.save("Saved name"), EditCateLogic::SaveOutcome::Failed) << c.table;
        EXPECT_EQ(told, QStringList{"Not Saved"}) << c.table;
        EXPECT_EQ(f.dump(), before) << c.table << ": undone in memory";
        EXPECT_EQ(names(logic), edited) << c.table << ": the work stays";
        EXPECT_EQ(logic.isNew(), c.newCategory);
        EXPECT_TRUE(f.cloud.pushes.isEmpty());
        // Must run while writes are still refused. A change left pending by the failed save would
        // be tried again here and make this save fail.
        ASSERT_TRUE(f.context().save()) << "a later save writes nothing of it";

        StoreFaults::allowWrites(f.storePath());
        // The same editor saves again without any edit being repeated, which works only if the
        // failure left the working template and the new-or-edited state alone.
        ASSERT_EQ(logic.save("Saved name"), EditCateLogic::SaveOutcome::Saved) << c.table;
        // Read only now, because a new category has no object to ask before its save succeeds.
        const QString uuid = logic.editCategory->uuid();
        f.reopen();
        EXPECT_EQ(f.byUuid<Category_Plinvo>(uuid)->categoryName(), "Saved name");
        EXPECT_EQ(f.storedTemplate(uuid).first(), c.newCategory ? "Renamed:1:2" : "Renamed:1:0") << c.table;
        EXPECT_EQ(f.ownerlessFields(), 0);
    }
}

// A process killed at any point inside the save leaves the old category or
// the new one, never a category without its template.
TEST(CategoryEdit, AProcessKilledInsideSaveLeavesTheOldCategoryOrTheNew)
{
    // "PIN" was seen by the sync and leaves a tombstone, and "Web" moves up from position 4 to 3.
    const QStringList after{"User:1:0", "Note:2:0", "Web:3:0", "F-pin:tombstone", "F-old:tombstone"};
    int killedInside = 0;
    // The range may run past the last step of the save. Then the child ends by itself, is not
    // counted as killed, and the new state must be found.
    for (int step = 0; step < 14; ++step) {
        CategoryStore f;
        const bool killed = StoreFaults::killedInChild([&] {
            EditCateLogic logic(f.core());
            logic.editCategory = f.bank;
            logic.initData();
            logic.workingTemplate().rename(0, "User");
            logic.workingTemplate().remove(2);
            // Set after the edits and directly before the save, so that the steps counted are
            // those of this save.
            f.context().setSaveStepHook(StoreFaults::killAtStep(step));
            logic.save("Banking");
        });
        if (killed)
            ++killedInside;
        f.reopen();
        const QStringList stored = f.storedTemplate();
        const QString name = f.byUuid<Category_Plinvo>("C-1")->categoryName();
        // Name and template have to come from the same side. The new name with the old template,
        // or the reverse, would be a half-written save.
        EXPECT_TRUE((stored == CategoryStore::kTemplateBefore && name == "Bank") || (stored == after && name == "Banking"))
            << "killed at step " << step << ": " << name.toStdString() << " " << stored.join(", ").toStdString();
        EXPECT_EQ(f.ownerlessFields(), 0);
    }
    // If the hook were never reached, each round would end in a full save and pass, so a minimum
    // number of real kills is required.
    EXPECT_GT(killedInside, 3);
}
