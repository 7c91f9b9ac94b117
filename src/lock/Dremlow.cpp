#include "lock/Dremlow.h"

#include "lock/getAppLockDate.h"
#include "platform/app/Clock.h"
#include "platform/ui/EventHook.h"

#include <QCoreApplication>

Dremlow* Dremlow::sharedDremlow()
{
    // Made once and kept for the process.
    static Dremlow* shared = new Dremlow;
    return shared;
}

Dremlow::Dremlow()
    : QObject(QCoreApplication::instance())
{
    setupEventHandler();
}

void Dremlow::setupEventHandler()
{
    platform::EventHook::shared()->setListener([this] { showTouches(); });
}

void Dremlow::showTouches()
{
    if (m_delegate)
        m_delegate->saveLockDate(platform::Clock::now());
}
