#include "lock/security/PassSecurityController_ipad.h"

#include "lock/security/ChageMPssController_ipad.h"
#include "lock/security/PassSelectController_ipad.h"
#include "lock/security/SecurityLook.h"
#include "lock/security/SetSPssController_ipad.h"
#include "lock/security/TryTimesController_ipad.h"

using Destination = PassSecurityLogic::Destination;

PassSecurityController_ipad::PassSecurityController_ipad(QObject* parent)
    : PassSecurityController(parent)
{
}

QWidget* PassSecurityController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Security"), [this] { back(); });
}

void PassSecurityController_ipad::viewDidLoad()
{
    initData();
}


platform::ViewController* PassSecurityController_ipad::screenFor(Destination destination)
{
    switch (destination) {
    case Destination::ChangeMasterPassword: {
        auto* step = new ChageMPssController_ipad;
        step->setSelIndex(0);
        step->setPassCancleController(this);
        return step;
    }
    case Destination::SimplePassword:
        return new SetSPssController_ipad;
    case Destination::LimitAttempts:
        return new TryTimesController_ipad;
    case Destination::AutoLockPicker:
        return new PassSelectController_ipad(PassSelectLogic::AutoLockInterval);
    case Destination::ClipboardPicker:
        return new PassSelectController_ipad(PassSelectLogic::ClearClipboard);
    case Destination::None:
        break;
    }
    return nullptr;
}
