/*
 * Shows bookmarks in a table whose data source and delegate are the controller itself. Bar buttons
 * and table callbacks work on one list in memory, m_bookmarksArray, with the row number as its
 * index, and saveBookmarks passes that list to the store. The browser is reached through the
 * delegate, which gets the tapped address and the request to close the list.
 */
#pragma once

#include "browser/BookmarkObject.h"
#include "browser/BookmarkStore.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include "browser/ViewBookmarkDelegate.h"
struct ScreenContext;

namespace platform {
class TableView;
}

// The bookmark list: a tap opens the bookmark in the browser; in edit mode
// a tap edits it, and rows are deleted and moved, each change written at
// once.
class ViewBookmarkViewController : public platform::ViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate
{
    Q_OBJECT

public:
    // screens is kept as a reference and must outlive the controller.
    explicit ViewBookmarkViewController(ScreenContext& screens, QObject* parent = nullptr);

    ViewBookmarkDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ViewBookmarkDelegate* delegate) { m_delegate = delegate; }
    // The page shown when the list opened (the list makes no use of it).
    void setBookmark_url(const QString& name, const QUrl& url) { m_bookmark = {name, url}; }

    // A reference to the live list: a caller that changes it must also call saveBookmarks for the
    // change to be stored.
    QList<BookmarkObject>& bookmarksArray() { return m_bookmarksArray; }
    platform::TableView* table();

    // Asks the delegate to dismiss the list; without a delegate nothing happens.
    void doneButtonAction();
    // Switches edit mode on or off, then renews the button that shows it.
    void editButtonAction();
    void saveBookmarks();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    bool tableView_canEditRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(platform::TableView* tableView, platform::EditingStyle style,
                                                        const platform::IndexPath& indexPath) override;
    bool tableView_canMoveRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void tableView_moveRowAtIndexPath_toIndexPath(platform::TableView* tableView, const platform::IndexPath& from,
                                                  const platform::IndexPath& to) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView() override;

private:
    // Puts a new Edit or Done button in the bar; on the tablet Edit is disabled while the list is
    // empty.
    void showEditButton();

    ScreenContext& m_screens;
    BookmarkStore m_store;
    QList<BookmarkObject> m_bookmarksArray;
    BookmarkObject m_bookmark;
    platform::DelegatePointer<ViewBookmarkDelegate> m_delegate;
    // Null before loadView, and again once the table widget is destroyed.
    QPointer<platform::TableView> m_table;
};
