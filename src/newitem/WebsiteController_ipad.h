#pragma once

#include "newitem/WebsiteScreen.h"

// The tablet website-template chooser, pushed on the category selector's
// stack in the centre panel. A pick puts the new-item editor in the right
// pane, closes the panel and leaves the selector's stack at its first screen.
class WebsiteController_ipad : public WebsiteScreen
{
    Q_OBJECT

public:
    explicit WebsiteController_ipad(const NewItemContext& context, QObject* parent = nullptr);

    // Back one screen on the selector's stack.
    void back();

protected:
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* root) override;
    void styleAddRow(platform::TableViewCell* cell) override;
    void styleTemplateRow(platform::TableViewCell* cell, bool lastRow) override;
    void openEditor(const std::shared_ptr<Category_Plinvo>& category) override;

private:
    QWidget* m_titleBar = nullptr;
};
