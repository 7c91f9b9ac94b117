// Where a typed letter goes once a panel or an overlay of the item editor
// has closed, on both devices: nowhere, or into the field that was being
// typed in before it opened, never into a field nobody chose.
#include "EditScreenFixture.h"

#include "edit/CustomDatePicker.h"
#include "edit/DatePanel.h"
#include "edit/ItemImageCell.h"
#include "edit/NoteViewController.h"
#include "edit/NoteViewController_ipad.h"
#include "edit/PasswordPanel.h"
#include "edit/PhotoViewer.h"
#include "edit/PickerWheel.h"
#include "edit/ValueMenu.h"
#include "platform/ui/NavigationBar.h"

#include "WindowTaps.h"

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QWindow>

#include <functional>

class FocusAfterOverlays : public EditScreenFixture
{
protected:
    FocusAfterOverlays()
    {
        store.field("password", "old secret", 3, false)->setFieldType(4);
        store.field("expiry", "", 4, false)->setFieldType(6);
    }

    QWindow* handle() { return window->windowHandle(); }

    // Keys as the window's input: its focus decides where they land.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(handle(), c.toLatin1());
        settle();
    }
    void press(Qt::Key key)
    {
        QTest::keyClick(handle(), key);
        settle();
    }

    // A press, a move through the middle and a release, through the window.
    void drag(QWidget* widget, QPoint from, QPoint to)
    {
        const QPoint start = widget->mapTo(window.get(), from);
        const QPoint end = widget->mapTo(window.get(), to);
        ASSERT_TRUE(WindowTaps::reachable(widget, from));
        QTest::mousePress(handle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(handle(), (start + end) / 2);
        QTest::mouseMove(handle(), end);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, end);
        settle();
    }

    // Everything the editor shows of the item.
    QStringList shown()
    {
        return QStringList{editor->headField()->text(), editor->groupLbel()->text(), editor->noteLbel()->text()} + rows();
    }

    // The login starts being typed in through the window.
    void typeIntoLogin()
    {
        platform::TextField* login = valueField(0);
        ASSERT_TRUE(login);
        const QString before = login->text();
        tap(login);
        type("x");
        ASSERT_EQ(login->text(), before + "x");
    }

    // A letter typed now lands in no field, or only at the end of the
    // field that `before` showed being typed in ("login=annax").
    void expectLetterLandsNowhereNew(const QString& typedIn = {})
    {
        const QStringList before = shown();
        type("z");
        const QStringList after = shown();
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            if (after[i] == before[i] || (!typedIn.isEmpty() && before[i] == typedIn && after[i] == typedIn + "z"))
                continue;
            ADD_FAILURE() << "the letter went to \"" << before[i].toStdString() << "\": now \""
                          << after[i].toStdString() << "\"";
        }
        const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_FALSE(field && field->hasSelectedText()) << "a field took the keyboard with its text selected";
    }

    // What Done stores is what the rows showed.
    void expectDoneStoresTheRows()
    {
        const QStringList showing = rows();
        tapBar(editor->rightBtn());
        EXPECT_EQ(EditStore::plain(store.item->itemValue()), "Savings");
        QStringList stored;
        for (const QString& entry : store.storedEntries())
            stored << entry.section(':', 2, -1);
        QStringList values;
        for (const QString& row : showing) {
            if (row == "picture" || row.contains('='))
                values << (row == "picture" ? row : row.section('=', 1, -1));
        }
        EXPECT_EQ(stored, values);
    }

    ItemEditCell* editRow(int entry) { return qobject_cast<ItemEditCell*>(cellAt(0, entry + offset())); }
};

struct OverlayCase
{
    const char* name;
    // The screen is in edit mode with the login being typed in as the
    // overlay opens; else it stays in view mode.
    bool typing;
    std::function<void()> openUseAndClose;
};

