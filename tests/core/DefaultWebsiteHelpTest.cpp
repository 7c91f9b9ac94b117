// The website-template keeper: its store repair with and without rewriting,
// the chooser's sections, a new item's fields and the Website widening.
#include "StoreFixture.h"
#include "StoreFaults.h"

#include "core/DefaultWebsiteHelp.h"
#include "core/LaunchRepair.h"
#include "core/Seeding.h"
#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"
#include "SeededWebsites.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The tenth table entry, index 9, which the repair tests delete to have a template missing from
// the middle of the table.
const QString kPinterestUuid = QStringLiteral("3E5058F0-58ED-457B-B6EF-11FF0F2725EC");

// Writes each stored field of a category as sign, name, type and order, where "+" means shown and
// "-" hidden. A shown website field of type 2 at place 1 becomes "+website:2@1", so a whole
// template compares as one list of texts.
QStringList fieldsOf(AppCore& app, const std::shared_ptr<Category_Plinvo>& c)
{
    QStringList out;
    for (const auto& field : app.categories().doGetCatePropertyByCategory(c, false))
        out << QStringLiteral("%1%2:%3@%4")
                   .arg(field->isShowOut() ? "+" : "-", field->cateName())
                   .arg(field->fieldType())
                   .arg(field->orderNum());
    return out;
}

// The templates the chooser lists, section by section (the generic Website
// category of its "+" section left out).
CategoryList chooserTemplates(const DefaultWebsiteHelp& help)
{
    // Flattens the sections into one list, so that its size can be compared directly with the
    // number of templates.
    CategoryList out;
    for (const auto& section : help.defualtDataArray())
        for (const auto& category : section.dataAarry)
            if (category->uuid() != BuiltInCategories::kWebsiteUuid)
                out.push_back(category);
    return out;
}

// The fields a freshly created template must have, in the notation of fieldsOf: numbered from 1,
// with the security question and answer hidden.
const QStringList kTemplateFields = {"+website:2@1", "+login:0@2", "+password:4@3", "-security question:0@4",
                                     "-security answer:0@5"};

} // namespace

// The tables run in parallel: one index means the same template in all of them. Checking the
// first, the last and one middle entry catches a table that has slipped against the others.
TEST(DefaultWebsiteHelp, TablesHoldTheTwentyTwoTemplatesInOrder)
{
    StoreFixture f;
    const DefaultWebsiteHelp& help = f->defaultWebHelper();
    ASSERT_EQ(help.defualtArray().size(), 22);
    ASSERT_EQ(help.defualtWebArray().size(), 22);
    ASSERT_EQ(help.defualtcateUuid().size(), 22);
    EXPECT_EQ(help.defualtArray().front(), "Google");
    EXPECT_EQ(help.defualtArray().back(), "YouTube");
    EXPECT_EQ(help.defualtIconArray().front(), "icon_70.png");
    // The icon numbers follow the index: 70 + 21 = 91 for the last of 22 entries, and 70 + 9 = 79
    // for Pinterest, which the repair test below expects.
    EXPECT_EQ(help.defualtIconArray().back(), "icon_91.png");
    EXPECT_EQ(help.defualtcateUuid().front(), kGoogleUuid);
    EXPECT_EQ(help.defualtcateUuid()[9], kPinterestUuid);
    EXPECT_EQ(help.defualtcateUuid().back(), kYouTubeUuid);
    for (const QString& address : help.defualtWebArray())
        EXPECT_TRUE(QUrl(address).isValid() && address.startsWith("https://")) << address.toStdString();
    // The tables are there without any data, but the lists built from stored categories stay empty
    // in a store that was not seeded.
    EXPECT_TRUE(help.defualtCateArray().empty());
    EXPECT_TRUE(help.defualtHeaderArray().isEmpty());
}

