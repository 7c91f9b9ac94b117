// The item editor on both devices: view, edit and add, rows, fields and
// pictures, the group and note answers, cancel and the bottom buttons.
#include "EditScreenFixture.h"
#include "StoreFaults.h"

#include "core/DeletionRule.h"
#include "edit/CustomDatePicker.h"
#include "edit/DatePanel.h"
#include "edit/NoteViewController.h"
#include "edit/NoteViewController_ipad.h"
#include "edit/MediumDate.h"
#include "edit/PasswordPanel.h"
#include "edit/PickerWheel.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ViewAnimation.h"

#include "WindowTaps.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>

// Runs the editor through whole user journeys and checks both ends: what the rows show and what
// the store and cloud then hold. A typical test opens an item, taps the right bar button to start
// editing, changes something, and taps it again to save. rows() writes an entry as "name: value"
// in view mode and "name=value" in edit mode, while storedEntries() gives "uuid:position:value".
// Edits stay with the editor until the save, so many tests compare the store before and after that
// second tap.
class ItemEditor : public EditScreenFixture
{
};

TEST_P(ItemEditor, ViewModeShowsFieldsWithAValueAndTheGroupAndNote)
{
    store.field("email", "", 3, false);
    // This value cannot be deciphered, so the row is left out of view mode just like the empty
    // email above it.
    store.field("broken", "x", 4, false)->setPropertyValue("not a cipher text");
    open(store.item);
    EXPECT_EQ(rows(), (QStringList{"login: anna", "picture", "pin: 1234", "groupCell", "noteCell"}));
    EXPECT_EQ(editor->groupLbel()->text(), "Default");
    EXPECT_EQ(editor->noteLbel()->text(), "the note");
    EXPECT_EQ(editor->headField()->text(), "Savings");
    EXPECT_EQ(editor->rightBtn()->title(), "Edit");
    EXPECT_TRUE(editor->actionBtn()->isEnabled());
    EXPECT_FALSE(table()->isEditing());
}

TEST_P(ItemEditor, EditsReordersAndDeletesThenSavesInListOrder)
{
    open(store.item);
    tapBar(editor->rightBtn());
    EXPECT_EQ(rows(), (QStringList{"login=anna", "picture", "pin=1234", "addCell"}));
    // The three entries take indexes 0 to 2, so the add row is at 3.
    auto* addText = cellAt(0, 3 + offset())->findChild<QLabel*>("addLbel");
    ASSERT_TRUE(addText) << "the add row says what it does";
    EXPECT_TRUE(addText->isVisible());
    EXPECT_EQ(editor->rightBtn()->title(), "Done");

    addField("Email", "email");
    ASSERT_TRUE(editor->currentField()) << "the new field takes the keyboard";
    QTest::keyClicks(editor->currentField(), "anna@example.org");
    // The picture at entry 1 goes first, which moves the pin up to index 1. The move below
    // therefore uses the same index to bring the pin to the top, and reversing the two calls would
    // act on other entries.
    editor->tableView_commitEditingStyle_forRowAtIndexPath(table(), platform::EditingStyle::Delete, {0, 1 + offset()});
    editor->tableView_moveRowAtIndexPath_toIndexPath(table(), {0, 1 + offset()}, {0, offset()});
    settle();
    // Done while the typed value is still in its field.
    tapBar(editor->rightBtn());

    const QStringList stored = store.storedEntries();
    ASSERT_EQ(stored.size(), 4);
    // Positions are renumbered over the entries that remain: pin 0, login 1, email 2. The deleted
    // picture stays in the store with a mark and its old position 1, which it now shares with the
    // login.
    EXPECT_EQ(stored.mid(0, 3), (QStringList{"F-pin:0:1234", "F-login:1:anna", "P-1:1:picture (deleted)"}));
    // A new field has no uuid known beforehand, so just the end of its entry is compared.
    EXPECT_TRUE(stored[3].endsWith(":2:anna@example.org")) << stored[3].toStdString();
    EXPECT_FALSE(editor->m_isEdit());
    EXPECT_EQ(rows(), (QStringList{"pin: 1234", "login: anna", "email: anna@example.org", "groupCell", "noteCell"}));
    // One save makes one push for everything, however many entries changed.
    EXPECT_EQ(cloud.pushes, QStringList{"all"});
}

