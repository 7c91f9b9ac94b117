#include "lock/FirstEnterController_ipad.h"

#include "lock/WizardPageLayout.h"
#include "platform/ui/ImageView.h"

FirstEnterController_ipad::FirstEnterController_ipad(QObject* parent)
    : FirstEnterScreen(parent)
{
}

void FirstEnterController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_allView = new QWidget(view);
    m_allView->resize(320, PanelHeight);
    buildPanel(m_allView);
    setView(view);
}

void FirstEnterController_ipad::adjustView_dirt(bool landscape)
{
    WizardPageLayout::layOutTabletPage(view(), m_bgImageV, m_allView, 3, "ipad_bg4", landscape);
}
