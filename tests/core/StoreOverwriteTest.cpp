// Saved texts and data that keep their length are written over the stored
// bytes: what comes back from the file is what each save held, whichever
// way a row was written, and a save that fails leaves none of it behind.
#include "StoreFaults.h"
#include "TempDocuments.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <gtest/gtest.h>

#include <functional>

using platform::ManagedObjectContext;

namespace {

// One set of handles to the rows a case works on. The field links to the item, the image links to
// nothing. The handles stay valid across saves, so a case can change the same rows again and
// compare them with the file.
struct Rows
{
    std::shared_ptr<Logitem> item;
    std::shared_ptr<Logproperty> field;
    std::shared_ptr<Logimage> image;
};

Rows addRows(ManagedObjectContext& c)
{
    Rows rows{c.insert<Logitem>(), c.insert<Logproperty>(), c.insert<Logimage>()};
    rows.item->setUuid("I");
    rows.item->setItemValue("abcd");
    // Four characters but five bytes in UTF-8, as ä takes two. With the plain "abcd" above, this
    // lets a case keep the character count while the byte count changes, or the reverse.
    rows.item->setItemNote("äbcd");
    rows.field->setPropertyValue("value");
    rows.field->setLogitem(rows.item);
    // The length is given because the bytes are data, not a terminated text; the cases replace
    // them with four or three others.
    rows.image->setImage(QByteArray("\x01\x02\x03\x04", 4));
    return rows;
}

// The rows as the file holds them, read by a context of its own.
struct Read
{
    QString value, note, property, parentUuid2;
    QByteArray image;
    qint64 favorite = 0;
    bool linked = false;

    // Compares the members in turn, so a member added to Read is compared without further work,
    // while readRows() and PrintTo() must be extended by hand. QString counts a null and an empty
    // text as equal.
    bool operator==(const Read&) const = default;
};

// The values must stand in the order Read declares its members. Rows held by a test and rows
// loaded from the file both pass through here, so the two sides of a comparison are built alike.
Read readRows(const Rows& r)
{
    return {r.item->itemValue(), r.item->itemNote(), r.field->propertyValue(), r.item->parentUuid2(),
            r.image->image(),    r.item->isFavorite(), r.field->logitem() != nullptr};
}

// Opening a second context makes the values come from the file and not from the memory of the
// context under test. front() relies on addRows() having made one row of each kind.
Read readStoreFile(const QString& path)
{
    ManagedObjectContext file(tarnelModel());
    EXPECT_TRUE(file.open(path));
    return readRows({file.fetch<Logitem>().front(), file.fetch<Logproperty>().front(), file.fetch<Logimage>().front()});
}

// GoogleTest finds this by its name and argument type and prints both sides of a failed comparison
// with it. The image is shown in hex, as its bytes need not be printable.
void PrintTo(const Read& r, std::ostream* os)
{
    *os << '[' << r.value.toStdString() << " | " << r.note.toStdString() << " | " << r.property.toStdString()
        << " | " << r.parentUuid2.toStdString() << " | " << r.image.toHex().toStdString() << " | " << r.favorite
        << " | " << r.linked << ']';
}

} // namespace

