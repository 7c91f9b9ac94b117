#pragma once

#include "lock/security/PassSecurityController.h"

class LockServices;

// The tablet's Security screen: its own title bar with a back control, and
// rows that open the tablet screens.
class PassSecurityController_ipad : public PassSecurityController
{
    Q_OBJECT

public:
    explicit PassSecurityController_ipad(LockServices& lock, QObject* parent = nullptr);

    void viewDidLoad() override;

protected:
    QWidget* makeTitleBar() override;
    platform::ViewController* screenFor(PassSecurityLogic::Destination destination) override;
};
