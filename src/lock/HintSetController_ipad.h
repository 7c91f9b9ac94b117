#pragma once

#include "lock/HintSetScreen.h"
#include "lock/WizardTabletPage.h"

// The tablet's hint page of the first-launch wizard, in its slot of the
// wizard's strip for the orientation.
class HintSetController_ipad : public WizardTabletPage<HintSetScreen>
{
    Q_OBJECT

public:
    explicit HintSetController_ipad(QObject* parent = nullptr);
};