TEST(StoreOverwrite, EverySavedValueComesBackWhetherItKeptItsLengthOrNot)
{
    struct Case
    {
        const char* what;
        std::function<void(Rows&)> change;
    };
    const std::vector<Case> cases{
        {"an ASCII text of the same length", [](Rows& r) { r.item->setItemValue("wxyz"); }},
        {"as many characters, more bytes", [](Rows& r) { r.item->setItemValue("äxyz"); }},
        {"as many characters, fewer bytes", [](Rows& r) { r.item->setItemNote("abcd"); }},
        {"non-ASCII text of the same bytes", [](Rows& r) { r.item->setItemNote("öbcd"); }},
        {"a longer and a shorter text",
         [](Rows& r) {
             // The value grows from four bytes to five, and the field's text shrinks from five to
             // one, in rows of two tables.
             r.item->setItemValue("abcde");
             r.field->setPropertyValue("v");
         }},
        {"data of the same length", [](Rows& r) { r.image->setImage(QByteArray("\x09\x08\x07\x06", 4)); }},
        {"data of another length", [](Rows& r) { r.image->setImage(QByteArray("\x09\x08\x07", 3)); }},
        {"a text set and set back",
         [](Rows& r) {
             r.item->setItemValue("zzzz");
             r.item->setItemValue("abcd");
         }},
        {"a text made absent, emptied, and given where there was none",
         [](Rows& r) {
             r.item->setItemValue(QString());
             r.item->setItemNote("");
             r.item->setParentUuid2("new!");
         }},
        {"two texts of the same length in one row",
         [](Rows& r) {
             r.item->setItemValue("1234");
             r.item->setItemNote("5678");
         }},
        {"one text keeps its length, the next in the row does not",
         [](Rows& r) {
             // "kept" has the four bytes of "abcd", while "not kept" has eight where "äbcd" had
             // five.
             r.item->setItemValue("kept");
             r.item->setItemNote("not kept");
         }},
        {"a text of the same length beside a number",
         [](Rows& r) {
             r.item->setItemValue("numb");
             r.item->setIsFavorite(1);
         }},
        {"a text of the same length and a link cleared",
         [](Rows& r) {
             r.field->setPropertyValue("other");
             r.field->setLogitem(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDocuments docs;
        const QString path = docs.file("Tarnel.sqlite");
        ManagedObjectContext context(tarnelModel());
        ASSERT_TRUE(context.open(path));
        // The first save inserts the rows. The change then meets rows already in the file, so the
        // second save has to update them.
        Rows rows = addRows(context);
        ASSERT_TRUE(context.save());
        c.change(rows);
        ASSERT_TRUE(context.save());
        EXPECT_EQ(readStoreFile(path), readRows(rows));
        // A second save over the same rows, once they were written in place.
        rows.item->setItemValue(rows.item->itemValue().isEmpty() ? "qrst" : rows.item->itemValue().replace(0, 1, 'Q'));
        // The copy is needed because replace() works on the array itself. One byte goes for one
        // byte, so the length stays what the case left: 09 08 07 becomes 7f 08 07.
        rows.image->setImage(QByteArray(rows.image->image()).replace(0, 1, "\x7f"));
        ASSERT_TRUE(context.save());
        EXPECT_EQ(readStoreFile(path), readRows(rows));
    }
}

// The values written in place before a later write of the same save
// failed are undone with it, and the next save writes them all.
TEST(StoreOverwrite, ASaveThatFailsAfterWritingInPlaceLeavesTheFileAsItWas)
{
    TempDocuments docs;
    const QString path = docs.file("Tarnel.sqlite");
    ManagedObjectContext context(tarnelModel());
    ASSERT_TRUE(context.open(path));
    Rows rows = addRows(context);
    ASSERT_TRUE(context.save());
    const Read saved = readStoreFile(path);

    // Updates of the image's table alone are refused, so those of the item and the field would
    // succeed by themselves. All three new values below keep the length of the stored ones.
    StoreFaults::refuseWrites(path, "UPDATE", "Logimage");
    rows.item->setItemValue("wxyz");
    rows.field->setPropertyValue("VALUE");
    rows.image->setImage(QByteArray("\x09\x08\x07\x06", 4));
    QString error;
    EXPECT_FALSE(context.save(&error));
    EXPECT_TRUE(error.contains("disk full")) << error.toStdString();
    EXPECT_TRUE(context.hasChanges());
    // The item and the field must read as before too, though nothing refused their own updates.
    EXPECT_EQ(readStoreFile(path), saved);

    StoreFaults::allowWrites(path);
    // Nothing is set again before this save: it has to write the three values from what the failed
    // one left pending.
    ASSERT_TRUE(context.save());
    EXPECT_EQ(readStoreFile(path), readRows(rows));
}
