/*
 * Drives the item editor as a person would, on a phone or a tablet by the test's bool parameter.
 * The constructor fills the editor's hooks with recorders; open() then saves the store, builds the
 * window, navigation and editor, and leaves the editor on screen. The other helpers find a row's
 * cell through the editor's table, tap it through the window and move the platform clock on so
 * that the work this started gets done. Helpers that reach the table use the editor pointer, so
 * open() has to come first, and hooks a test adds itself belong before it.
 */
#pragma once

// An item editor of either device in a window over the edit store, with the
// root screen's hooks recorded, the real clipboard guard, a stand-in group
// picker and taps sent through the window.
#include "EditStore.h"
#include "RecordingCloud.h"
#include "ScreenParts.h"

#include "edit/EditLogItemController.h"
#include "edit/EditLogItemController_ipad.h"
#include "edit/ItemEditCell.h"
#include "edit/ItemImageCell.h"
#include "edit/PhotoViewer.h"
#include "lock/ClipboardGuard.h"
#include "platform/app/Clock.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "shared/ItemShowCell.h"

#include "WindowTaps.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// The group manager as the editor opens it, reduced to its answer: it
// hands the choice back and goes, as the manager does.
class StandInGroupPicker : public platform::ViewController
{
    Q_OBJECT

public:
    getGroupDelegate* delegate = nullptr;
    std::shared_ptr<Group> group;
    qint64 selStly = 0;
    qint64 backStly = 0;
    std::function<platform::Popover*()> popover;

    // The manager's field for a new group's name.
    platform::TextField* nameField()
    {
        // Asking for the view first gets viewDidLoad() run, which creates the field; without it
        // the pointer could still be null.
        view();
        return m_nameField;
    }

    void answer(const std::shared_ptr<Group>& chosen, qint64 kind)
    {
        // The delegate hears the choice while the picker is still on screen; closing first could
        // take the picker away before it has answered.
        delegate->doSaveGroupDelegate(chosen, kind);
        if (backStly == 1) {
            if (platform::Popover* shown = popover ? popover() : nullptr)
                shown->dismissPopoverAnimated(false);
        } else if (platform::NavigationController* navigation = navigationController()) {
            navigation->popViewController(false);
        }
        platform::Clock::advance(1);
    }

protected:
    void viewDidLoad() override
    {
        m_nameField = new platform::TextField(view());
        m_nameField->setGeometry(20, 60, 200, 30);
    }

private:
    platform::TextField* m_nameField = nullptr;
};

class EditScreenFixture : public ::testing::TestWithParam<bool>
{
protected:
    EditScreenFixture()
    {
        store->cloud().setKeeper(&cloud);
        setting = store.context().insert<Setting>();
        store->session().setAppSetting(setting);
        store.context().save();
        edit.root.rootController = [this] { return nav ? static_cast<platform::ViewController*>(nav) : nullptr; };
        edit.root.setControllViewFrame_isFull = [this](bool full) { fullHeight << full; };
        edit.root.setIsNeedFull = [this](bool keep) { keptFull = keep; };
        edit.root.rightPaneSize = [] { return QSize(704, 704); };
        edit.root.setM_editLogItemContor = [this](EditLogItemScreen_ipad* editor) { editPane = editor; };
        edit.root.setM_addLogItemContor = [this](EditLogItemScreen_ipad* editor) { addPane = editor; };
        edit.root.flashData = [this] { ++flashes; };
        edit.root.setPopoverController = [this](platform::Popover* shown) { popover = shown; };
        edit.root.popoverController = [this] { return popover.data(); };
        // A new picker is made at each call and records what the editor passed. The fixture only
        // watches it through a QPointer, so picker turns null once that picker is deleted.
        edit.groupPicker = [this](getGroupDelegate* delegate, const std::shared_ptr<Group>& group, qint64 selStly,
                                  qint64 backStly) {
            picker = new StandInGroupPicker;
            picker->delegate = delegate;
            picker->group = group;
            picker->selStly = selStly;
            picker->backStly = backStly;
            picker->popover = edit.root.popoverController;
            return picker.data();
        };
        edit.copyToClipboard = [this](const QString& text) { clipboard.copyToClipboard(text); };
        edit.openInBrowser = [this](const QUrl& url, const std::shared_ptr<Logitem>& item, int mode) {
            browserOpened.push_back({url, item, mode});
        };
    }

