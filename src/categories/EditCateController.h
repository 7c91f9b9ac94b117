#pragma once

#include "categories/EditCateScreen.h"

// The phone category editor: "Cancel" and "Save" in its navigation bar, the
// root screen's bottom bar hidden while it shows, and the icon picker over a
// picture of the editor.
class EditCateController : public EditCateScreen
{
    Q_OBJECT

public:
    EditCateController(const ScreenContext& screens, const RootHooks& root, QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    void setTitleText(const QString& title) override;
    SelectIconScreen* makeIconPicker() override;
};
