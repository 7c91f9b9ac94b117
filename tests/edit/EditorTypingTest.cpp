// The item editor on both devices: what is typed after a refused save, and
// the date panel on a field without a date.
#include "EditScreenFixture.h"
#include "StoreFaults.h"

#include "edit/DatePanel.h"
#include "edit/MediumDate.h"

#include <QApplication>

class EditorTyping : public EditScreenFixture
{
protected:
    void dismissAlert()
    {
        ASSERT_TRUE(shownAlert());
        shownAlert()->dismissWithClickedButtonIndex(0, false);
        settle();
    }
};

// Each refusal keeps the field bound: typing after it reaches the entry and
// the next Done stores everything typed.
TEST_P(EditorTyping, TypingAfterEachRefusedSaveIsStored)
{
    QStringList told;
    store->store().setFailureHandler([&](const QString& title, const QString&) { told << title; });
    open(store.item);
    tapBar(editor->rightBtn());
    platform::TextField* pin = valueField(2);
    pin->becomeFirstResponder();

    // No name.
    editor->headField()->setText("");
    QTest::keyClicks(pin, "5");
    tapBar(editor->rightBtn());
    EXPECT_EQ(shownAlert()->message(), "Item Name is required.");
    dismissAlert();
    QTest::keyClicks(pin, "6");
    editor->headField()->setText("Savings");

    // A group deleted meanwhile.
    editor->doSaveGroupDelegate(store.group, 2);
    store->groups().doDeleteGroup(store.group, 0);
    tapBar(editor->rightBtn());
    EXPECT_EQ(shownAlert()->message(), "This group does not exist.");
    dismissAlert();
    QTest::keyClicks(pin, "7");

    // The store refuses a new field.
    addField("Email", "email");
    platform::TextField* mail = editor->currentField();
    ASSERT_TRUE(mail);
    QTest::keyClicks(mail, "bob@");
    StoreFaults::refuseWrites(store.storePath(), "INSERT", "Logproperty");
    tapBar(editor->rightBtn());
    EXPECT_EQ(told, QStringList{"Not Saved"});
    EXPECT_TRUE(editor->m_isEdit());
    QTest::keyClicks(mail, "example.org");
    StoreFaults::allowWrites(store.storePath());

    tapBar(editor->rightBtn());
    EXPECT_FALSE(editor->m_isEdit());
    const QStringList stored = store.storedEntries();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.mid(0, 3), (QStringList{"F-login:0:anna", "P-1:1:picture", "F-pin:2:1234567"}));
    EXPECT_TRUE(stored[3].endsWith(":3:bob@example.org")) << stored[3].toStdString();
    EXPECT_FALSE(store.context().hasChanges());
}

// Leaving the field after a refusal writes it like any other edit.
TEST_P(EditorTyping, LeavingTheFieldAfterARefusalWritesIt)
{
    open(store.item);
    tapBar(editor->rightBtn());
    platform::TextField* login = valueField(0);
    login->becomeFirstResponder();
    editor->headField()->setText("");
    tapBar(editor->rightBtn());
    dismissAlert();
    login->setText("carl");
    login->resignFirstResponder();
    editor->headField()->setText("Savings");
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.storedEntries().first(), "F-login:0:carl");
}

// An empty date field gets today as the panel opens; Done without a turn
// stores it.
TEST_P(EditorTyping, AnEmptyDateGetsTodayAsThePanelOpens)
{
    platform::Clock::setNow(QDateTime(QDate(2025, 3, 9), QTime(10, 0)));
    auto when = store.field("expiry", "", 3, false);
    when->setFieldType(6);
    open(store.item);
    tapBar(editor->rightBtn());
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(cell);
    tap(cell->cellBtn());
    EXPECT_EQ(valueField(3)->text(), MediumDate::text(QDate(2025, 3, 9)));
    platform::Clock::advance(1);
    tap(editor->datePopView()->doneBtn());
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.storedEntries().last(), "F-expiry:3:" + MediumDate::text(QDate(2025, 3, 9)));
}

// Tab goes from the name through the values and dates in row order and
// round again, past pictures; Shift+Tab goes back.
TEST_P(EditorTyping, TabGoesFromFieldToFieldInRowOrder)
{
    store.field("expiry", "", 3, false)->setFieldType(6);
    store.field("extra", "", 4, false);
    open(store.item);
    tapBar(editor->rightBtn());
    editor->headField()->becomeFirstResponder();
    const auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        settle();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(press(Qt::NoModifier), valueField(0));
    EXPECT_EQ(press(Qt::NoModifier), valueField(2));
    auto* date = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(date);
    EXPECT_EQ(press(Qt::NoModifier), date->cellBtn()) << "the date's row";
    EXPECT_EQ(press(Qt::NoModifier), valueField(4));
    EXPECT_EQ(press(Qt::NoModifier), editor->headField());
    EXPECT_EQ(press(Qt::ShiftModifier), valueField(4));
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    tapBar(editor->rightBtn());
    EXPECT_EQ(store.storedEntries().last(), "F-extra:4:typed");
}

INSTANTIATE_TEST_SUITE_P(Devices, EditorTyping, ::testing::Bool(), deviceOf);
