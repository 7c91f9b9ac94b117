#include "lock/HintSetController_ipad.h"

#include "lock/WizardPageLayout.h"
#include "platform/ui/ImageView.h"

HintSetController_ipad::HintSetController_ipad(QObject* parent)
    : HintSetScreen(parent)
{
}

void HintSetController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_allView = new QWidget(view);
    m_allView->resize(320, PanelHeight);
    buildPanel(m_allView);
    setView(view);
}

void HintSetController_ipad::adjustView_dirt(bool landscape)
{
    WizardPageLayout::layOutTabletPage(view(), m_bgImageV, m_allView, 4, "ipad_bg5", landscape);
}
