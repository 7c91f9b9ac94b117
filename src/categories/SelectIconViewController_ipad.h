#pragma once

#include "categories/SelectIconScreen.h"

// The tablet icon picker: the grid on the app background while it slides in,
// clear once shown.
class SelectIconViewController_ipad : public SelectIconScreen
{
    Q_OBJECT

public:
    explicit SelectIconViewController_ipad(const ScreenContext& screens, QObject* parent = nullptr);

protected:
    void layoutViews(QWidget* view) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
