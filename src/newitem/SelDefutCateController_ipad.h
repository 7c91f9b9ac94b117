/*
 * Declares the tablet's answers to the hooks of SelDefutCateScreen, while loading, reloading and
 * tap handling stay in the base. leadingRow is left at its default, which returns null; that holds
 * only as long as no table section comes before the categories.
 */
#pragma once

#include "newitem/SelDefutCateScreen.h"
#include "platform/ui/DelegatePointer.h"
#include "shared/SelCategoryDelegate_ipad.h"

// The tablet category chooser: the category sections with their item counts
// and the add-category row last; the generic Website row carries the arrow.
class SelDefutCateController_ipad : public SelDefutCateScreen
{
    Q_OBJECT

public:
    explicit SelDefutCateController_ipad(const NewItemContext& context, QObject* parent = nullptr);

    SelCategoryDelegate_ipad* delegate() const { return m_delegate.get(); }
    // Read at the moment of a tap, so it can be set at any time before that; while it is null,
    // picks go nowhere.
    void setDelegate(SelCategoryDelegate_ipad* delegate) { m_delegate = delegate; }

    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;

protected:
    void layoutViews(QWidget* root) override;
    // The index path is the table's own, and here it also fits the logic's sections without a
    // shift.
    platform::TableViewCell* cardCell(platform::TableView* tableView, const ItemUnitData& card,
                                      const platform::IndexPath& indexPath) override;
    void styleAddRow(platform::TableViewCell* cell) override;
    void sendPick(const std::shared_ptr<Category_Plinvo>& category) override;
    void sendPush(platform::ViewController* screen) override;
    EditCateScreen* makeCategoryEditor() override;

private:
    platform::DelegatePointer<SelCategoryDelegate_ipad> m_delegate;
};
