#include "lock/security/SetSPssController_ipad.h"

#include "lock/ChageSPssController_ipad.h"
#include "lock/security/SecurityLook.h"

SetSPssController_ipad::SetSPssController_ipad(QObject* parent)
    : SetSPssController(parent)
{
}

QWidget* SetSPssController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Simple Password"), [this] { back(); });
}


platform::ViewController* SetSPssController_ipad::makeKeypad(int mode, int step)
{
    auto* keypad = new ChageSPssController_ipad;
    keypad->setSelIndex(step);
    keypad->setMode(mode);
    keypad->setSetSPassContor(this);
    return keypad;
}
