/*
 * Declares the bookmark edit form, which acts as data source and delegate of its own table and as
 * delegate of its two text fields. Its user sets the list screen and the index first and then
 * shows it, since the fields are filled when the view loads and read back only in save.
 */
#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class ViewBookmarkViewController;
struct ScreenContext;

namespace platform {
class TableView;
class TableViewCell;
class TextField;
}

// The form that renames and re-addresses one bookmark of the list screen's
// list; the list screen writes the list when it is saved.
class EditBookmarkViewController : public platform::ViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    explicit EditBookmarkViewController(ScreenContext& screens, QObject* parent = nullptr);

    // The position of the edited bookmark in the list screen's list.
    void setBookmark(int index) { m_index = index; }
    void setViewBookView(ViewBookmarkViewController* list) { m_viewBookView = list; }

    // Loads the view if needed, so the field can be reached before the form is shown.
    platform::TextField* nameTextField();
    platform::TextField* urlTextField();

    void save();
    void cancel();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    void textFieldDidBeginEditing(platform::TextField* textField) override;
    void textFieldDidEndEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    void loadView() override;

private:
    ScreenContext& m_screens;
    // -1 stands for no bookmark: loading and saving then both skip the list, and Save only closes
    // the form.
    int m_index = -1;
    // Not owned. The pointer turns null when the list screen is destroyed, which is why it is
    // tested before each use.
    QPointer<ViewBookmarkViewController> m_viewBookView;
    QPointer<platform::TableView> m_table;
    // Null until loadView has run, as are the table, the other field and the cells.
    QPointer<platform::TextField> m_nameTextField;
    QPointer<platform::TextField> m_urlTextField;
    QPointer<platform::TableViewCell> m_nameCell;
    QPointer<platform::TableViewCell> m_urlCell;
};