    ~EditScreenFixture() override
    {
        // Alerts and sheets are listed by static calls, not per window, so those a test left open
        // are cancelled before the window goes.
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        for (platform::ActionSheet* sheet : platform::ActionSheet::visibleSheets())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
        // The window goes while the store, the hooks and the recorders it may still call are
        // alive.
        window.reset();
    }

    bool tablet() const { return GetParam(); }
    // Tablets have a name row on top of section 0, so entry 0 is row 1 there and row 0 on phones.
    int offset() const { return tablet() ? 1 : 0; }

    // The editor for the item (view mode) or a new item of the category.
    EditLogItemControllerBase* open(const std::shared_ptr<Logitem>& item, const std::shared_ptr<Category_Plinvo>& category = nullptr)
    {
        store.context().save();
        window = std::make_unique<platform::Window>(tablet() ? platform::Window::tabletSize(true)
                                                             : platform::Window::phoneSize(true));
        nav = new platform::NavigationController(new platform::ViewController, window.get());
        window->setRootViewController(nav);
        window->show();
        if (tablet()) {
            editor = new EditLogItemController_ipad(edit, window.get());
        } else {
            auto* phone = new EditLogItemController(edit);
            phone->setLeftStr("Bank");
            editor = phone;
        }
        // Item, category and mode are set before the view is asked for or pushed. A null item
        // means a new one, which starts in edit mode.
        editor->setEditLogItem(item);
        editor->setEditCategory(category);
        editor->setM_isEdit(!item);
        if (tablet()) {
            editor->view()->setGeometry(0, 0, 704, 704);
            editor->showViewIn(nav->view());
        } else {
            nav->pushViewController(editor, false);
        }
        settle();
        return editor;
    }

    // Moves the clock by no time at all: work already due can run, while a timed fade or slide
    // needs a further advance().
    static void settle() { platform::Clock::advance(0); }

    platform::TableView* table() { return editor->myTableView(); }

