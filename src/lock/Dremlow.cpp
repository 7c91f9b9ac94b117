/*
 * Keeps one shared listener on the platform's event hook and passes the time of each reported
 * event to the current delegate, or drops it when there is none.
 */
#include "lock/Dremlow.h"

#include "lock/getAppLockDate.h"
#include "platform/app/Clock.h"
#include "platform/ui/EventHook.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// Made once and kept while the application object lives.
QPointer<Dremlow> g_shared;
}

Dremlow* Dremlow::sharedDremlow()
{
    if (!g_shared)
        g_shared = new Dremlow;
    return g_shared;
}

void Dremlow::forgetDelegate(getAppLockDate* delegate)
{
    // The comparison keeps a delegate that is going away from clearing another one set after it.
    if (g_shared && g_shared->m_delegate == delegate)
        g_shared->m_delegate = nullptr;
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