// A save the store refuses: told once, nothing stored or pushed, and the
// edit stays on screen to be saved again.
TEST_P(ItemEditor, AFailedSaveIsToldOnceAndKeepsTheEdit)
{
    QStringList told;
    // Collecting the titles in a list lets the test count the messages as well as read them.
    store->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    open(store.item);
    tapBar(editor->rightBtn());
    valueField(0)->becomeFirstResponder();
    QTest::keyClicks(valueField(0), "!");
    addField("Email", "email");
    QTest::keyClicks(editor->currentField(), "bob@example.org");
    // The refusal covers inserts alone, so it hits the new email field while the changed login
    // would be an update. That the login is still "anna" in the store afterwards shows the save is
    // undone as a whole.
    StoreFaults::refuseWrites(store.storePath(), "INSERT", "Logproperty");
    tapBar(editor->rightBtn());

    EXPECT_EQ(told, QStringList{"Not Saved"});
    EXPECT_EQ(store.storedEntries(), (QStringList{"F-login:0:anna", "P-1:1:picture", "F-pin:2:1234"}));
    // The context holds no pending changes although the rows still show the edit, so the second
    // Done has to write the values again from what the editor kept.
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_TRUE(cloud.pushes.isEmpty());
    EXPECT_TRUE(editor->m_isEdit());
    EXPECT_EQ(rows(), (QStringList{"login=anna!", "picture", "pin=1234", "email=bob@example.org", "addCell"}));

    StoreFaults::allowWrites(store.storePath());
    tapBar(editor->rightBtn());
    EXPECT_FALSE(editor->m_isEdit());
    const QStringList stored = store.storedEntries();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.mid(0, 3), (QStringList{"F-login:0:anna!", "P-1:1:picture", "F-pin:2:1234"}));
    EXPECT_TRUE(stored[3].endsWith(":3:bob@example.org")) << stored[3].toStdString();
    // Still one message, from the first attempt: the save that succeeded reported nothing.
    EXPECT_EQ(told.size(), 1);
}

TEST_P(ItemEditor, CancelThrowsTheEditAwayAndShowsWhatIsStored)
{
    const QStringList before = store.storedEntries();
    open(store.item);
    tapBar(editor->rightBtn());
    valueField(0)->becomeFirstResponder();
    // Three kinds of change are pending when Cancel comes: a value still being typed, an added
    // field and a new item name.
    valueField(0)->setText("bob");
    addField("Text", "extra");
    editor->headField()->setText("Renamed");
    tapBar(editor->leftBtn());

    EXPECT_FALSE(editor->m_isEdit());
    EXPECT_EQ(editor->headField()->text(), "Savings");
    EXPECT_EQ(rows(), (QStringList{"login: anna", "picture", "pin: 1234", "groupCell", "noteCell"}));
    EXPECT_EQ(store.storedEntries(), before);
    EXPECT_FALSE(store.context().hasChanges());

    // Nothing swallows the next edit's typing.
    tapBar(editor->rightBtn());
    valueField(0)->becomeFirstResponder();
    valueField(0)->setText("carl");
    valueField(0)->resignFirstResponder();
    tapBar(editor->rightBtn());
    // If the cancelled edit had left the editor ignoring field input, "carl" would be lost and
    // "anna" would still be stored.
    EXPECT_EQ(store.storedEntries().first(), "F-login:0:carl");
}

TEST_P(ItemEditor, ANewItemStartsFromTheTemplateAndSavesAsANewItem)
{
    // Seeding creates the default categories, and the website one is then looked up by the first
    // default uuid. Without it there would be no template to start from.
    store->seeding().App_FirstEnter_init(EditStore::password, "hint");
    auto website = store->categories().doGetCategoryByUuid(store->defaultWebHelper().defualtcateUuid().first());
    open(nullptr, website);
    EXPECT_EQ(editor->headField()->text(), website->categoryName());
    EXPECT_EQ(editor->rightBtn()->title(), "Save");
    EXPECT_FALSE(editor->actionBtn()->isEnabled());
    ASSERT_TRUE(valueField(1));
    EXPECT_TRUE(valueField(1)->isFirstResponder()) << "the login field takes the first keyboard";
    // The keys are sent without asking for focus first, since the field already holds the keyboard
    // after opening.
    QTest::keyClicks(valueField(1), "anna");
    tapBar(editor->rightBtn());

    const auto items = store->items().doGetAllLogItemForCategory(website);
    ASSERT_EQ(items.size(), 1u);
    // The name was never touched, so the category's name offered at the start becomes the item's.
    // itemValue is stored enciphered, hence plain().
    EXPECT_EQ(EditStore::plain(items[0]->itemValue()), website->categoryName());
    EXPECT_TRUE(store.storedEntries(items[0]->uuid()).at(1).endsWith(":1:anna"));
    // Tablets turn the add pane into the edit pane: the same editor stays, back in view mode.
    // Phones return to the first screen of the stack.
    if (tablet()) {
        EXPECT_EQ(editPane, editor);
        EXPECT_EQ(addPane, nullptr);
        EXPECT_FALSE(editor->m_isEdit());
        EXPECT_GE(flashes, 1);
    } else {
        EXPECT_EQ(nav->topViewController(), nav->viewControllers().first()) << "the phone closes after adding";
    }
}

