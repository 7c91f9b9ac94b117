// What lies beneath a lock view: with an item editor in edit mode below,
// nothing of it shows, is enabled or takes the keyboard focus while the
// master-password screen, the passcode keypad or a lock-out is up; Tab,
// Shift+Tab and copying reach nothing of the item; after the unlock the
// editor and its unsaved edit are back, with the focus, the caret and the
// selection where they were.
#include "KeypadTyping.h"
#include "LaunchedDevice.h"

#include "browse/CateShowItemController.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "edit/EditLogItemControllerBase.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Pasteboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

constexpr const char* kItemName = "Savings";
constexpr const char* kSecret = "s3cret-Pa55";
constexpr const char* kPasscode = "2580";

} // namespace

class LockCover : public LaunchedDevice
{
protected:
    // A store with the passcode on, the idle lock at one minute and the
    // attempt limit at three; an item open in its editor in edit mode, its
    // name changed and not saved, the caret moved back into the name and
    // "ngs" selected.
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithSettings([](AppDelegate& app) {
            Setting& setting = *app.appSetting();
            setting.setFloat3Flag(true);
            setting.setString1(Sarvex::encrypt(kPasscode, password));
            setting.setAutoLockTime(1);
            setting.setIsNeedLimit(1);
            setting.setSetAttempt(3);
            setting.setSetLockMins(5);
            auto* context = app.managedObjectContext();
            auto website = app.core().categories().doGetCategoryByUuid("5450336B-D505-40E9-B7CE-23AF1154B4D3");
            auto item = context->insert<Logitem>();
            item->setUuid("I-1");
            item->setItemValue(Sarvex::encrypt(kItemName, password));
            item->setCategory(website);
            item->setParentUuid(website->uuid());
            auto field = context->insert<Logproperty>();
            field->setUuid("P-1");
            field->setPropertyName("Password");
            field->setPropertyValue(Sarvex::encrypt(kSecret, password));
            field->setLogitem(item);
            field->setParentUuid(item->uuid());
        });
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        enterPassword(password);
        ASSERT_EQ(shown(), "none");

        item = delegate->core().items().doGetLogItemByUuid("I-1");
        ASSERT_TRUE(item);
        platform::ViewController* from = isTablet() ? nullptr : iphone->rootController()->cateshowContor();
        delegate->openItem(from, item, "Website");
        settle();
        editor = isTablet() ? qobject_cast<EditLogItemControllerBase*>(ipad->mainView()->m_editLogItemContor())
                            : qobject_cast<EditLogItemControllerBase*>(
                                  iphone->rootController()->cateshowContor()->navigationController()->topViewController());
        ASSERT_TRUE(editor);
        tap(editor->rightBtn());
        advance(1);
        ASSERT_TRUE(editor->m_isEdit());
        type(editor->headField(), " Plus");
        ASSERT_EQ(editor->headField()->text(), QString(kItemName) + " Plus");
        for (int left = 0; left < 5; ++left)
            press(Qt::Key_Left);
        for (int left = 0; left < 3; ++left)
            press(Qt::Key_Left, Qt::ShiftModifier);
        ASSERT_EQ(editor->headField()->selectedText(), "ngs");
        ASSERT_EQ(editor->headField()->cursorPosition(), 4);
        platform::Pasteboard::clear();
    }

    // Keys as the window's input: they go to the focused widget.
    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window()->windowHandle(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    // Nothing outside the lock view shows; Tab and Shift+Tab keep the focus
    // inside it; select-all and copy after each reach nothing of the item.
    void expectCoveredBy(platform::ViewController* lock)
    {
        QWidget* lockView = lock->view();
        ASSERT_TRUE(lockView->isVisible());
        for (QWidget* widget : window()->findChildren<QWidget*>()) {
            const bool lockPart = widget == lockView || lockView->isAncestorOf(widget) || widget->isAncestorOf(lockView);
            if (!lockPart) {
                EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className() << " "
                                                  << widget->objectName().toStdString() << " shows beneath the lock";
            }
        }
        EXPECT_FALSE(editor->headField()->isVisible());
        EXPECT_FALSE(editor->view()->isVisible());

        for (const auto modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
            for (int step = 0; step < 12; ++step) {
                press(Qt::Key_Tab, modifiers);
                QWidget* focus = window()->focusWidget();
                EXPECT_TRUE(!focus || focus == lockView || lockView->isAncestorOf(focus))
                    << "Tab " << step + 1 << " reached " << focus->metaObject()->className();
                press(Qt::Key_A, Qt::ControlModifier);
                press(Qt::Key_C, Qt::ControlModifier);
                const QString copied = platform::Pasteboard::string();
                EXPECT_FALSE(copied.contains(kItemName)) << copied.toStdString();
                EXPECT_FALSE(copied.contains(kSecret)) << copied.toStdString();
            }
        }
    }

    // The editor as it was before the lock: in edit mode, the edit kept and
    // not saved, the focus, caret and selection in the name; what is typed
    // next replaces the selection.
    void expectEditorBack()
    {
        EXPECT_TRUE(editor->view()->isVisible());
        EXPECT_TRUE(editor->headField()->isVisible());
        EXPECT_TRUE(editor->m_isEdit());
        EXPECT_EQ(editor->headField()->text(), QString(kItemName) + " Plus");
        EXPECT_EQ(*Sarvex::decrypt(item->itemValue(), password), kItemName);
        EXPECT_EQ(window()->focusWidget(), editor->headField()) << "the focus is back in the edited field";
        EXPECT_EQ(editor->headField()->selectedText(), "ngs");
        EXPECT_EQ(editor->headField()->cursorPosition(), 4);
        press(Qt::Key_Q);
        EXPECT_EQ(editor->headField()->text(), "Saviq Plus");
    }

    void idleLock()
    {
        advance(60);
        ASSERT_EQ(shown(), "master");
    }

    std::shared_ptr<Logitem> item;
    QPointer<EditLogItemControllerBase> editor;
};