// Without rewriting, the repair may add what is missing but must leave every existing row as it
// is, including rows that differ from the table.
TEST(DefaultWebsiteHelp, RepairWithoutRewriteCreatesOnlyTheMissingTemplates)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    auto pinterest = f->categories().doGetCategoryByUuid(kPinterestUuid);
    // The fields are deleted along with their category, so that the repair has exactly one
    // category and five fields to create.
    for (const auto& field : pinterest->categorypropertys())
        f.context().deleteObject(field);
    f.context().deleteObject(pinterest);
    auto google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    // Gives an existing template values that differ from the table. A repair that rewrote it would
    // change its row in the dump and fail the comparison below.
    google->setFloat1(30);
    google->setAccessDate(StoreFixture::t0());
    ASSERT_TRUE(f.context().save());
    f.reopen();
    // Taken after a reopen, so both dumps describe what the file holds.
    const QStringList before = f.dump();

    f->defaultWebHelper().dataCheck_isRemoveAll(false);
    f.reopen();
    QStringList after = f.dump();
    // One category row and its five template fields.
    EXPECT_EQ(after.size(), before.size() + 1 + 5);
    for (const QString& row : before)
        EXPECT_TRUE(after.contains(row)) << "changed: " << row.toStdString();

    auto restored = f->categories().doGetCategoryByUuid(kPinterestUuid);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->categoryName(), "Pinterest");
    EXPECT_EQ(restored->iconName(), "icon_79.png");
    // The order number is the table index counted from 0, so Pinterest gets 9 again.
    EXPECT_EQ(restored->float1(), 9);
    EXPECT_EQ(restored->string1(), "PASSWORDS");
    EXPECT_EQ(restored->isDefault(), 1);
    EXPECT_EQ(fieldsOf(f.core(), restored), kTemplateFields);

    // Nothing left to create: the second repair changes no row.
    f->defaultWebHelper().dataCheck_isRemoveAll(false);
    f.reopen();
    // An equal dump means that the second run neither added a twin nor touched a date.
    EXPECT_EQ(f.dump(), after);
}

// Rewriting sets the category's own values back to the table, but it adds a new set of fields to
// those already there.
TEST(DefaultWebsiteHelp, RepairWithRewriteResetsEveryTemplateAndAddsFiveFields)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    auto google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    // Three changes that the rewrite must undo: the order goes back to 0, Google's table index,
    // the date is cleared and the section text is reset.
    google->setFloat1(30);
    google->setAccessDate(StoreFixture::t0());
    google->setString1("OTHERS");
    ASSERT_TRUE(f.context().save());

    f->defaultWebHelper().dataCheck_isRemoveAll(true);
    f.reopen();
    google = f->categories().doGetCategoryByUuid(kGoogleUuid);
    EXPECT_EQ(google->float1(), 0);
    EXPECT_FALSE(google->accessDate().isValid());
    EXPECT_EQ(google->string1(), "PASSWORDS");
    // The five seeded fields stay and five more are added, 5 + 5 = 10, so each further rewrite of
    // this kind makes the template longer.
    EXPECT_EQ(fieldsOf(f.core(), google).size(), 10);
    // The count stays at that of a seeded store: templates are rewritten in place and no category
    // is created twice.
    EXPECT_EQ(f.context().fetch<Category_Plinvo>().size(), 35u);
}

// The repair looks for a live template, so a tombstone counts as missing. The tombstone is kept,
// and two rows then share one uuid.
TEST(DefaultWebsiteHelp, ATombstonedTemplateGetsALiveTwin)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    f->categories().doGetCategoryByUuid(kGoogleUuid)->setStatus(1);
    ASSERT_TRUE(f.context().save());
    f->defaultWebHelper().dataCheck_isRemoveAll(false);
    f.reopen();
    int live = 0;
    int tombstones = 0;
    // Goes through the fetched rows instead of a lookup by uuid, since the lookup leaves
    // tombstones out. The conditional yields one of the two counters itself, which is then
    // incremented.
    for (const auto& c : f.context().fetch<Category_Plinvo>())
        if (c->uuid() == kGoogleUuid)
            ++(c->status() == 0 ? live : tombstones);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(tombstones, 1);
}

