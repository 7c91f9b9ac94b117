/*
 * Gives the password-change step its tablet form: the controls sit in a title bar built along with
 * the view, while entry handling and the order of steps come from the base class.
 */
#include "lock/security/ChageMPssController_ipad.h"

#include "lock/security/SecurityLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextField.h"

ChageMPssController_ipad::ChageMPssController_ipad(LockServices& lock, QObject* parent)
    : ChageMPssController(lock, parent)
{
}

QWidget* ChageMPssController_ipad::makeTitleBar()
{
    // The base loadView calls this, so the button exists by the time viewDidLoad sets its title.
    m_rightBtn = new platform::Button;
    m_rightBtn->setObjectName("rightBtn");
    m_rightBtn->setTitleColor(platform::Color::grey(191));
    connect(m_rightBtn, &platform::Button::clicked, this, [this] { next(); });
    return SecurityLook::makeTabletTitleBar(QStringLiteral("Change Master Psd"), [this] { back(); }, nullptr,
                                            m_rightBtn);
}

void ChageMPssController_ipad::viewDidLoad()
{
    // Takes the place of the base version, which would fill the navigation item with Cancel and
    // Next buttons.
    m_rightBtn->setTitle(logic().nextTitle());
    initData();
}

void ChageMPssController_ipad::viewWillAppear(bool animated)
{
    ChageMPssController::viewWillAppear(animated);
    inputField()->becomeFirstResponder();
}
