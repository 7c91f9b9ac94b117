#pragma once

#include "categories/EditGroupScreen.h"

// The phone group manager: "Groups" in its navigation bar with "Cancel" on
// the left and "Edit" / "Done" on the right. Opened from the category
// overview it is presented modally in a stack of its own (close style 1);
// from the item editor it is pushed on the editor's stack (close style 0).
class EditGroupController : public EditGroupScreen
{
    Q_OBJECT

public:
    EditGroupController(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

    void cancel() override;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void showEditSwitch(bool editing) override;
    void styleRow(platform::TableViewCell* cell, int row) override;
};
