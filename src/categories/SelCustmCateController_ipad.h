#pragma once

#include "categories/SelCustmCateScreen.h"
#include "shared/SelCategoryDelegate_ipad.h"
#include "platform/ui/DelegatePointer.h"

// The tablet custom-category list: the add-category row and the category
// rows in one section, each row with the category's icon, name and count.
class SelCustmCateController_ipad : public SelCustmCateScreen
{
    Q_OBJECT

public:
    SelCustmCateController_ipad(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

    void setDelegate(SelCategoryDelegate_ipad* delegate) { m_delegate = delegate; }

    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;

protected:
    SelCategoryDelegate_ipad* selector() const override { return m_delegate.get(); }
    EditCateScreen* makeEditor() override;
    platform::TableViewCell* categoryRow(platform::TableView* tableView, int index) override;
    void styleAddRow(platform::TableViewCell* cell) override;
    void afterDelete() override;

private:
    platform::DelegatePointer<SelCategoryDelegate_ipad> m_delegate;
};
