#pragma once

#include "lock/PasscodeKeypadScreen.h"

class LockServices;

namespace platform {
class ImageView;
class TextField;
}

// The phone's passcode keypad: the unlock keypad laid over the window
// (mode 2), and each step of turning the passcode on (mode 0) or changing it
// (mode 1) in the settings stack.
class ChageSPssController : public PasscodeKeypadScreen
{
    Q_OBJECT

public:
    explicit ChageSPssController(LockServices& lock, QObject* parent = nullptr);

    int backStly() const { return m_backStly; }
    void setBackStly(int stly) { m_backStly = stly; }

    QWidget* view1() const { return m_view1; }
    platform::TextField* m_inputField() const { return m_hiddenField; }

    // 1 moves the keypad panel down to leave room above it; 0 back to the top.
    void showStly(int stly);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;
    PasscodeKeypadScreen* makeNextKeypad() override;

private:

    int m_backStly = 0;
    platform::ImageView* m_bgImageV = nullptr;
    QWidget* m_view1 = nullptr;
    platform::TextField* m_hiddenField = nullptr;
};
