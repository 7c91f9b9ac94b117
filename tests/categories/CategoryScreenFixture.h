/*
 * Runs one test body on phone and tablet: the bool parameter picks the window size and the
 * controller class, while tests work with the shared SelCustmCateScreen or EditCateScreen.
 * openList() or openEditor() comes first, as they build the window and the stack that taps, pushes
 * and topEditor() need. The screens report to one SelectorStandIn, which records saved categories
 * and reloads the list, while titles of failed saves and calls of flashData collect in told and
 * flashes. After a tap or a push, settle() runs the pending steps before a test looks at the
 * result.
 */
#pragma once

// The category screens of either device in a window over CategoryStore: a
// stand-in for the category selector that pushes what it is handed on its
// stack and reloads the custom-category list after an editor's save, and
// taps sent through the window.
#include "CategoryStore.h"
#include "DeviceName.h"
#include "ScreenParts.h"
#include "AlertTaps.h"
#include "TableTaps.h"

#include "categories/CategoryIcons.h"
#include "categories/DoSaveCategoryDelegate.h"
#include "categories/EditCateController.h"
#include "categories/EditCateController_ipad.h"
#include "categories/SelCustmCateController.h"
#include "categories/SelCustmCateController_ipad.h"
#include "shared/SelCategoryDelegate.h"
#include "shared/ShowItemCell.h"
#include "shared/ShowItemCell2.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

// Takes both delegate roles, so the list and the editors can be given the same object and a save
// made in one is seen by the other. openWindow() sets nav before any screen can push through it.
class SelectorStandIn : public SelCategoryDelegate, public DoSaveCategoryDelegate
{
public:
    void saveSelCategory(const std::shared_ptr<Category_Plinvo>&) override {}
    void pushViewController(platform::ViewController* controller) override { nav->pushViewController(controller, false); }
    void delegate_back() override {}
    void delegate_edit() override { ++edits; }
    void saveEidtCategory(const std::shared_ptr<Category_Plinvo>& category) override
    {
        saved.push_back(category);
        // The list is null when a test opens an editor by itself, so a save must work without one.
        if (list)
            list->initData();
    }

    platform::NavigationController* nav = nullptr;
    // Not owned. Set by openList() and left null by openEditor().
    SelCustmCateScreen* list = nullptr;
    std::vector<std::shared_ptr<Category_Plinvo>> saved;
    int edits = 0;
};

class CategoryScreenFixture : public ::testing::TestWithParam<bool>
{
protected:
    CategoryScreenFixture()
    {
        store->store().setFailureHandler([this](const QString& title, const QString&) { told << title; });
        root.flashData = [this] { ++flashes; };
    }
    ~CategoryScreenFixture() override
    {
        // The visible alerts are reached through a static call and do not belong to this window,
        // so one left open would show up in the next test's shownAlert().
        for (platform::AlertView* alert : platform::AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        // The screens hold references to parts and root and a pointer to selector, so the window
        // has to go while those members are still alive.
        window.reset();
    }

    bool tablet() const { return GetParam(); }

    // An empty screen at the bottom of a stack in a window.
    void openWindow()
    {
        window = std::make_unique<platform::Window>(tablet() ? platform::Window::tabletSize(true)
                                                             : platform::Window::phoneSize(true));
        nav = new platform::NavigationController(new platform::ViewController, window.get());
        selector.nav = nav;
        window->setRootViewController(nav);
        window->show();
    }

    SelCustmCateScreen* openList()
    {
        openWindow();
        SelCustmCateScreen* list = nullptr;
        // The delegate is set on the concrete controller in each branch, before the pointer is
        // narrowed to the shared base that the tests use.
        if (tablet()) {
            auto* screen = new SelCustmCateController_ipad(parts.context, root);
            screen->setDelegate(&selector);
            list = screen;
        } else {
            auto* screen = new SelCustmCateController(parts.context, root);
            screen->setDelegate(&selector);
            list = screen;
        }
        selector.list = list;
        nav->pushViewController(list, false);
        return list;
    }

    // A null category opens the editor for a new one. Category and delegate are handed over before
    // the push, so the screen has both by the time it is shown.
    EditCateScreen* openEditor(const std::shared_ptr<Category_Plinvo>& category)
    {
        openWindow();
        // The casts are needed because the two controllers are unrelated pointer types to the
        // conditional operator, which cannot find their common base by itself.
        EditCateScreen* editor = tablet() ? static_cast<EditCateScreen*>(new EditCateController_ipad(parts.context, root))
                                          : static_cast<EditCateScreen*>(new EditCateController(parts.context, root));
        editor->setEditCategory(category);
        editor->setDelegate(&selector);
        nav->pushViewController(editor, false);
        settle();
        return editor;
    }

    // Lets animations, delayed steps and closing screens run their course.
    static void settle()
    {
        // Events already queued run first and may start delayed steps; advancing the platform
        // clock makes those due, and the second pass delivers what they posted.
        QCoreApplication::processEvents();
        platform::Clock::advance(1);
        QCoreApplication::processEvents();
    }

    EditCateScreen* topEditor() const { return qobject_cast<EditCateScreen*>(nav->topViewController()); }

    // The list's category rows: "name icon" on phones, "name icon count"
    // on tablets, the icon as the file name whose picture the row shows.
    QStringList listRows(SelCustmCateScreen* list)
    {
        QStringList out;
        platform::TableView* table = list->myTableView();
        for (int i = 0; i < list->logic().count(); ++i) {
            const platform::IndexPath path = list->pathOfCategory(i);
            // Brings the row into view first, so that there is a cell to read even in a list
            // longer than the window.
            table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
            platform::TableViewCell* cell = table->cellForRowAtIndexPath(path);
            // The kind of cell decides the format. A missing or unknown cell gives "?", so the row
            // count still fits and the comparison shows which row is wrong.
            if (auto* row = qobject_cast<ShowItemCell*>(cell))
                out << QStringLiteral("%1 %2 %3").arg(row->mainLbel()->text(), iconOf(row->iconImagV()),
                                                      row->tipLbel()->text());
            else if (auto* row2 = qobject_cast<ShowItemCell2*>(cell))
                out << QStringLiteral("%1 %2").arg(row2->mainLbel()->text(), iconOf(row2->iconImagV()));
            else
                out << QStringLiteral("?");
        }
        return out;
    }
    // The icon file name of the category icons whose picture the view shows.
    static QString iconOf(const platform::ImageView* view) { return iconOf(view->image()); }
    static QString iconOf(const platform::Image& image)
    {
        // Finds the name by comparing pixels with each icon in turn and returns the first match.
        // That works only while no two icons look alike, which the icon grid test checks; a
        // category without an icon gives "none".
        const QImage shown = image.pixmap().toImage();
        for (const QString& name : CategoryIcons::iconArray())
            if (platform::Image::named(name).pixmap().toImage() == shown)
                return name;
        return QStringLiteral("none");
    }

    static platform::AlertView* shownAlert()
    {
        const auto alerts = platform::AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    // The order matters: parts is built from the store's core, and members are destroyed from the
    // last to the first, so the store outlives what uses it.
    CategoryStore store;
    ScreenParts parts{store.core()};
    RootHooks root;
    SelectorStandIn selector;
    QStringList told;
    int flashes = 0;
    std::unique_ptr<platform::Window> window;
    platform::NavigationController* nav = nullptr;
};
