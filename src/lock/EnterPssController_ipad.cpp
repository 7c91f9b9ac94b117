#include "lock/EnterPssController_ipad.h"

#include "browse/root/EditLogItemScreen_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "core/launch/TarnelAppDelegate_ipad.h"
#include "lock/LockLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"

EnterPssController_ipad::EnterPssController_ipad(QObject* parent)
    : EnterPssScreen(parent)
{
}

void EnterPssController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_allView = new QWidget(view);
    m_allView->resize(PanelWidth, PanelHeight);
    buildPanel(m_allView);
    setView(view);
}

void EnterPssController_ipad::viewDidLoad()
{
    EnterPssScreen::viewDidLoad();
    adjustView_dirt(platform::isLandscapeOrientation(interfaceOrientation()));
}

void EnterPssController_ipad::adjustView_dirt(bool landscape)
{
    layOutTabletLockView(view(), m_bgImageV, m_allView, 100, landscape);
}

int EnterPssController_ipad::supportedInterfaceOrientations()
{
    return platform::InterfaceOrientationMaskAll;
}

void EnterPssController_ipad::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    EnterPssScreen::willAnimateRotationToInterfaceOrientation(orientation, duration);
    adjustView_dirt(platform::isLandscapeOrientation(orientation));
}

void EnterPssController_ipad::refreshLists()
{
    auto* device = dynamic_cast<TarnelAppDelegate_ipad*>(AppDelegate::shared());
    if (device)
        device->mainView()->flashData();
}
