/*
 * Shows a two-row form for the name and address of one bookmark and writes the result back into
 * the list it came from. The list screen and the position have to be set before the view loads,
 * because viewDidLoad copies the bookmark into the fields once. Saving changes the entry through
 * the list screen's array, asks that screen to save, then leaves by the same way as cancelling.
 * Loading and saving both test the list pointer and the index again, so a list that has gone or a
 * position out of range touches nothing.
 */
#include "browser/EditBookmarkViewController.h"

#include "browser/BookmarkForm.h"
#include "browser/ViewBookmarkViewController.h"
#include "platform/app/Device.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"

using platform::IndexPath;
using platform::TableView;

EditBookmarkViewController::EditBookmarkViewController(ScreenContext& screens, QObject* parent)
    : platform::ViewController(parent)
    , m_screens(screens)
{
}

void EditBookmarkViewController::loadView()
{
    const Theme& theme = m_screens.theme;
    auto* root = platform::Color::filledView(nullptr, theme.appBgColor());
    root->resize(320, 400);
    m_table = BookmarkForm::makeTable(theme, root);
    m_nameTextField = BookmarkForm::makeField(theme);
    m_nameTextField->setDelegate(this);
    m_urlTextField = BookmarkForm::makeField(theme);
    // The flag is OR-ed in so that hints the field already carries stay on.
    m_urlTextField->setInputMethodHints(m_urlTextField->inputMethodHints() | Qt::ImhUrlCharactersOnly);
    m_urlTextField->setDelegate(this);
    m_nameCell = BookmarkForm::makeRow(theme, "textFieldCell", m_nameTextField);
    m_urlCell = BookmarkForm::makeRow(theme, "urlCell", m_urlTextField);
    BookmarkForm::keepRows(root, m_nameCell, m_urlCell);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    setView(root);
}

platform::TextField* EditBookmarkViewController::nameTextField()
{
    // The field is made in loadView, so the view is asked for first; an early caller would
    // otherwise get null.
    view();
    return m_nameTextField;
}

platform::TextField* EditBookmarkViewController::urlTextField()
{
    view();
    return m_urlTextField;
}

void EditBookmarkViewController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Edit Bookmark"));
    if (platform::Device::isPhone()) {
        navigationItem()->setLeftBarButtonItem(
            new platform::BarButtonItem(QStringLiteral("Back"), [this] { cancel(); }));
    }
    auto* saveItem = new platform::BarButtonItem(QStringLiteral("Save"), [this] { save(); });
    saveItem->setStyle(platform::BarButtonItem::Style::Done);
    navigationItem()->setRightBarButtonItem(saveItem);
    // The index must lie inside the list as it is now: with three bookmarks only 0 to 2 pass.
    // Otherwise the fields are left as loadView made them.
    if (m_viewBookView && m_index >= 0 && m_index < m_viewBookView->bookmarksArray().size()) {
        const BookmarkObject& bookmark = m_viewBookView->bookmarksArray().at(m_index);
        m_nameTextField->setText(bookmark.name);
        // The address is shown percent-encoded, a space as %20, because save parses the text
        // strictly and would reject a bare space.
        m_urlTextField->setText(bookmark.url.toString(QUrl::FullyEncoded));
    }
}

void EditBookmarkViewController::viewDidAppear(bool)
{
    m_table->reloadData();
}

void EditBookmarkViewController::viewDidLayoutSubviews()
{
    // The table fills the screen at every size it is given.
    m_table->setGeometry(view()->rect());
}

void EditBookmarkViewController::save()
{
    m_nameTextField->resignFirstResponder();
    m_urlTextField->resignFirstResponder();
    if (m_viewBookView && m_index >= 0 && m_index < m_viewBookView->bookmarksArray().size()) {
        // Taken by reference so that both assignments land in the list's own entry, which
        // saveBookmarks then writes.
        BookmarkObject& bookmark = m_viewBookView->bookmarksArray()[m_index];
        bookmark.name = m_nameTextField->text();
        const QUrl url(m_urlTextField->text(), QUrl::StrictMode);
        // Blank text or text that fails the strict parse stores an empty address, while the new
        // name is still kept.
        bookmark.url = url.isValid() && !url.isEmpty() ? url : QUrl();
        m_viewBookView->saveBookmarks();
    }
    // Runs whether or not an entry was written, so Save closes the form in either case.
    cancel();
}

void EditBookmarkViewController::cancel()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void EditBookmarkViewController::textFieldDidBeginEditing(platform::TextField* textField)
{
    BookmarkForm::showEditing(textField);
}

void EditBookmarkViewController::textFieldDidEndEditing(platform::TextField* textField)
{
    BookmarkForm::showEditing(textField);
}

bool EditBookmarkViewController::textFieldShouldReturn(platform::TextField* textField)
{
    textField->resignFirstResponder();
    // Return in either field does the same as the Save button, so it also closes the form.
    save();
    return true;
}

int EditBookmarkViewController::tableView_numberOfRowsInSection(TableView*, int)
{
    return 2;
}

platform::TableViewCell* EditBookmarkViewController::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                                    const IndexPath& indexPath)
{
    // Hands over the two cells made in loadView instead of building new ones, so the fields and
    // the text typed in them do not depend on a reload.
    return BookmarkForm::rowFor(tableView, indexPath.row, m_nameCell, m_urlCell);
}
