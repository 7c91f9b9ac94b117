/*
 * Assembles the tablet unlock screen from the page template's backdrop and panel, which the base
 * class fills, then adjusts it to the orientation once loaded.
 */
#include "lock/EnterPssController_ipad.h"

EnterPssController_ipad::EnterPssController_ipad(LockServices& lock, QObject* parent)
    : TabletLockPage<EnterPssScreen>(lock, 100, parent)
{
}

void EnterPssController_ipad::loadView()
{
    QWidget* view = makeBackdrop();
    buildPanel(makePanel(view));
    setView(view);
}

void EnterPssController_ipad::viewDidLoad()
{
    EnterPssScreen::viewDidLoad();
    adjustToCurrentOrientation();
}

