#pragma once

#include "lock/security/SetSPssController.h"

class LockServices;

// The tablet's simple password settings: its own title bar with a back
// control; it opens the tablet keypad.
class SetSPssController_ipad : public SetSPssController
{
    Q_OBJECT

public:
    explicit SetSPssController_ipad(LockServices& lock, QObject* parent = nullptr);

    void viewDidLoad() override {}

protected:
    QWidget* makeTitleBar() override;
    platform::ViewController* makeKeypad(int mode, int step) override;
};
