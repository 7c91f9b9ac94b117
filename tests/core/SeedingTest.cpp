// First-run seeding: the Setting row with its default policy and verifier,
// and exactly the thirteen built-in categories with their template fields,
// as found in the store file after a reopen.
#include "StoreFixture.h"

#include "core/DefaultWebsiteHelp.h"
#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"

#include <gtest/gtest.h>

namespace {

// name | section | icon | uuid, then the fields as "+" (shown) or "-" (hidden),
// name and type, in template order.
const QStringList kExpectedBuiltIns = {
    "Website|PASSWORDS|icon_10.png|5450336B-D505-40E9-B7CE-23AF1154B4D3|"
    "+website:2,+login:0,+password:4,-security question:0,-security answer:0",
    "App|PASSWORDS|icon_33.png|C57FB464-13F7-40F3-A2C6-C0F94C778459|+username:0,+email:5,+sign up with:0,+password:4",
    "Email|PASSWORDS|icon_4.png|4CCC3F19-A14E-451D-97FC-9C7B390C8F61|+email address:5,+password:4,+website:2,"
    "-type:0,-send server:0,-send port:1,-receive server:0,-receive port:1",
    "Wireless|PASSWORDS|icon_31.png|66F4C2E8-8B2A-4B6E-8960-290083F52DA8|+wi-fi name:0,+wi-fi password:4,"
    "+server address:0,+admin name:0,+admin password:4,+wireless security:0",
    "Membership|IDS|icon_7.png|FEF544AC-08F0-4C98-8C45-B66C061C2BCE|+account no.:3,+member name:0,-member date:6,"
    "+expiration date:6,+phone:1,-website:2",
    "Passport|IDS|icon_17.png|08C918BB-4A20-4D08-A2D0-3423406BD621|+passport no.:1,+full name:0,-nationality:0,"
    "-date of birth:6,-place of birth:0,-gender:0,-issue date:6,-issuing authority:0,-expiration date:6",
    "Driver's License|IDS|icon_18.png|7F0E2E2C-0658-4C88-A27A-8BB4F835D270|-country:0,+ID:1,-license class:0,"
    "+full name:0,-place of birth:0,-date of birth:6,-gender:0,-issue date:6,-expiration date:6",
    "Software License|IDS|icon_9.png|B2CE0091-AECC-4E90-8D08-33FADE61130D|+version:1,-license:1,-licensed to:0,"
    "-company website:2,-download page:2,-registered email:5,-support email:5,-retail price:1,-purchase date:6,"
    "-order number:1",
    "Credit Card|BANKING|icon_3.png|37303D64-5CF6-47B1-89FA-9964645B1EF6|+name on card:0,+type:0,+card no.:3,"
    "+expiration date:6,-bank:0,-security code:1,+pin:1,-billing address:0,-phone:1,-credit limit:1,"
    "-cash withdraw limit:1",
    "Bank Account|BANKING|icon_1.png|3B71107E-6272-4E62-9EB9-6FBCDB862265|+bank:0,+swift:0,-owner:0,+account no.:3,"
    "+iban:1,+pin:1,+type:0,-address:0,-phone:1",
    "PayPal Account|BANKING|icon_32.png|C19D4097-7F47-41A9-9CB1-122721164D11|+login:0,+password:4",
    "Contact|OTHERS|icon_15.png|C3800C72-C065-4FCE-9BEE-CAC80DEC45F1|-salutation:0,+first name:0,-middle name:0,"
    "+last name:0,-gender:0,-date of birth:6,-address:0,-job title:0,-company:0,-work address:0,-email:5,"
    "-work email:5,-mobile:1,-phone:1,-work phone:1,-fax:1,-work fax:1,-default login:0,-homepage:2,-facebook:0,"
    "-twitter:0,-blog:2,-skype:0,-whatsapp:0,-line:0,-icq:0,-aol/aim:0",
    "Secure Notes|OTHERS|icon_8.png|C518E723-F878-43D9-9B3B-493981BAD457|+secure note:0",
};

// The thirteen as stored, in float1 order; checks the attributes every
// built-in row and template field shares on the way.
QStringList storedBuiltIns(AppCore& app)
{
    QStringList out;
    // Collected over all the categories, so a uuid used twice, even in two different categories,
    // leaves the set smaller than the field count below.
    QSet<QString> fieldUuids;
    for (const auto& c : app.categories().doGetAllCategory_isDefault(1, 0)) {
        // The website templates are default categories too and come back from the same query.
        // Skipping them before out grows keeps them from taking a place in the numbering checked
        // below.
        if (app.defaultWebHelper().defualtcateUuid().contains(c->uuid()))
            continue;
        // The checks here are EXPECT because gtest's ASSERT returns without a value and so cannot
        // be used in a function that returns a list.
        EXPECT_EQ(c->status(), 0);
        EXPECT_FALSE(c->accessDate().isValid());
        // out holds the rows kept so far, so its size is this row's place: float1 must run 0, 1, 2
        // and on without a gap, and the query must return the rows in that order.
        EXPECT_EQ(c->float1(), out.size());
        QStringList fields;
        const auto templateFields = app.categories().doGetCatePropertyByCategory(c, false);
        // Holds the query's answer against the relation itself, so a field that hangs on the
        // category but is not returned by the query is noticed.
        EXPECT_EQ(templateFields.size(), c->categorypropertys().size()) << "no stray fields";
        for (const auto& field : templateFields) {
            // Field order starts at 1, unlike float1, which starts at 0.
            EXPECT_EQ(field->orderNum(), fields.size() + 1);
            EXPECT_EQ(field->isDefault(), 1);
            EXPECT_FALSE(field->accessDate().isValid());
            EXPECT_EQ(field->category(), c);
            EXPECT_FALSE(field->uuid().isEmpty());
            fieldUuids.insert(field->uuid());
            // A shown field website of type 2 becomes +website:2.
            fields << QStringLiteral("%1%2:%3")
                          .arg(field->isShowOut() ? "+" : "-", field->cateName())
                          .arg(field->fieldType());
        }
        // Same layout as the expected table, with string1 in the section column. With one string
        // per category, a failed comparison shows the whole row.
        out << QStringList{c->categoryName(), c->string1(), c->iconName(), c->uuid(), fields.join(',')}.join('|');
    }
    // From section 4 on, a row holds its field list, and the pieces between commas are counted: 5
    // for Website, 1 for Secure Notes. This relies on no field name containing a comma.
    int fieldCount = 0;
    for (const QString& row : out)
        fieldCount += int(row.section('|', 4).split(',').size());
    EXPECT_EQ(fieldUuids.size(), fieldCount) << "every template field has its own uuid";
    return out;
}

} // namespace

