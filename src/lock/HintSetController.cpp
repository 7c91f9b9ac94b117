#include "lock/HintSetController.h"

#include "lock/WizardPageLayout.h"

HintSetController::HintSetController(QObject* parent)
    : HintSetScreen(parent)
{
}

void HintSetController::loadView()
{
    QWidget* view = WizardPageLayout::makePhonePage(&m_bgView, PanelHeight);
    buildPanel(m_bgView);
    setView(view);
}

void HintSetController::viewDidLoad()
{
    HintSetScreen::viewDidLoad();
    WizardPageLayout::liftPanelOnShortPhones(m_bgView);
}
