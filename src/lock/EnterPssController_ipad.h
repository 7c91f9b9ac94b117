#pragma once

#include "lock/EnterPssScreen.h"

namespace platform {
class ImageView;
}

// The tablet's master-password unlock screen: the panel centred over a
// background picture for the orientation.
class EnterPssController_ipad : public EnterPssScreen
{
    Q_OBJECT

public:
    explicit EnterPssController_ipad(QObject* parent = nullptr);

    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }

    void viewDidLoad() override;
    void adjustView_dirt(bool landscape);

    bool shouldAutorotate() override { return true; }
    int supportedInterfaceOrientations() override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

protected:
    void loadView() override;
    void refreshLists() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
};
