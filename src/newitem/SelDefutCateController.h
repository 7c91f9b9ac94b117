/*
 * Puts the phone's rows and routing on top of SelDefutCateScreen, which owns the table, its data
 * and the selection handling. The base calls the protected overrides while it builds cells and
 * when a row is tapped, so they must not expect to be called in any other setting. The header row
 * takes table section 0, which shifts the category sections up by one against the numbering in
 * m_logic.
 */
#pragma once

#include "newitem/SelDefutCateScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/DelegatePointer.h"
#include "shared/SelCategoryDelegate.h"

// The phone category chooser: a header row with "Cancel" and the edit
// switch, the category sections, and the add-category row last.
class SelDefutCateController : public SelDefutCateScreen
{
    Q_OBJECT

public:
    explicit SelDefutCateController(const NewItemContext& context, QObject* parent = nullptr);

    SelCategoryDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SelCategoryDelegate* delegate) { m_delegate = delegate; }

    // The header row and its buttons while the table shows them.
    platform::TableViewCell* headCell() const { return m_headCell; }
    platform::Button* cancelBtn() const { return m_cancelBtn; }
    platform::Button* editBtn() const { return m_editBtn; }

    void cancel();
    void edit();

    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;

protected:
    void layoutViews(QWidget* root) override;
    platform::TableViewCell* cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                      const platform::IndexPath& indexPath) override;
    void styleAddRow(platform::TableViewCell* cell) override;
    // The base sets a background on the result without testing it, so this has to return a cell.
    platform::TableViewCell* leadingRow() override;
    void sendPick(const std::shared_ptr<Category_Plinvo>& category) override;
    void sendPush(platform::ViewController* screen) override;
    EditCateScreen* makeCategoryEditor() override;

private:
    // With three category sections this accepts table sections 1, 2 and 3 and rejects 0 and 4.
    bool isCardSection(int section) const { return section >= 1 && section <= m_logic.sectionCount(); }

    platform::DelegatePointer<SelCategoryDelegate> m_delegate;
    // These become null by themselves when the cell or button is destroyed, so the getters give
    // null rather than a dangling pointer.
    QPointer<platform::TableViewCell> m_headCell;
    QPointer<platform::Button> m_cancelBtn;
    QPointer<platform::Button> m_editBtn;
};
