/*
 * Puts the form into strip slot 3, with background "ipad_bg4".
 */
#include "lock/FirstEnterController_ipad.h"

FirstEnterController_ipad::FirstEnterController_ipad(QObject* parent)
    : WizardTabletPage<FirstEnterScreen>(3, QStringLiteral("ipad_bg4"), parent)
{
}
