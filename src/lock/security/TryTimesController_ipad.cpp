#include "lock/security/TryTimesController_ipad.h"

#include "lock/security/PassSelectController_ipad.h"
#include "lock/security/SecurityLook.h"
#include "platform/ui/NavigationController.h"

TryTimesController_ipad::TryTimesController_ipad(QObject* parent)
    : TryTimesController(parent)
{
}

QWidget* TryTimesController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Limit Attempts"), [this] { back(); });
}

void TryTimesController_ipad::back()
{
    if (navigationController())
        navigationController()->popViewController(true);
}

platform::ViewController* TryTimesController_ipad::makePicker(int mode)
{
    return new PassSelectController_ipad(mode);
}
