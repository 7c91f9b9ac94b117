/*
 * Puts a list screen into a real window over a seeded store and reads back what it shows as plain
 * strings. A test fills the store, builds its screen from the browse context and calls show();
 * after that, taps on rows end up in the recording opener, whose vectors the test compares. The
 * text helpers scroll the table as they read, so they change its scroll position.
 */
#pragma once

// A list screen on a navigation stack in a phone or tablet window over a
// seeded store, with taps and keys sent through the window, and an item
// editor stand-in that records what the lists hand over.
#include "TableTaps.h"
#include "BrowseStore.h"
#include "ScreenParts.h"

#include "browse/BrowseContext.h"
#include "browse/ItemEditorOpener.h"
#include "shared/ShowItemCell.h"
#include "platform/app/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include "WindowTaps.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

struct OpenedItem
{
    std::shared_ptr<Logitem> item;
    QString caption;
};

class RecordingOpener : public ItemEditorOpener
{
public:
    void openItem(platform::ViewController* from, const std::shared_ptr<Logitem>& item, const QString& caption) override
    {
        // Recorded before the push, so the entry exists even when there is no navigation stack to
        // cover the list.
        opened.push_back({item, caption});
        // The phone editor goes on the opener's stack, covering the list.
        if (pushEditor && from->navigationController())
            from->navigationController()->pushViewController(new platform::ViewController, false);
    }
    void startNewItem(platform::ViewController*) override { ++newItems; }
    void itemFavouriteChanged(const std::shared_ptr<Logitem>& item) override { favouriteChanged.push_back(item); }

    std::vector<OpenedItem> opened;
    LogitemList favouriteChanged;
    int newItems = 0;
    // When false, opening an item leaves the list on top, so a test can go on using it.
    bool pushEditor = true;
};

class BrowseScreenFixture : public ::testing::Test
{
protected:
    // Runs before any member is destroyed, those of a derived fixture included, so the window goes
    // while the store and contexts it uses are still alive. The nav pointer must not be used
    // afterwards.
    void TearDown() override { window.reset(); }

    // Shows screen as the root of a navigation stack (bar hidden on tablets).
    void show(platform::ViewController* screen, bool tablet)
    {
        window = std::make_unique<platform::Window>(tablet ? platform::Window::tabletSize(true)
                                                           : platform::Window::phoneSize(true));
        nav = new platform::NavigationController(screen, window.get());
        nav->setNavigationBarHidden(tablet);
        window->setRootViewController(nav);
        window->show();
    }

    static QStringList rowTexts(platform::TableView* table)
    {
        QStringList out;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const platform::IndexPath path {section, row};
                table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
                auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath(path));
                // A row without a ShowItemCell still adds "?", so the result keeps one entry per
                // row, in section order.
                out << (cell ? cell->mainLbel()->text() + " | " + cell->tipLbel()->text() : QStringLiteral("?"));
            }
        }
        return out;
    }

    static QStringList headerTexts(platform::TableView* table)
    {
        QStringList out;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            table->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
            QWidget* header = table->headerViewForSection(section);
            auto* label = header ? header->findChild<QLabel*>() : nullptr;
            // A section without a header or label adds an empty string, so an index in the result
            // is the section number.
            out << (label ? label->text() : QString());
        }
        return out;
    }

    static void typeSearch(platform::TextField* field, const QString& text)
    {
        WindowTaps::tapAt(field, QPoint(10, field->height() / 2));
        QTest::keyClicks(field, text);
    }

    // Declaration order matters: parts is built from the store, and browse from parts and the
    // opener.
    BrowseStore store;
    RecordingOpener opener;
    ScreenParts parts{store.app()};
    BrowseContext browse{parts.context, &opener, {}};
    std::unique_ptr<platform::Window> window;
    platform::NavigationController* nav = nullptr;
};
