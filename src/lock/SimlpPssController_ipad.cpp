#include "lock/SimlpPssController_ipad.h"

#include "lock/LockLook.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/TextField.h"

SimlpPssController_ipad::SimlpPssController_ipad(QObject* parent)
    : PasscodeKeypadScreen(parent)
{
    setMode(SimplePassKeypad::Unlock);
}

void SimlpPssController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_hiddenField = new platform::TextField(view);
    m_hiddenField->setGeometry(-10, -10, 1, 1);
    m_allView = new QWidget(view);
    m_allView->resize(PanelWidth, PanelHeight);
    buildKeypad(m_allView);
    setView(view);
}

void SimlpPssController_ipad::viewDidLoad()
{
    setTexts();
    initData();
    adjustView_dirt(platform::isLandscapeOrientation(interfaceOrientation()));
}

void SimlpPssController_ipad::adjustView_dirt(bool landscape)
{
    layOutTabletLockView(view(), m_bgImageV, m_allView, 50, landscape);
}

int SimlpPssController_ipad::supportedInterfaceOrientations()
{
    return platform::InterfaceOrientationMaskAll;
}

void SimlpPssController_ipad::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    PasscodeKeypadScreen::willAnimateRotationToInterfaceOrientation(orientation, duration);
    adjustView_dirt(platform::isLandscapeOrientation(orientation));
}
