#include "lock/FirstEnterController.h"

#include "lock/WizardPageLayout.h"

FirstEnterController::FirstEnterController(QObject* parent)
    : FirstEnterScreen(parent)
{
}

void FirstEnterController::loadView()
{
    QWidget* view = WizardPageLayout::makePhonePage(&m_bgView, PanelHeight);
    buildPanel(m_bgView);
    setView(view);
}

void FirstEnterController::viewDidLoad()
{
    FirstEnterScreen::viewDidLoad();
    WizardPageLayout::liftPanelOnShortPhones(m_bgView);
}