TEST_P(ItemEditor, AnItemNeedsAName)
{
    // No template was seeded for this category, so the name starts empty, unlike in the test
    // above.
    open(nullptr, store.category);
    EXPECT_EQ(editor->headField()->text(), "");
    tapBar(editor->rightBtn());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->title(), "Notice");
    EXPECT_EQ(shownAlert()->message(), "Item Name is required.");
    shownAlert()->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(editor->m_isEdit());
    // The one item counted is the fixture's own, so the refused save has created nothing.
    EXPECT_EQ(store.context().fetch<Logitem>().size(), 1u);

    editor->headField()->setText("  ");
    tapBar(editor->rightBtn());
    // The check is for an empty text and does not trim, so two spaces pass and the count goes from
    // 1 to 2.
    EXPECT_EQ(store.context().fetch<Logitem>().size(), 2u) << "a name of blanks is a name";
}

TEST_P(ItemEditor, TheGroupPickerAnswerIsStoredBySave)
{
    open(store.item);
    tapBar(editor->rightBtn());
    // Section 1 holds the group in row 0 and the note in row 1.
    tapRow(1, 0);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selStly, 1);
    EXPECT_EQ(picker->backStly, tablet() ? 1 : 0);
    // The second argument is the kind of answer: 2 takes the group over, while 0, used further
    // down, leaves the earlier choice alone even though it comes with a null group.
    picker->answer(store.group, 2);
    EXPECT_EQ(editor->groupLbel()->text(), "G-1");
    EXPECT_EQ(store.item->group(), nullptr) << "nothing is stored before save";
    tapRow(1, 0);
    ASSERT_TRUE(picker);
    picker->answer(nullptr, 0);
    EXPECT_EQ(editor->groupLbel()->text(), "G-1") << "kind 0 changes nothing";
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.item->group(), store.group);
    // Save has to set both the link to the group and the group's uuid on the item, so that the two
    // agree.
    EXPECT_EQ(store.item->parentUuid2(), "G-1");
}

TEST_P(ItemEditor, AGroupDeletedMeanwhileIsNotSaved)
{
    open(store.item);
    tapBar(editor->rightBtn());
    // The choice is handed to the editor directly, as the picker itself plays no part here.
    editor->doSaveGroupDelegate(store.group, 2);
    store->groups().doDeleteGroup(store.group, 0);
    // Taken after the group's deletion, so that a difference at the end could come only from the
    // two refused saves.
    const QStringList before = store.dump();
    // The name is asked for first.
    editor->headField()->setText("");
    tapBar(editor->rightBtn());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Item Name is required.");
    shownAlert()->dismissWithClickedButtonIndex(0, false);
    editor->headField()->setText("Savings");
    tapBar(editor->rightBtn());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "This group does not exist.");
    // The refusal also drops the dead choice and puts the label back to the group the item has in
    // the store.
    EXPECT_EQ(editor->groupLbel()->text(), "Default");
    EXPECT_TRUE(editor->m_isEdit());
    EXPECT_EQ(store.dump(), before);
}