TEST(Seeding, AnEmptyStoreGetsTheSettingRowAndTheThirteenCategories)
{
    StoreFixture f;
    // Has to come before the seeding, which copies the version into the new row.
    platform::Bundle::setVersion("3.1.4");
    const auto setting = f->seeding().App_FirstEnter_init("correct horse", "");
    ASSERT_TRUE(setting);
    EXPECT_FALSE(f->session().appSetting()) << "the caller keeps the row";
    // From here on the rows are read back from the store file, so a value that was set but not
    // saved fails the checks.
    f.reopen();

    const auto settings = f.context().fetch<Setting>();
    ASSERT_EQ(settings.size(), 1u);
    const auto& s = settings[0];
    // The verifier is the password encrypted with itself. Encryption has no random part, so the
    // stored text can be compared exactly, and decrypting it with the right password gives that
    // password again.
    EXPECT_EQ(s->Tarnelword(), Sarvex::encrypt("correct horse", "correct horse"));
    EXPECT_EQ(Sarvex::decrypt(s->Tarnelword(), "correct horse"), QString("correct horse"));
    EXPECT_EQ(s->hint(), "");
    // The comparison with "" would pass for a null string as well, so null is ruled out on its
    // own.
    EXPECT_FALSE(s->string1().isNull());
    EXPECT_EQ(s->string1(), "");
    EXPECT_EQ(s->string2(), "0");
    EXPECT_EQ(s->autoLockTime(), 0);
    EXPECT_EQ(s->isNeedLimit(), 0);
    EXPECT_EQ(s->setAttempt(), 3);
    EXPECT_EQ(s->setLockMins(), 5);
    EXPECT_EQ(s->usedAttempt(), 0);
    EXPECT_EQ(s->version(), "3.1.4");
    EXPECT_FALSE(s->date1().isValid());
    EXPECT_EQ(s->float1() + s->float2() + s->float3() + s->float4(), 0);
    EXPECT_FALSE(s->lastSyncDate().isValid());
    EXPECT_EQ(s->syncReminder(), 0);

    EXPECT_EQ(storedBuiltIns(f.core()), kExpectedBuiltIns);
    EXPECT_EQ(f->categories().doAllCategoryCount_isDefault(1), 35) << "thirteen categories and twenty-two website templates";
    // Counts all category rows, whether default or not. 13 + 22 = 35 here too means that seeding
    // left no other category behind.
    EXPECT_EQ(f.context().fetch<Category_Plinvo>().size(), 35u);
}

