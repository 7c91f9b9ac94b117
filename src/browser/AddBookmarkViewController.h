/*
 * Declares a screen that is data source and delegate of its own table and delegate of the text
 * field in it. The caller hands in the page through setBookmark_url and sets a delegate. The page
 * then waits in m_bookmark, next to a bookmark list and the store that reads and writes such
 * lists.
 */
#pragma once

#include "browser/BookmarkObject.h"
#include "browser/BookmarkStore.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

#include "browser/AddBookmarkDelegate.h"
struct ScreenContext;

namespace platform {
class TableView;
class TableViewCell;
class TextField;
}

// The form that adds the page shown to the bookmarks: its name (editable)
// and its address. An address already bookmarked is not added again.
class AddBookmarkViewController : public platform::ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    explicit AddBookmarkViewController(ScreenContext& screens, QObject* parent = nullptr);

    AddBookmarkDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(AddBookmarkDelegate* delegate) { m_delegate = delegate; }
    // Only replaces the held value: it neither writes the store nor touches the name field, so a
    // call made once the field has its text does not change what is shown.
    void setBookmark_url(const QString& name, const QUrl& url) { m_bookmark = {name, url}; }

    platform::TextField* nameTextField();
    platform::TableView* table();

    void saveAction();
    void cancelAction();
    void saveBookmarks();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    // No space below the two rows, so they fit the tablet's popover whole.
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    void loadView() override;

private:
    // Held by reference, so the context must outlive this screen.
    ScreenContext& m_screens;
    BookmarkStore m_store;
    // BookmarkStore::write replaces everything stored, so adding one bookmark means writing the
    // full list with the new entry in it, not the entry alone.
    QList<BookmarkObject> m_bookmarksArray;
    BookmarkObject m_bookmark;
    platform::DelegatePointer<AddBookmarkDelegate> m_delegate;
    // This and the three pointers below own nothing; each turns null by itself when its widget is
    // destroyed, so test it before use.
    QPointer<platform::TableView> m_table;
    QPointer<platform::TextField> m_nameTextField;
    QPointer<platform::TableViewCell> m_nameCell;
    QPointer<platform::TableViewCell> m_urlCell;
};