// Edit and Done fade the content out, run their step, then fade it in;
// the faded content takes no taps.
TEST_P(ItemEditor, EditAndDoneRunBetweenAFadeOutAndAFadeIn)
{
    open(store.item);
    // Tablets fade just the table, while phones fade the editor's whole view.
    QWidget* content = tablet() ? static_cast<QWidget*>(table()) : editor->view();
    // The first round taps Edit and the second taps Done, so "editing" is the mode before the tap
    // and its opposite is expected once the step has run.
    for (const bool editing : {false, true}) {
        if (editing) {
            valueField(0)->becomeFirstResponder();
            QTest::keyClicks(valueField(0), "x");
        }
        // A plain tap leaves the fade unfinished, which lets the test stop the clock within it.
        tap(editor->rightBtn());
        platform::Clock::advance(0.2);
        EXPECT_DOUBLE_EQ(platform::ViewAnimation::alpha(content), 0.1);
        EXPECT_EQ(editor->m_isEdit(), editing) << "the step waits for the fade";
        EXPECT_EQ(store.storedEntries().first(), "F-login:0:anna");
        EXPECT_FALSE(WindowTaps::reachable(table()->cellForRowAtIndexPath({0, offset()})));
        // This brings the time since the tap to 0.35 seconds, past the fade out. The 0.3 seconds
        // added next make 0.65, when the content must be fully back.
        platform::Clock::advance(0.15);
        EXPECT_EQ(editor->m_isEdit(), !editing);
        platform::Clock::advance(0.3);
        EXPECT_DOUBLE_EQ(platform::ViewAnimation::alpha(content), 1.0);
        EXPECT_TRUE(WindowTaps::reachable(table()->cellForRowAtIndexPath({0, offset()})));
    }
    EXPECT_EQ(store.storedEntries().first(), "F-login:0:annax");
}

TEST_P(ItemEditor, AnItemDeletedMeanwhileClosesWithoutComingBack)
{
    open(store.item);
    tapBar(editor->rightBtn());
    valueField(0)->setText("bob");
    store->items().doDeleteLogitem(store.item);
    // The editor may be destroyed while closing. A QPointer turns null then, so the check below
    // can accept either a destroyed pane or one taken out of its parent.
    QPointer<EditLogItemControllerBase> pane = editor;
    tapBar(editor->rightBtn());
    // Status 1 marks the item as deleted, and a save that wrote "bob" to it must not bring it
    // back.
    EXPECT_EQ(store.item->status(), 1);
    if (tablet())
        EXPECT_TRUE(!pane || !pane->view()->parentWidget()) << "the pane is taken out";
    else
        EXPECT_EQ(nav->topViewController(), nav->viewControllers().first());
}

// A category deleted while Save fades (a sync pass) throws the new item
// away and closes the screen; tablets first say why.
TEST_P(ItemEditor, ACategoryDeletedAsTheSaveFadesClosesTheScreen)
{
    auto other = store.addCategory("C-2", "Servers", 2);
    store.context().save();
    open(nullptr, other);
    QPointer<EditLogItemControllerBase> pane = editor;
    editor->headField()->setText("web");
    tap(editor->rightBtn());
    // Half a fade after the tap the save has not run yet, so the category vanishes between the tap
    // and the step. The two fades added afterwards carry the clock past the step and the fade in.
    platform::Clock::advance(EditLogItemControllerBase::fadeSeconds / 2);
    ASSERT_TRUE(store->categories().doDeleteCategroy(other));
    platform::Clock::advance(2 * EditLogItemControllerBase::fadeSeconds);
    EXPECT_EQ(store.context().fetch<Logitem>().size(), 1u) << "nothing saved";
    if (tablet()) {
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->title(), "Notice");
        EXPECT_EQ(shownAlert()->message(), "This category does not exist.");
        EXPECT_EQ(shownAlert()->buttonTitleAtIndex(0), "OK");
        // The alert has to be registered with the shared alerts, or locking would leave it
        // standing over the lock screen.
        EXPECT_EQ(parts.alerts.close_PopView(), shownAlert()) << "locking dismisses it";
        EXPECT_TRUE(!pane || !pane->view()->parentWidget()) << "the pane is taken out";
        EXPECT_EQ(addPane, nullptr);
    } else {
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(nav->topViewController(), nav->viewControllers().first());
    }
}

