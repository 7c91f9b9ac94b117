/*
 * Gives the base slot 4, equal to FirstIntroductLogic::HintPage, and its picture.
 */
#include "lock/HintSetController_ipad.h"

HintSetController_ipad::HintSetController_ipad(QObject* parent)
    : WizardTabletPage<HintSetScreen>(4, QStringLiteral("ipad_bg5"), parent)
{
}
