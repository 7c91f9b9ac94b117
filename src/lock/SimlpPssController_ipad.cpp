#include "lock/SimlpPssController_ipad.h"

#include "platform/ui/TextField.h"

SimlpPssController_ipad::SimlpPssController_ipad(LockServices& lock, QObject* parent)
    : TabletLockPage<PasscodeKeypadScreen>(lock, 50, parent)
{
    setMode(SimplePassKeypad::Unlock);
}

void SimlpPssController_ipad::loadView()
{
    QWidget* view = makeBackdrop();
    m_hiddenField = new platform::TextField(view);
    m_hiddenField->setGeometry(-10, -10, 1, 1);
    buildKeypad(makePanel(view));
    setView(view);
}

void SimlpPssController_ipad::viewDidLoad()
{
    setTexts();
    initData();
    adjustToCurrentOrientation();
}
