/*
 * Only passes the parent on to the phone page template around the form.
 */
#include "lock/FirstEnterController.h"

FirstEnterController::FirstEnterController(QObject* parent)
    : WizardPhonePage<FirstEnterScreen>(parent)
{
}