// The note row opens the note editor with the keyboard in the note; Cancel
// leaves the note as it was, Done hands the text back, and save stores it.
TEST_P(ItemEditor, TheNoteEditorHandsItsTextBackOnDoneOnly)
{
    open(store.item);
    tapBar(editor->rightBtn());
    // Cancel comes first because both rounds expect to find "the note" on opening. Done empties
    // it, so the reverse order would break the second round.
    for (const bool done : {false, true}) {
        tapRow(1, 1);
        platform::Clock::advance(1);
        auto* noteView = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(noteView) << "the note takes the keyboard";
        EXPECT_EQ(noteView->toPlainText(), "the note");
        QTest::keyClick(noteView, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(noteView, Qt::Key_Delete);
        QWidget* button = nullptr;
        if (tablet()) {
            // Tablets show the note editor in a popover with its own buttons. Phones push it on
            // the navigation stack, where the bar's left and right buttons serve as Cancel and
            // Done.
            auto* screen = qobject_cast<NoteViewController_ipad*>(popover->contentViewController());
            ASSERT_TRUE(screen);
            button = done ? screen->doneBtn() : screen->cancelBtn();
        } else {
            ASSERT_TRUE(qobject_cast<NoteViewController*>(nav->topViewController()));
            button = done ? nav->navigationBar()->rightButton() : nav->navigationBar()->leftButton();
        }
        tap(button);
        platform::Clock::advance(1);
        EXPECT_EQ(editor->noteLbel()->text(), done ? "" : "the note");
        EXPECT_TRUE(WindowTaps::reachable(editor->rightBtn())) << "the editor is back on top";
    }
    EXPECT_EQ(EditStore::plain(store.item->itemNote()), "the note") << "nothing is stored before save";
    tapBar(editor->rightBtn());
    EXPECT_EQ(EditStore::plain(store.item->itemNote()), "");
    // In view mode an empty note has no row, which leaves the group as the last one.
    EXPECT_EQ(rows().last(), "groupCell") << "no note row for an empty note";
}

TEST_P(ItemEditor, TheStarInViewModeIsStoredAndPushed)
{
    // The clock is moved nine seconds past the fixture's start so that an access date written by
    // the star can be told from an older one.
    platform::Clock::setNow(StoreFixture::t0().addSecs(9));
    open(store.item);
    tap(editor->favouriteBtn());
    EXPECT_EQ(store.item->isFavorite(), 1);
    EXPECT_EQ(store.item->accessDate(), platform::Clock::now());
    // The star pushes this one item by its uuid, whereas a full save pushes "all".
    EXPECT_EQ(cloud.pushes, QStringList{"I-1"});
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_P(ItemEditor, DeleteAsksThenDeletesByTheDeletionRule)
{
    open(store.item);
    tap(editor->deleteBtn());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Are you sure to delete this item?");
    // Button 1 confirms the deletion, and nothing is deleted before it is tapped.
    WindowTaps::tap(shownAlert()->buttonAt(1));
    settle();
    EXPECT_EQ(store.item->status(), 1) << "seen by the cloud: a tombstone";
    // The item's row stays with status 1, but its fields are removed outright.
    EXPECT_EQ(store.byUuid<Logproperty>("F-pin"), nullptr);
    EXPECT_EQ(cloud.pushes, QStringList{"all"});
}

TEST_P(ItemEditor, TheGeneratorWritesEachNewPasswordToItsFieldUntilTheFieldGoes)
{
    auto secret = store.field("password", "old", 3, false);
    secret->setFieldType(4);
    open(store.item);
    tapBar(editor->rightBtn());
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(cell && cell->tipBtn()->isVisible());
    tap(cell->tipBtn());
    platform::Clock::advance(0.5);
    PasswordPanel* panel = editor->passwordView();
    EXPECT_EQ(editor->m_isExpandPassCell(), 1);
    EXPECT_EQ(panel->passShowLbel()->text(), "old");
    EXPECT_EQ(panel->allLengthSlider()->value(), 500);
    EXPECT_EQ(valueField(3)->text(), "old") << "opening makes nothing";

    // Flipping a switch generates a password at once and writes it to the field. With the slider
    // left at 500 it has 14 characters, and with numbers off it has no digits.
    tap(panel->numberSwitch());
    const QString first = valueField(3)->text();
    EXPECT_EQ(first.size(), 14);
    EXPECT_FALSE(first.contains(QRegularExpression("[0-9]")));
    tap(panel->numberSwitch());
    EXPECT_NE(valueField(3)->text(), first);
    EXPECT_EQ(panel->passShowLbel()->text(), valueField(3)->text());

    // The field is deleted while its panel is open. The panel must close with it, or it would go
    // on writing to a field that is gone.
    editor->tableView_commitEditingStyle_forRowAtIndexPath(table(), platform::EditingStyle::Delete, {0, 3 + offset()});
    EXPECT_EQ(editor->m_isExpandPassCell(), 0) << "the panel goes with its field";
    tapBar(editor->rightBtn());
    // Four entries less the deleted one: this field leaves no entry marked as deleted behind.
    EXPECT_EQ(store.storedEntries().size(), 3);
}

TEST_P(ItemEditor, TheDatePanelStartsAtTheFieldsDateAndWritesOnATurn)
{
    auto when = store.field("expiry", MediumDate::text(QDate(2015, 1, 5)), 3, false);
    when->setFieldType(6);
    open(store.item);
    tapBar(editor->rightBtn());
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(cell && cell->cellBtn()->isVisible());
    tap(cell->cellBtn());
    EXPECT_EQ(editor->m_isExpandPassCell(), 2);
    CustomDatePicker* picker = editor->datePopView()->cusDatePicker();
    EXPECT_EQ(picker->date(), QDate(2015, 1, 5));
    EXPECT_EQ(valueField(3)->text(), MediumDate::text(QDate(2015, 1, 5))) << "opening writes nothing";

    // Wheel 1 is the day, so one turn takes 5 January to 6 January and writes it to the field
    // without waiting for Done.
    picker->wheel(1)->turn(1);
    EXPECT_EQ(valueField(3)->text(), MediumDate::text(QDate(2015, 1, 6)));
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.storedEntries().last(), "F-expiry:3:" + MediumDate::text(QDate(2015, 1, 6)));
}

TEST_P(ItemEditor, ANewDateFieldShowsTodayAndOpensThePanel)
{
    platform::Clock::setNow(QDateTime(QDate(2024, 12, 13), QTime(10, 0)));
    open(store.item);
    tapBar(editor->rightBtn());
    // The new field becomes entry 3, after the three existing ones. Its panel opens without a tap
    // on the row, and today's date, fixed above, is written straight away.
    addField("Date", "valid until");
    EXPECT_EQ(editor->m_isExpandPassCell(), 2);
    EXPECT_EQ(valueField(3)->text(), MediumDate::text(QDate(2024, 12, 13)));
}

TEST_P(ItemEditor, TypingIsBoundToItsFieldNotToARow)
{
    open(store.item);
    tapBar(editor->rightBtn());
    platform::TextField* pin = valueField(2);
    pin->becomeFirstResponder();
    QTest::keyClicks(pin, "9");
    // The row above goes while the pin is being typed.
    editor->tableView_commitEditingStyle_forRowAtIndexPath(table(), platform::EditingStyle::Delete, {0, offset()});
    tapBar(editor->rightBtn());
    // The pin moved from entry 2 to entry 1 while it was being typed. The 9 still reaches the pin
    // and not whatever now stands at index 2, and the deleted login keeps its position 0 with a
    // mark.
    EXPECT_EQ(store.storedEntries(), (QStringList{"F-login:0:anna (deleted)", "P-1:0:picture", "F-pin:1:12349"}));
}

TEST_P(ItemEditor, ValuesKeepTheirKeyboardAndCapitalisation)
{
    store.field("first name", "", 3, false);
    store.field("security answer", "", 4, false);
    auto number = store.field("card", "", 5, false);
    number->setFieldType(3);
    open(store.item);
    tapBar(editor->rightBtn());
    // Entries 3 and 4 start empty and capitalise each word as it is typed. The login already holds
    // "anna", so "x y" is added to it unchanged.
    for (const auto& [row, text] : {std::pair{3, "anna maria"}, {4, "blue. green"}, {0, "x y"}}) {
        valueField(row)->becomeFirstResponder();
        QTest::keyClicks(valueField(row), text);
    }
    EXPECT_EQ(valueField(3)->text(), "Anna Maria");
    EXPECT_EQ(valueField(4)->text(), "Blue. Green");
    EXPECT_EQ(valueField(0)->text(), "annax y");
    // Type 3 asks for a keyboard that prefers numbers, a hint that does not forbid other
    // characters.
    EXPECT_TRUE(valueField(5)->inputMethodHints() & Qt::ImhPreferNumbers);
}

// Bool() runs each test twice, once for each device, and deviceOf supplies the name that tells the
// two runs apart.
INSTANTIATE_TEST_SUITE_P(Devices, ItemEditor, ::testing::Bool(), deviceOf);
