/*
 * Puts a group manager on screen for one device and reads back its rows, alerts and stored groups.
 * A test first fills the store with group() and itemIn(), then calls open(), which saves, builds
 * the window and pushes the screen. From there tapRow() and shownAlert() drive it, while choices
 * collect in the receiver and pushes in the cloud. The window and navigation stack are those of
 * the latest open() and are null before it.
 */
#pragma once

// A group manager of either device in a window over a store with groups and
// items, a receiver of its choice, and taps sent through the window.
#include "RecordingCloud.h"
#include "DeviceName.h"
#include "ScreenParts.h"
#include "StoreFixture.h"

#include "categories/EditGroupController.h"
#include "categories/EditGroupController_ipad.h"
#include "categories/GroupCell.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

struct Choice
{
    std::shared_ptr<Group> group;
    // No row hands back -1, so it shows a choice that was never filled in.
    qint64 kind = -1;
};

class ChoiceReceiver : public getGroupDelegate
{
public:
    // Keeps every call in order, so a test can see a choice reported twice as well as one that is
    // missing.
    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind) override { choices.push_back({group, kind}); }
    std::vector<Choice> choices;
};

class GroupScreenFixture : public ::testing::TestWithParam<bool>
{
protected:
    // The body runs once all members are built, so the cloud declared after the store can already
    // be handed over.
    GroupScreenFixture() { store->cloud().setKeeper(&cloud); }
    ~GroupScreenFixture() override
    {
        // Visible alerts are found through a static call, not through this window, so one left
        // open would show up in the next test's shownAlert().
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        // The window goes while the receiver, root hooks and parts given to its screen still
        // exist.
        window.reset();
    }

    bool tablet() const { return GetParam(); }

    // The number is the group's position in the list. Nothing is saved until open() does it.
    std::shared_ptr<Group> group(const QString& name, qint64 float1)
    {
        auto g = store.addGroup(name, float1);
        g->setGroupName(name);
        return g;
    }
    void itemIn(const std::shared_ptr<Group>& g, const QString& uuid)
    {
        // A null group is allowed and makes an item that counts under Default.
        auto item = store.addItem(uuid, nullptr, g);
        item->setItemValue("x");
    }

    // The manager as a picker (canSelAll false, from an item editor) or as
    // the overview's filter screen, pushed on a stack in a window.
    EditGroupScreen* open(bool canSelAll, qint64 selStly = 0, const std::shared_ptr<Group>& selected = nullptr)
    {
        store.context().save();
        // A second open() replaces the window, so a screen pointer from an earlier call must not
        // be used after it.
        window = std::make_unique<platform::Window>(tablet() ? platform::Window::tabletSize(true)
                                                             : platform::Window::phoneSize(true));
        EditGroupScreen* screen = tablet() ? static_cast<EditGroupScreen*>(new EditGroupController_ipad(parts.context, root))
                                           : static_cast<EditGroupScreen*>(new EditGroupController(parts.context, root));
        screen->setCanSelAll(canSelAll);
        screen->setSelStly(selStly);
        screen->setSelectGroup(selected);
        screen->setBackStly(0);
        screen->setDelegate(&receiver);
        // A plain bottom screen gives the manager something to return to; tests tell that it
        // closed by this one being on top again.
        auto* first = new platform::ViewController;
        nav = new platform::NavigationController(first, window.get());
        window->setRootViewController(nav);
        window->show();
        nav->pushViewController(screen, false);
        return screen;
    }

    QStringList rowTexts(EditGroupScreen* screen)
    {
        QStringList out;
        platform::TableView* table = screen->myTableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            // Each row is scrolled into view first, since a row out of sight may have no cell. One
            // without a cell still adds an empty text, so list index and row number stay equal.
            table->scrollToRowAtIndexPath({0, row}, platform::TableView::ScrollPosition::None, false);
            platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
            QString text;
            if (auto* groupCell = qobject_cast<GroupCell*>(cell)) {
                text = groupCell->groupNameField()->text();
                // A hidden count is left out, so the text holds what the user sees: "Work | 2", or
                // "Add New Group" alone.
                if (groupCell->groupCountLbel()->isVisible())
                    text += " | " + groupCell->groupCountLbel()->text();
            } else if (cell) {
                const auto labels = cell->contentView()->findChildren<QLabel*>();
                for (QLabel* label : labels)
                    if (!label->text().isEmpty())
                        text += (text.isEmpty() ? "" : " | ") + label->text();
            }
            if (cell && cell->accessoryView())
                text += " *";
            out << text;
        }
        return out;
    }

    static void tapRow(platform::TableView* table, int row)
    {
        table->scrollToRowAtIndexPath({0, row}, platform::TableView::ScrollPosition::None, false);
        platform::TableViewCell* cell = table->cellForRowAtIndexPath({0, row});
        // ASSERT_TRUE leaves only this helper; the test itself goes on after the failure.
        ASSERT_TRUE(cell) << "no row " << row;
        // Taps 20 pixels from the right edge, away from the name at the left.
        WindowTaps::tapAt(cell, QPoint(cell->width() - 20, cell->height() / 2));
    }

    static platform::AlertView* shownAlert()
    {
        const auto alerts = platform::AlertView::visibleAlerts();
        // The last alert in the list, or null when none is up, which tests use to show that no
        // question was asked.
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    QStringList storedNames()
    {
        QStringList out;
        for (const auto& g : store->groups().doGetAllGroup())
            out << QStringLiteral("%1:%2").arg(g->groupName()).arg(g->float1());
        return out;
    }

    // The order matters: parts is built from the store's core, so the store has to be declared
    // before it.
    StoreFixture store;
    RecordingCloud cloud;
    ScreenParts parts{store.core()};
    RootHooks root;
    ChoiceReceiver receiver;
    std::unique_ptr<platform::Window> window;
    platform::NavigationController* nav = nullptr;
};
