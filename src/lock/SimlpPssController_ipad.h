#pragma once

#include "lock/PasscodeKeypadScreen.h"

namespace platform {
class ImageView;
class TextField;
}

// The tablet's unlock keypad, centred over a background picture for the
// orientation. It sets itself up once, when its view loads.
class SimlpPssController_ipad : public PasscodeKeypadScreen
{
    Q_OBJECT

public:
    explicit SimlpPssController_ipad(QObject* parent = nullptr);

    QWidget* allView() const { return m_allView; }
    platform::ImageView* bgImageV() const { return m_bgImageV; }
    platform::TextField* m_inputField() const { return m_hiddenField; }

    void viewDidLoad() override;
    void adjustView_dirt(bool landscape);

    bool shouldAutorotate() override { return true; }
    int supportedInterfaceOrientations() override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

protected:
    void loadView() override;

private:
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_allView = nullptr;
    platform::TextField* m_hiddenField = nullptr;
};
