/*
 * Gives the simple password settings a tablet title bar with a fixed title, and swaps in the
 * tablet keypad, set up with step, mode and this screen as the keeper of the new passcode.
 */
#include "lock/security/SetSPssController_ipad.h"

#include "lock/ChageSPssController_ipad.h"
#include "lock/security/SecurityLook.h"

SetSPssController_ipad::SetSPssController_ipad(LockServices& lock, QObject* parent)
    : SetSPssController(lock, parent)
{
}

QWidget* SetSPssController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Simple Password"), [this] { back(); });
}


platform::ViewController* SetSPssController_ipad::makeKeypad(int mode, int step)
{
    auto* keypad = new ChageSPssController_ipad(m_lock);
    keypad->setSelIndex(step);
    keypad->setMode(mode);
    keypad->setSetSPassContor(this);
    return keypad;
}
