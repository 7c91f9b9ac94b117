/*
 * Shows a small form with a name field and an address row, and adds the page to the stored
 * bookmarks. viewDidLoad reads the whole stored list and fills the rows from m_bookmark;
 * saveAction appends to that list in memory and writes it back. Both Save and Cancel end in
 * cancelAction, which leaves closing the form to the delegate.
 */
#include "browser/AddBookmarkViewController.h"

#include "browser/AddBookmarkDelegate.h"
#include "browser/BookmarkForm.h"
#include "browser/FitWidthLabel.h"
#include "core/AppCore.h"
#include "platform/app/Device.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"


using platform::IndexPath;
using platform::TableView;

AddBookmarkViewController::AddBookmarkViewController(ScreenContext& screens, QObject* parent)
    : platform::ViewController(parent)
    , m_screens(screens)
    , m_store(screens.core.defaults())
{
}

void AddBookmarkViewController::loadView()
{
    const Theme& theme = m_screens.theme;
    auto* root = platform::Color::filledView(nullptr, theme.appBgColor());
    root->resize(320, 150);
    m_table = BookmarkForm::makeTable(theme, root);
    m_table->setObjectName(QStringLiteral("addBookmarkTable"));
    // On a tablet the table never shows a vertical scroll bar.
    if (platform::Device::isTablet())
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_nameTextField = BookmarkForm::makeField(theme);
    m_nameTextField->setDelegate(this);
    // The two rows are built once here and handed out by the data source later, so the field keeps
    // its text when the table reloads.
    m_nameCell = BookmarkForm::makeRow(theme, "textFieldCell", m_nameTextField);
    auto* address = new FitWidthLabel(theme.m_LightFont());
    address->setObjectName(QStringLiteral("urlLabel"));
    address->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    m_urlCell = BookmarkForm::makeRow(theme, "urlCell", address);
    BookmarkForm::keepRows(root, m_nameCell, m_urlCell);

    m_table->setDataSource(this);
    m_table->setDelegate(this);
    setView(root);
}

// view() is called for its effect, not its result: it loads the screen, and without that the field
// would not exist yet.
platform::TextField* AddBookmarkViewController::nameTextField()
{
    view();
    return m_nameTextField;
}

platform::TableView* AddBookmarkViewController::table()
{
    view();
    return m_table;
}

void AddBookmarkViewController::viewDidLoad()
{
    m_bookmarksArray = m_store.read();
    m_nameTextField->setText(m_bookmark.name);
    // The label is found by the object name given in loadView, so the two strings have to stay the
    // same.
    auto* address = m_urlCell->findChild<FitWidthLabel*>(QStringLiteral("urlLabel"));
    address->setFullText(m_bookmark.url.toString(QUrl::FullyEncoded));
    navigationItem()->setTitle(QStringLiteral("Add Bookmark"));
    // Only a phone gets a Cancel button; on other devices Save is the only button set here.
    if (platform::Device::isPhone()) {
        navigationItem()->setLeftBarButtonItem(
            new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { cancelAction(); }));
    }
    auto* save = new platform::BarButtonItem(QStringLiteral("Save"), [this] { saveAction(); });
    save->setStyle(platform::BarButtonItem::Style::Done);
    navigationItem()->setRightBarButtonItem(save);
}

void AddBookmarkViewController::viewDidAppear(bool)
{
    m_table->reloadData();
    m_nameTextField->becomeFirstResponder();
}

void AddBookmarkViewController::viewDidLayoutSubviews()
{
    // The table fills the screen at every size it is given.
    m_table->setGeometry(view()->rect());
}

// Tells the delegate to dismiss the form, after a save as well as on Cancel. Without a delegate
// nothing happens and the form stays.
void AddBookmarkViewController::cancelAction()
{
    if (AddBookmarkDelegate* delegate = m_delegate.get())
        delegate->dismissAddBookmMarkViewController(this);
}

void AddBookmarkViewController::saveBookmarks()
{
    m_store.write(m_bookmarksArray);
}

void AddBookmarkViewController::saveAction()
{
    m_nameTextField->resignFirstResponder();
    // With no address there is nothing to store, so the form closes without writing.
    if (m_bookmark.url.isEmpty()) {
        cancelAction();
        return;
    }
    const QString address = m_bookmark.url.toString(QUrl::FullyEncoded);
    // Bookmarks are compared by their encoded address alone. If the address is stored already, the
    // old entry keeps its name and the one typed now is dropped. The comparison is exact, so a
    // path with a trailing slash differs from the same path without it.
    const bool known = std::any_of(m_bookmarksArray.begin(), m_bookmarksArray.end(), [&](const BookmarkObject& stored) {
        return stored.url.toString(QUrl::FullyEncoded) == address;
    });
    if (!known) {
        m_bookmark.name = m_nameTextField->text();
        m_bookmarksArray.append(m_bookmark);
        m_table->reloadData();
    }
    // Runs for a known address too, and then writes the list back as it was read.
    saveBookmarks();
    cancelAction();
}

void AddBookmarkViewController::textFieldDidBeginEditing(platform::TextField* textField)
{
    BookmarkForm::showEditing(textField);
}

void AddBookmarkViewController::textFieldDidEndEditing(platform::TextField* textField)
{
    BookmarkForm::showEditing(textField);
}

// The Return key does the same as Save, so it also closes the form.
bool AddBookmarkViewController::textFieldShouldReturn(platform::TextField* textField)
{
    textField->resignFirstResponder();
    saveAction();
    return true;
}

int AddBookmarkViewController::tableView_numberOfRowsInSection(TableView*, int)
{
    // One row for the name and one for the address; the number of stored bookmarks plays no part.
    return 2;
}

platform::TableViewCell* AddBookmarkViewController::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                                   const IndexPath& indexPath)
{
    return BookmarkForm::rowFor(tableView, indexPath.row, m_nameCell, m_urlCell);
}

int AddBookmarkViewController::tableView_heightForFooterInSection(TableView*, int)
{
    return 0;
}
