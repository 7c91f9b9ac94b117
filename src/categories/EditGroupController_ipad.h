#pragma once

#include "categories/EditGroupScreen.h"

namespace platform {
class Button;
}

// The tablet group manager: a header of its own with the title, a back
// button (hidden in the popover) and "Edit" / "Done". Opened from the
// category overview it is pushed inside the category pane (close style 0);
// from the item editor it shows in the main screen's popover (close style 1).
class EditGroupController_ipad : public EditGroupScreen
{
    Q_OBJECT

public:
    EditGroupController_ipad(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

    platform::Button* editBtn() { view(); return m_editBtn; }
    platform::Button* leftBtn() { view(); return m_leftBtn; }

    void cancel() override;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void showEditSwitch(bool editing) override;
    void styleRow(platform::TableViewCell* cell, int row) override;
    void afterAskedDelete() override;
    void switchTableEditing(bool editing) override;

private:
    QWidget* m_head = nullptr;
    platform::Button* m_editBtn = nullptr;
    platform::Button* m_leftBtn = nullptr;
};
