/*
 * Only constructs the page; layout and behaviour come from its bases.
 */
#include "lock/HintSetController.h"

HintSetController::HintSetController(QObject* parent)
    : WizardPhonePage<HintSetScreen>(parent)
{
}