// The generator's slider and the date wheels take the keyboard focus when
// used; after Done a letter goes nowhere, and Done stores only what the
// panel wrote.
TEST_P(FocusAfterOverlays, ALetterAfterAPanelClosesGoesNowhere)
{
    const auto usePanel = [this](bool date, const std::function<void(QWidget* panel)>& use) {
        ItemEditCell* row = editRow(date ? 4 : 3);
        ASSERT_TRUE(row);
        tap(date ? row->cellBtn() : row->tipBtn());
        platform::Clock::advance(0.5);
        QWidget* panel = date ? static_cast<QWidget*>(editor->datePopView()) : editor->passwordView();
        const QString written = row->valueField()->text();
        use(panel);
        EXPECT_NE(row->valueField()->text(), written) << "the panel wrote a new value";
        tap(date ? static_cast<QWidget*>(editor->datePopView()->doneBtn()) : editor->passwordView()->doneBtn());
        platform::Clock::advance(0.5);
        EXPECT_FALSE(panel->isVisible());
    };
    const auto slider = [](QWidget* panel) { return static_cast<PasswordPanel*>(panel)->allLengthSlider(); };
    const auto wheel = [](QWidget* panel, int component) {
        return static_cast<DatePanel*>(panel)->cusDatePicker()->wheel(component);
    };
    const std::vector<OverlayCase> cases{
        {"slider dragged", true,
         [&] {
             usePanel(false, [&](QWidget* panel) {
                 QSlider* s = slider(panel);
                 drag(s, s->rect().center(), s->rect().center() + QPoint(60, 0));
             });
         }},
        {"slider's track clicked", true,
         [&] {
             usePanel(false, [&](QWidget* panel) {
                 QSlider* s = slider(panel);
                 WindowTaps::tapAt(s, QPoint(s->width() * 9 / 10, s->height() / 2));
             });
         }},
        {"day wheel clicked", true,
         [&] {
             usePanel(true, [&](QWidget* panel) {
                 PickerWheel* w = wheel(panel, 1);
                 WindowTaps::tapAt(w, QPoint(w->width() / 2, w->height() / 2 + PickerWheel::kRowHeight));
             });
         }},
        {"month wheel dragged", true,
         [&] {
             usePanel(true, [&](QWidget* panel) {
                 PickerWheel* w = wheel(panel, 0);
                 drag(w, w->rect().center(), w->rect().center() - QPoint(0, 2 * PickerWheel::kRowHeight));
             });
         }},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(store.item);
        tapBar(editor->rightBtn());
        typeIntoLogin();
        c.openUseAndClose();
        expectLetterLandsNowhereNew();
        expectDoneStoresTheRows();
    }
}

// The photo viewer, the note editor, the group picker and the copy bubble:
// after each closes a letter lands only where the keyboard was before.
TEST_P(FocusAfterOverlays, ALetterAfterAnOverlayClosesLandsOnlyWhereTheKeyboardWas)
{
    edit.root.allUI_View = [this] { return static_cast<QWidget*>(window.get()); };
    const std::vector<OverlayCase> cases{
        {"photo viewer", true,
         [this] {
             PhotoViewer* viewer = openPicture();
             ASSERT_TRUE(viewer);
             WindowTaps::tapAt(viewer, QPoint(5, 5));
             platform::Clock::advance(QApplication::doubleClickInterval() / 1000.0 + 1);
             EXPECT_FALSE(viewer->isOpen());
         }},
        {"note editor", true,
         [this] {
             tapRow(1, 1);
             platform::Clock::advance(1);
             type("!");
             QWidget* done = nullptr;
             if (tablet()) {
                 auto* screen = qobject_cast<NoteViewController_ipad*>(popover->contentViewController());
                 ASSERT_TRUE(screen);
                 done = screen->doneBtn();
             } else {
                 ASSERT_TRUE(qobject_cast<NoteViewController*>(nav->topViewController()));
                 done = nav->navigationBar()->rightButton();
             }
             tap(done);
             platform::Clock::advance(1);
             EXPECT_TRUE(editor->noteLbel()->text().endsWith("!"));
         }},
        {"group picker", true,
         [this] {
             tapRow(1, 0);
             platform::Clock::advance(1);
             ASSERT_TRUE(picker);
             // The manager's name field, typed in before the choice.
             tap(picker->nameField());
             type("new");
             picker->answer(store.group, 2);
             platform::Clock::advance(1);
             EXPECT_EQ(editor->groupLbel()->text(), "G-1");
         }},
        {"copy bubble closed by Escape", false,
         [this] {
             tapRow(0, offset());
             ValueMenu* menu = ValueMenu::shownIn(editor->view());
             ASSERT_TRUE(menu);
             ASSERT_TRUE(WindowTaps::reachable(menu->button(0)));
             press(Qt::Key_Escape);
             EXPECT_FALSE(ValueMenu::shownIn(editor->view())) << "Escape closes the bubble";
         }},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(store.item);
        QString typedIn;
        if (c.typing) {
            tapBar(editor->rightBtn());
            typeIntoLogin();
            typedIn = "login=" + valueField(0)->text();
        }
        c.openUseAndClose();
        expectLetterLandsNowhereNew(typedIn);
        if (c.typing)
            expectDoneStoresTheRows();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FocusAfterOverlays, ::testing::Bool(), deviceOf);
