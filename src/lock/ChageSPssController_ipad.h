#pragma once

#include "lock/PasscodeKeypadScreen.h"

class LockServices;

namespace platform {
class Button;
}

// The tablet's keypad for each step of turning the passcode on (mode 0) or
// changing it (mode 1), in the settings panel's stack.
class ChageSPssController_ipad : public PasscodeKeypadScreen
{
    Q_OBJECT

public:
    explicit ChageSPssController_ipad(LockServices& lock, QObject* parent = nullptr);

    QLabel* naviLbel() const { return m_naviLbel; }
    // Leaves the flow, back to the settings screen.
    platform::Button* cancelBtn() const { return m_cancelBtn; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;
    PasscodeKeypadScreen* makeNextKeypad() override;

private:
    QLabel* m_naviLbel = nullptr;
    platform::Button* m_cancelBtn = nullptr;
    QWidget* m_panel = nullptr;
};
