#pragma once

#include "lock/HintSetScreen.h"
#include "lock/WizardPhonePage.h"

// The phone's hint page of the first-launch wizard.
class HintSetController : public WizardPhonePage<HintSetScreen>
{
    Q_OBJECT

public:
    explicit HintSetController(QObject* parent = nullptr);
};
