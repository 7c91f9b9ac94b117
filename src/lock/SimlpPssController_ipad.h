#pragma once

#include "lock/PasscodeKeypadScreen.h"
#include "lock/TabletLockPage.h"

class LockServices;

namespace platform {
class TextField;
}

// The tablet's unlock keypad, centred over a background picture for the
// orientation. It sets itself up once, when its view loads.
class SimlpPssController_ipad : public TabletLockPage<PasscodeKeypadScreen>
{
    Q_OBJECT

public:
    explicit SimlpPssController_ipad(LockServices& lock, QObject* parent = nullptr);

    platform::TextField* m_inputField() const { return m_hiddenField; }

    void viewDidLoad() override;

protected:
    void loadView() override;

private:
    platform::TextField* m_hiddenField = nullptr;
};
