/*
 * Puts the picker's title in the tablet title bar; makeTitleBar must run first, since it fills the
 * label that showTitle then writes to.
 */
#include "lock/security/PassSelectController_ipad.h"

#include "lock/security/SecurityLook.h"

#include <QLabel>

PassSelectController_ipad::PassSelectController_ipad(LockServices& lock, int stlyMode, QObject* parent)
    : PassSelectController(lock, stlyMode, parent)
{
}

QWidget* PassSelectController_ipad::makeTitleBar()
{
    return SecurityLook::makeTabletTitleBar(QString(), [this] { back(); }, &m_naviLbel);
}

void PassSelectController_ipad::showTitle(const QString& title)
{
    m_naviLbel->setText(title);
}

