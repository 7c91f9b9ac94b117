#pragma once

#include "categories/EditCateScreen.h"

class QLabel;

namespace platform {
class Button;
}

// The tablet category editor: a header of its own with the title label and
// the "Cancel" and "Save" buttons; the keyboard inset follows the
// orientation, and a save refreshes the main screen's panes.
class EditCateController_ipad : public EditCateScreen
{
    Q_OBJECT

public:
    EditCateController_ipad(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

    QLabel* naviTittleLbel() { view(); return m_naviTittleLbel; }
    platform::Button* cancelBtn() { view(); return m_cancelBtn; }
    platform::Button* saveBtn() { view(); return m_saveBtn; }

    // Lays the screen out again (after a rotation); with fresh, the working
    // template is copied anew (unsaved template work is dropped).
    void initData(bool fresh);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void setTitleText(const QString& title) override;
    SelectIconScreen* makeIconPicker() override;
    void afterSave() override;
    void styleTemplateRow(platform::TableViewCell* cell) override;

private:
    QWidget* m_head = nullptr;
    QLabel* m_naviTittleLbel = nullptr;
    platform::Button* m_cancelBtn = nullptr;
    platform::Button* m_saveBtn = nullptr;
};