TEST_P(LockCover, TheMasterPasswordScreenCoversTheEditor)
{
    idleLock();
    expectCoveredBy(masterScreen());
    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    expectEditorBack();
}

TEST_P(LockCover, TheKeypadCoversTheEditor)
{
    application->enterBackground();
    application->enterForeground();
    settle();
    ASSERT_EQ(shown(), "passcode");
    EXPECT_EQ(window()->focusWidget(), keypad()->view()) << "the keypad has the keyboard";
    expectCoveredBy(keypad());
    // After Tab, Shift+Tab and the copy keys the keyboard still types the
    // passcode.
    typeKeys(window(), kPasscode);
    settle();
    ASSERT_EQ(shown(), "none");
    expectEditorBack();
    // The phone's editor stays full height: no bottom bar over it.
    if (!isTablet()) {
        EXPECT_EQ(iphone->rootController()->controllView->height(), window()->height());
    }
}

TEST_P(LockCover, ALockOutCoversTheEditorAndTheKeypadHandsOverWithoutUncovering)
{
    application->enterBackground();
    application->enterForeground();
    settle();
    for (int wrong = 0; wrong < 3; ++wrong) {
        for (const QChar digit : QStringLiteral("1111"))
            tap(keypad()->keyForTag(digit.digitValue()));
        settle();
    }
    ASSERT_EQ(shown(), "master");
    expectCoveredBy(masterScreen());
    for (int wrong = 0; wrong < 3; ++wrong) {
        enterPassword("wrong");
        closeAlerts();
    }
    ASSERT_TRUE(showsLockOutPanel());
    expectCoveredBy(masterScreen());

    advance(300);
    ASSERT_TRUE(showsEntryPanel());
    expectCoveredBy(masterScreen());
    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    expectEditorBack();
}

// Every text the window's widgets hold.
static QStringList windowTexts(QWidget* window)
{
    QStringList texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->text() << field->placeholderText();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* edit = qobject_cast<QTextEdit*>(widget))
            texts << edit->toPlainText();
    }
    return texts;
}

// After the erase that the last wrong password sets off and a new set-up,
// no screen of the window holds anything of the erased items.
TEST_P(LockCover, AfterAnEraseNoScreenShowsTheErasedItem)
{
    delegate->core().store().saveChange([this] {
        delegate->appSetting()->setFloat4(1);
        delegate->appSetting()->setString2("9");
    });
    idleLock();
    enterPassword("wrong");
    ASSERT_EQ(shown(), "wizard");

    delegate->core().session().setAppSetting(delegate->core().seeding().App_FirstEnter_init("fresh start", ""));
    delegate->core().session().setTarnel("fresh start");
    delegate->simpPassToPlinvo();
    settle();
    enterPassword("fresh start");
    ASSERT_EQ(shown(), "none");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(editor) << "the editor of the erased item is gone";
    const QStringList texts = windowTexts(window());
    EXPECT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(kItemName)) << text.toStdString();
        EXPECT_FALSE(text.contains(kSecret)) << text.toStdString();
    }
}

// A field of the editor's table keeps its caret across a lock too.
TEST_P(LockCover, AValueFieldGetsItsCaretBack)
{
    platform::TextField* value = nullptr;
    for (platform::TextField* field : editor->view()->findChildren<platform::TextField*>()) {
        if (field->text() == kSecret)
            value = field;
    }
    ASSERT_TRUE(value);
    tap(value);
    press(Qt::Key_End);
    for (int left = 0; left < 4; ++left)
        press(Qt::Key_Left);
    press(Qt::Key_X);
    ASSERT_EQ(value->text(), "s3cret-xPa55");

    idleLock();
    enterPassword(password);
    ASSERT_EQ(shown(), "none");
    EXPECT_EQ(window()->focusWidget(), value);
    EXPECT_EQ(value->cursorPosition(), 8);
    press(Qt::Key_Y);
    EXPECT_EQ(value->text(), "s3cret-xyPa55");
}

INSTANTIATE_TEST_SUITE_P(Devices, LockCover,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