// Checks how the chooser groups the templates: a "+" section first, then one section for each
// letter that has a template.
TEST(DefaultWebsiteHelp, ChooserSectionsAndIndexTitles)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    const DefaultWebsiteHelp& help = f->defaultWebHelper();
    EXPECT_EQ(help.defualtHeaderArray(),
              (QStringList{"+", "A", "B", "D", "E", "F", "G", "H", "I", "L", "P", "S", "T", "Y"}));
    ASSERT_EQ(help.defualtCateArray().size(), 22u);
    EXPECT_EQ(help.defualtCateArray().front()->uuid(), kGoogleUuid);

    // Collects the names of the section with the given letter and checks on the way that its
    // stated count matches its entries. An unknown letter gives an empty list.
    auto names = [&](const QString& letter) {
        QStringList out;
        for (const auto& section : help.defualtDataArray())
            if (section.charStr == letter) {
                EXPECT_EQ(section.num, qint64(section.dataAarry.size()));
                for (const auto& c : section.dataAarry)
                    out << c->categoryName();
            }
        return out;
    };
    EXPECT_EQ(names("+"), QStringList{"Website"});
    EXPECT_EQ(names("A"), (QStringList{"Amazon", "Apple Store"}));
    // Names are filed under the capital letter whatever their own case, but within the section
    // capitals come before small letters. A sort that ignored case would put iCloud before
    // Instagram.
    EXPECT_EQ(names("I"), (QStringList{"Instagram", "iCloud", "iHeartRadio"}));
    EXPECT_EQ(names("P"), (QStringList{"Pandora", "PayPal", "Pinterest"}));
    EXPECT_EQ(names("Y"), (QStringList{"Yahoo", "Yelp", "YouTube"}));
    EXPECT_EQ(names("B").size(), 1);
    EXPECT_EQ(names("H").size(), 1);
}

// Checks the fields built for a new item: their names and types come from the template, while
// order, visibility and uuid are set anew.
TEST(DefaultWebsiteHelp, NewItemFieldsComeFromTheTemplate)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    // The prefilled address is encrypted with the session's master password, so it has to be set
    // before the fields are made; the decryption below uses the same text.
    f->session().setTarnel("master");
    auto& help = f->defaultWebHelper();

    const auto google = help.setLogpropertyData(f->categories().doGetCategoryByUuid(kGoogleUuid));
    ASSERT_EQ(google.size(), 5u);
    QStringList names;
    for (size_t i = 0; i < google.size(); ++i) {
        names << google[i]->propertyName();
        // Order numbers start at 0 here, although the template's own fields start at 1.
        EXPECT_EQ(google[i]->orderNum(), qint64(i));
        // Every field of the new item is shown, even the security question and answer that the
        // template hides.
        EXPECT_EQ(google[i]->isShowOut(), 1);
        // The fields belong to no item yet, neither by parent uuid nor by object.
        EXPECT_TRUE(google[i]->parentUuid().isNull());
        EXPECT_FALSE(google[i]->logitem());
        EXPECT_FALSE(google[i]->uuid().isEmpty());
    }
    EXPECT_EQ(names, (QStringList{"website", "login", "password", "security question", "security answer"}));
    EXPECT_EQ(google[0]->fieldType(), 2);
    // The website field comes filled with the template's own address. Google is the first
    // template, so its address is the first in the table.
    EXPECT_EQ(Sarvex::decrypt(google[0]->propertyValue(), "master"), help.defualtWebArray().front());
    EXPECT_TRUE(google[1]->propertyValue().isNull());

    const auto website = help.setLogpropertyData(f->categories().doGetCategoryByUuid(BuiltInCategories::kWebsiteUuid));
    ASSERT_EQ(website.size(), 5u);
    // The generic Website category has no address of its own, so its website field stays null.
    EXPECT_TRUE(website[0]->propertyValue().isNull());
    const auto contact = help.setLogpropertyData(f->categories().doGetCategoryByUuid(BuiltInCategories::kContactUuid));
    EXPECT_EQ(contact.size(), 27u);
    EXPECT_EQ(contact.back()->propertyName(), "aol/aim");
    // A category without template fields and a null category both give an empty list.
    EXPECT_TRUE(help.setLogpropertyData(f.addCategory("E", "Empty")).empty());
    EXPECT_TRUE(help.setLogpropertyData(nullptr).empty());
}

