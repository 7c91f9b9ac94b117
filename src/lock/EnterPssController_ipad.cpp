#include "lock/EnterPssController_ipad.h"

#include "browse/root/EditLogItemScreen_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "core/launch/TarnelAppDelegate_ipad.h"

EnterPssController_ipad::EnterPssController_ipad(QObject* parent)
    : TabletLockPage<EnterPssScreen>(100, parent)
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

void EnterPssController_ipad::refreshLists()
{
    auto* device = dynamic_cast<TarnelAppDelegate_ipad*>(AppDelegate::shared());
    if (device)
        device->mainView()->flashData();
}
