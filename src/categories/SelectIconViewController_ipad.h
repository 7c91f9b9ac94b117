#pragma once

#include "categories/SelectIconScreen.h"

class QLabel;

// The tablet icon picker: under a header of its own (the selector's stack
// shows no bar) with the title and "Cancel", the grid on the app
// background while it slides in, clear once shown.
class SelectIconViewController_ipad : public SelectIconScreen
{
    Q_OBJECT

public:
    explicit SelectIconViewController_ipad(const ScreenContext& screens, QObject* parent = nullptr);

    QLabel* naviTittleLbel() { view(); return m_naviTittleLbel; }
    platform::Button* cancelBtn() { view(); return m_cancelBtn; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void layoutViews(QWidget* view) override;
    QRect gridFrame() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    QWidget* m_head = nullptr;
    QLabel* m_naviTittleLbel = nullptr;
    platform::Button* m_cancelBtn = nullptr;
};