    platform::TableViewCell* cellAt(int section, int row)
    {
        // Scrolling first brings the row into view, since a table need not hold a cell for a row
        // off screen. Row numbers here count the tablet's name row.
        table()->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None, false);
        return table()->cellForRowAtIndexPath({section, row});
    }

    // Section 0 as "name: value" (view mode), "name=value" (edit mode) or
    // "picture", without the tablet's name row.
    QStringList rows()
    {
        QStringList out;
        // For the store's own item in edit mode this gives login=anna, picture, pin=1234 and
        // addCell on both devices; the last comes from a cell known only by its object name.
        for (int row = offset(); row < table()->numberOfRowsInSection(0); ++row) {
            platform::TableViewCell* cell = cellAt(0, row);
            if (auto* show = qobject_cast<ItemShowCell*>(cell))
                out << show->nameLbel()->text() + ": " + show->valueLbel()->text();
            else if (auto* field = qobject_cast<ItemEditCell*>(cell))
                out << field->nameLbel()->text() + "=" + field->valueField()->text();
            else if (cell && cell->reuseIdentifier() == "ItemImageCell")
                out << "picture";
            else if (cell)
                out << cell->objectName();
        }
        return out;
    }

    void tapRow(int section, int row)
    {
        platform::TableViewCell* cell = cellAt(section, row);
        ASSERT_TRUE(cell) << "no row " << section << "/" << row;
        WindowTaps::tapAt(cell, QPoint(cell->width() - 30, cell->height() / 2));
        settle();
    }

    static void tap(QWidget* widget)
    {
        WindowTaps::tap(widget);
        settle();
    }

    // "Edit", "Done", "Save" and "Cancel" run their step between two fades;
    // a person waits for them.
    static void tapBar(QWidget* button)
    {
        tap(button);
        platform::Clock::advance(2 * EditLogItemControllerBase::fadeSeconds + 0.05);
    }

    // Taps the item's picture (the second entry); the viewer once it has slid up.
    PhotoViewer* openPicture()
    {
        // Relies on the picture standing at entry 1. Anything else there fails the cast, records a
        // failure and returns null, which callers have to check.
        auto* row = qobject_cast<ItemImageCell*>(cellAt(0, 1 + offset()));
        if (!row) {
            ADD_FAILURE() << "no picture row";
            return nullptr;
        }
        tap(row->cellBtn());
        platform::Clock::advance(1);
        PhotoViewer* viewer = editor->m_showImagView();
        EXPECT_TRUE(viewer->isOpen());
        return viewer;
    }

    platform::TextField* valueField(int row)
    {
        // The argument counts entries, so valueField(0) is the login on both devices. Rows in view
        // mode and picture rows are other cells and give null.
        auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, row + offset()));
        return cell ? cell->valueField() : nullptr;
    }

    static platform::AlertView* shownAlert()
    {
        const auto alerts = platform::AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    static platform::ActionSheet* shownSheet()
    {
        const auto sheets = platform::ActionSheet::visibleSheets();
        return sheets.isEmpty() ? nullptr : sheets.last();
    }

    // Adds a field through the add row, the type menu and the name alert.
    void addField(const QString& type, const QString& name)
    {
        // The add row is the last one of section 0 in edit mode, so the editor must be in that
        // mode.
        tapRow(0, table()->numberOfRowsInSection(0) - 1);
        platform::ActionSheet* sheet = shownSheet();
        ASSERT_TRUE(sheet);
        // Looked up by title, so the type's place in the menu does not matter; an unknown title
        // leaves -1 and stops the helper with a failure.
        int index = -1;
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            if (sheet->buttonTitleAtIndex(i) == type)
                index = i;
        ASSERT_GE(index, 0) << type.toStdString();
        WindowTaps::tap(sheet->buttonAt(index));
        settle();
        platform::AlertView* alert = shownAlert();
        ASSERT_TRUE(alert);
        QTest::keyClicks(alert->textFieldAtIndex(0), name);
        WindowTaps::tap(alert->buttonAt(1));
        settle();
        platform::Clock::advance(0.5);
    }

    // Declared first because parts and clipboard are built from it, and edit from parts; members
    // are initialised in the order of their declaration.
    EditStore store;
    RecordingCloud cloud;
    ScreenParts parts{store.core()};
    EditContext edit{parts.context, {}, {}, {}, {}, {}, {}, {}};
    ClipboardGuard clipboard{store->store(), store->session()};
    std::shared_ptr<Setting> setting;
    std::unique_ptr<platform::Window> window;
    platform::NavigationController* nav = nullptr;
    // A plain pointer that open() replaces. It is not cleared when a cancelled tablet pane is
    // deleted, so a test of that needs its own QPointer.
    EditLogItemControllerBase* editor = nullptr;
    QPointer<StandInGroupPicker> picker;
    QPointer<platform::Popover> popover;
    QList<bool> fullHeight;
    bool keptFull = false;
    EditLogItemScreen_ipad* editPane = nullptr;
    EditLogItemScreen_ipad* addPane = nullptr;
    int flashes = 0;
    struct Opened
    {
        QUrl url;
        std::shared_ptr<Logitem> item;
        int mode;
    };
    std::vector<Opened> browserOpened;
};

// Ends test names with the device, as in Devices/EditorDevice.ACancelledTabletPaneIsFreed/Tablet.
inline std::string deviceOf(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Tablet" : "Phone";
}
