#pragma once

#include "lock/security/ChageMPssController.h"

class LockServices;

namespace platform {
class Button;
}

// The tablet's step of a master-password change: its own title bar with a
// back control and the Next / Done button in place of navigation buttons.
class ChageMPssController_ipad : public ChageMPssController
{
    Q_OBJECT

public:
    explicit ChageMPssController_ipad(LockServices& lock, QObject* parent = nullptr);

    platform::Button* rightBtn() const { return m_rightBtn; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

protected:
    QWidget* makeTitleBar() override;
    ChageMPssController* makeStep() override { return new ChageMPssController_ipad(m_lock); }
    bool focusesOnLoad() const override { return false; }

private:
    platform::Button* m_rightBtn = nullptr;
};
