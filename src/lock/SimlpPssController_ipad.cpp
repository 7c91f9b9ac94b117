#include "lock/SimlpPssController_ipad.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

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
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    platform::ViewAnimation::setFrame(view(), QRect(QPoint(0, 0), size));
    m_bgImageV->setGeometry(0, 0, size.width(), size.height());
    m_bgImageV->setImage(platform::Image::named(landscape ? "ipad_bg7_hp.png" : "ipad_bg7_sp.png"));
    m_allView->move((size.width() - m_allView->width()) / 2, (size.height() - m_allView->height()) / 2 - 50);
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