TEST(Seeding, ALaterCallKeepsTheSettingRowButRewritesTheBuiltIns)
{
    StoreFixture f;
    f->seeding().App_FirstEnter_init("first", "a hint");
    // The lines below move a built-in category away from its defaults in its place, its name and
    // its fields, and hang an item on it. The next seeding must undo the changes without losing
    // the item.
    auto card = f->categories().doGetCategoryByUuid(BuiltInCategories::kCreditCardUuid);
    f.addItem("my card", card);
    card->setFloat1(40);
    card->setCategoryName("Cards");
    // Carries the same default mark as the template's own fields, so the mark alone does not tell
    // it from them.
    f.addTemplateField(card, "extra", 12)->setIsDefault(1);
    // The changes must be in the store before the second seeding; if they were not, the checks
    // below would prove nothing.
    ASSERT_TRUE(f.context().save());
    const QString verifier = f.context().fetch<Setting>()[0]->Tarnelword();

    // With a Setting row present the call returns nothing and leaves the new password and hint
    // unused. The call after it, with neither given, must not touch the row either.
    EXPECT_FALSE(f->seeding().App_FirstEnter_init("second", "other hint"));
    EXPECT_FALSE(f->seeding().App_FirstEnter_init(QString(), QString()));
    f.reopen();
    ASSERT_EQ(f.context().fetch<Setting>().size(), 1u);
    EXPECT_EQ(f.context().fetch<Setting>()[0]->Tarnelword(), verifier);
    EXPECT_EQ(f.context().fetch<Setting>()[0]->hint(), "a hint");
    // The same table as after a first seeding, so the name Cards, the place 40 and the field extra
    // are all gone.
    EXPECT_EQ(storedBuiltIns(f.core()), kExpectedBuiltIns);
    // Still 35, so the built-ins were rewritten and not added a second time.
    EXPECT_EQ(f.context().fetch<Category_Plinvo>().size(), 35u);
    // The category keeps its row, so its item stays with it.
    const auto item = f.byUuid<Logitem>("my card");
    ASSERT_TRUE(item->category());
    EXPECT_EQ(item->category()->uuid(), BuiltInCategories::kCreditCardUuid);
    EXPECT_EQ(item->category()->categoryName(), "Credit Card");
}

TEST(Seeding, WithoutAPasswordNoSettingRowIsMade)
{
    StoreFixture f;
    // A hint without a password makes no row. The categories do not depend on the password: they
    // are written and saved all the same, as the reopened store shows.
    EXPECT_FALSE(f->seeding().App_FirstEnter_init("", "hint"));
    f.reopen();
    EXPECT_TRUE(f.context().fetch<Setting>().empty());
    EXPECT_EQ(storedBuiltIns(f.core()), kExpectedBuiltIns);
}
