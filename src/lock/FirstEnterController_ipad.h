#pragma once

#include "lock/FirstEnterScreen.h"
#include "lock/WizardTabletPage.h"

// The tablet's master-password page of the first-launch wizard, in its slot of the
// wizard's strip for the orientation.
class FirstEnterController_ipad : public WizardTabletPage<FirstEnterScreen>
{
    Q_OBJECT

public:
    explicit FirstEnterController_ipad(QObject* parent = nullptr);
};
