/*
 * Fits the attempt-limit screen to the tablet by overriding two factory methods, one for a title
 * bar whose control calls back() and one for the picker.
 */
#include "lock/security/TryTimesController_ipad.h"

#include "lock/security/PassSelectController_ipad.h"
#include "lock/security/SecurityLook.h"

TryTimesController_ipad::TryTimesController_ipad(LockServices& lock, QObject* parent)
    : TryTimesController(lock, parent)
{
}

QWidget* TryTimesController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Limit Attempts"), [this] { back(); });
}


platform::ViewController* TryTimesController_ipad::makePicker(int mode)
{
    return new PassSelectController_ipad(m_lock, mode);
}
