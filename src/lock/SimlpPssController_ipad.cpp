/*
 * Assembles the tablet's unlock keypad: loadView() builds backdrop, panel and keys, then
 * viewDidLoad() fills in the texts, clears the input and places the panel.
 */
#include "lock/SimlpPssController_ipad.h"

#include "platform/ui/TextField.h"

SimlpPssController_ipad::SimlpPssController_ipad(LockServices& lock, QObject* parent)
    : TabletLockPage<PasscodeKeypadScreen>(lock, 50, parent)
{
    // Set before the view loads, since setTexts() picks its wording by mode.
    setMode(SimplePassKeypad::Unlock);
}

void SimlpPssController_ipad::loadView()
{
    QWidget* view = makeBackdrop();
    m_hiddenField = new platform::TextField(view);
    // One point at -10, -10 lies outside the view, so the field is never seen.
    m_hiddenField->setGeometry(-10, -10, 1, 1);
    // Out of the tab chain: typed digits go to the keys.
    m_hiddenField->setFocusPolicy(Qt::NoFocus);
    buildKeypad(view, makePanel(view));
    setView(view);
}

void SimlpPssController_ipad::viewDidLoad()
{
    setTexts();
    initData();
    adjustToCurrentOrientation();
}
