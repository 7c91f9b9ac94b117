#pragma once

#include "lock/EnterPssScreen.h"
#include "lock/TabletLockPage.h"

class LockServices;

// The tablet's master-password unlock screen: the panel centred over a
// background picture for the orientation.
class EnterPssController_ipad : public TabletLockPage<EnterPssScreen>
{
    Q_OBJECT

public:
    explicit EnterPssController_ipad(LockServices& lock, QObject* parent = nullptr);

    void viewDidLoad() override;

protected:
    void loadView() override;
};
