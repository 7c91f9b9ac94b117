/*
 * Fits the shared category screen to the phone by overriding its hooks for rows, heights and the
 * editor. The base runs the table and calls these hooks, while this class keeps the header cell
 * and the delegate that Done and the opened editor go through.
 */
#pragma once

#include "categories/SelCustmCateScreen.h"
#include "shared/SelCategoryDelegate.h"
#include "platform/ui/DelegatePointer.h"

// The phone custom-category list: a header row above the add-category row
// and the category rows, each row with the category's icon and name.
class SelCustmCateController : public SelCustmCateScreen
{
    Q_OBJECT

public:
    SelCustmCateController(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

    void setDelegate(SelCategoryDelegate* delegate) { m_delegate = delegate; }
    // Calls view() first so that loadView has built the cell before it is returned.
    platform::TableViewCell* headCell() { view(); return m_headCell; }

    // Switches the selector back to its chooser.
    void edit();

    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;

protected:
    void loadView() override;
    // Relies on SelCategoryDelegate converting to the tablet delegate type the base works with.
    // Null while no delegate is set, and then a tapped row opens no editor.
    SelCategoryDelegate_ipad* selector() const override { return m_delegate.get(); }
    EditCateScreen* makeEditor() override;
    platform::TableViewCell* leadingRow(int section) override;
    platform::TableViewCell* categoryRow(platform::TableView* tableView, int index) override;
    void styleAddRow(platform::TableViewCell* cell) override;

private:
    platform::DelegatePointer<SelCategoryDelegate> m_delegate;
    QPointer<platform::TableViewCell> m_headCell;
};