// The generic category stands for itself and its templates, so its list is 1 + 22 = 23 uuids, its
// own first. A single template gives just its own uuid.
TEST(DefaultWebsiteHelp, WebsiteWidensToItsTemplatesInTableOrder)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init(QString(), QString());
    const auto& help = f->defaultWebHelper();
    const QStringList website = help.getAllDefaultWebCateUUid(f->categories().doGetCategoryByUuid(BuiltInCategories::kWebsiteUuid));
    ASSERT_EQ(website.size(), 23);
    EXPECT_EQ(website.front(), BuiltInCategories::kWebsiteUuid);
    EXPECT_EQ(website.mid(1), help.defualtcateUuid());
    EXPECT_EQ(help.getAllDefaultWebCateUUid(f->categories().doGetCategoryByUuid(kGoogleUuid)), QStringList{kGoogleUuid});
    EXPECT_TRUE(help.getAllDefaultWebCateUUid(nullptr).isEmpty());
    // A category without a uuid gives an empty list, not a list holding an empty uuid.
    EXPECT_TRUE(help.getAllDefaultWebCateUUid(f.addCategory(QString(), "No uuid")).isEmpty());
}

// The launch repair and the first-run seeding rebuild the templates inside
// a change of their own; when that change cannot be written and is undone,
// the chooser lists what the store holds, not what the change had made.
TEST(DefaultWebsiteHelp, TheChooserFollowsTheStoreWhenTheSurroundingChangeIsUndone)
{
    // One way for a surrounding change to fail: the kind of write the store refuses and on which
    // table, the call that runs into it, and how many templates the chooser must list afterwards.
    struct Case
    {
        const char* name;
        bool seeded;
        const char* refusedOperation;
        const char* refusedTable;
        std::function<void(AppCore&)> run;
        int listed;
    };
    // In the first case Pinterest is missing and cannot be inserted again, so 22 - 1 = 21 stay
    // listed. In the second the refused write is on the Setting table, yet the categories made in
    // the same change are undone with it, which leaves 0.
    const Case cases[] = {
        {"launch repair", true, "INSERT", "Category_Plinvo", [](AppCore& core) { core.repair().enterCheck(); }, 21},
        {"first-run seeding", false, "INSERT", "Setting",
         [](AppCore& core) { core.seeding().App_FirstEnter_init("pw", ""); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        if (c.seeded) {
            f->seeding().App_FirstEnter_init(QString(), QString());
            auto pinterest = f->categories().doGetCategoryByUuid(kPinterestUuid);
            for (const auto& field : pinterest->categorypropertys())
                f.context().deleteObject(field);
            f.context().deleteObject(pinterest);
        }
        // Saves before writes are refused, so the missing template is already a fact in the file
        // when the repair starts.
        ASSERT_TRUE(f.context().save());
        StoreFaults::refuseWrites(f.storePath(), c.refusedOperation, c.refusedTable);

        c.run(f.core());
        const DefaultWebsiteHelp& help = f->defaultWebHelper();
        const CategoryList listed = chooserTemplates(help);
        EXPECT_EQ(listed.size(), size_t(c.listed));
        EXPECT_EQ(help.defualtCateArray().size(), size_t(c.listed));
        // Compares objects and not just uuids: each listed category must be the very one the
        // lookup returns. A leftover from the undone change would fail even if its uuid matched a
        // stored row.
        for (const CategoryList& list : {listed, help.defualtCateArray()})
            for (const auto& category : list)
                EXPECT_EQ(f->categories().doGetCategoryByUuid(category->uuid()), category)
                    << category->categoryName().toStdString() << " is not stored";

        // Once the store takes writes again, the next repair lists them all.
        StoreFaults::allowWrites(f.storePath());
        // Both cases must reach the full 22, with one template to add in the first and all of them
        // in the second.
        f->defaultWebHelper().dataCheck_isRemoveAll(false);
        EXPECT_EQ(chooserTemplates(help).size(), 22u);
        EXPECT_EQ(help.defualtCateArray().size(), 22u);
    }
}
