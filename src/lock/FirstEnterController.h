#pragma once

#include "lock/FirstEnterScreen.h"
#include "lock/WizardPhonePage.h"

// The phone's master-password page of the first-launch wizard.
class FirstEnterController : public WizardPhonePage<FirstEnterScreen>
{
    Q_OBJECT

public:
    explicit FirstEnterController(QObject* parent = nullptr);
};
