#pragma once

#include "browse/root/Lite_ShowViewController.h"

class MainViewController_ipad;

// The tablet picture tour, presented modally by the tablet main screen and
// kept by it; it lays itself out for the orientation.
class Lite_ShowViewController_ipad : public Lite_ShowViewController
{
    Q_OBJECT

public:
    Lite_ShowViewController_ipad(const platform::UserDefaults& defaults, MainViewController_ipad* mainView);

    qint64 order() const { return m_order; }
    // The start order of the next layout (see Lite_ShowViewController_iphone::initData).
    void setOrder(qint64 order) { m_order = order; }

    // Builds the pages at the screen size of the orientation.
    void initData(bool landscape);
    // Dismisses the tour, then resets it to the first page.
    void cancel() override;
    void doUpdate();
    // Back to the first page without animation.
    void aa();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    int supportedInterfaceOrientations() override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

protected:
    double pageWidth() override;

private:
    MainViewController_ipad* m_mainView;
    qint64 m_order = 0;
};
