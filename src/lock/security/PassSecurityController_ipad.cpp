/*
 * Adapts the Security screen to the tablet: supplies a title bar whose back control calls back(),
 * and names the tablet screen classes from which makeScreen builds the one for a requested
 * destination.
 */
#include "lock/security/PassSecurityController_ipad.h"

#include "lock/security/ChageMPssController_ipad.h"
#include "lock/security/PassSelectController_ipad.h"
#include "lock/security/SecurityLook.h"
#include "lock/security/SetSPssController_ipad.h"
#include "lock/security/TryTimesController_ipad.h"

using Destination = PassSecurityLogic::Destination;

PassSecurityController_ipad::PassSecurityController_ipad(LockServices& lock, QObject* parent)
    : PassSecurityController(lock, parent)
{
}

QWidget* PassSecurityController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Security"), [this] { back(); });
}

void PassSecurityController_ipad::viewDidLoad()
{
    // The title is already fixed in the title bar, so only the row values need loading.
    initData();
}


platform::ViewController* PassSecurityController_ipad::screenFor(Destination destination)
{
    return makeScreen<ChageMPssController_ipad, SetSPssController_ipad, TryTimesController_ipad,
                      PassSelectController_ipad>(destination);
}
