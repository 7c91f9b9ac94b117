#pragma once

#include "newitem/WebsiteScreen.h"
#include "platform/ui/DelegatePointer.h"
#include "shared/SelCategoryDelegate.h"

// The phone website-template chooser, pushed on the category selector's
// stack; the new-item editor it opens reports to the selector.
class WebsiteController : public WebsiteScreen
{
    Q_OBJECT

public:
    explicit WebsiteController(const NewItemContext& context, QObject* parent = nullptr);

    SelCategoryDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SelCategoryDelegate* delegate) { m_delegate = delegate; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* root) override;
    void styleAddRow(platform::TableViewCell* cell) override;
    void styleTemplateRow(platform::TableViewCell* cell, bool lastRow) override;
    void openEditor(const std::shared_ptr<Category_Plinvo>& category) override;

private:
    platform::DelegatePointer<SelCategoryDelegate> m_delegate;
};
