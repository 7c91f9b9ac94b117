/*
 * Runs a step now or parks it in an application-wide event filter until no mouse button is down.
 * The waiting object is a child of owner, and removes itself after one use.
 */
#include "edit/AfterPointerRelease.h"

#include "platform/app/Timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

void AfterPointerRelease::run(QObject* owner, std::function<void()> step)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        step();
        return;
    }
    new AfterPointerRelease(owner, std::move(step));
}

AfterPointerRelease::AfterPointerRelease(QObject* owner, std::function<void()> step)
    : QObject(owner)
    , m_step(std::move(step))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterPointerRelease::eventFilter(QObject*, QEvent* event)
{
    // With two buttons held, the first release is passed over and the last one counts.
    if (event->type() != QEvent::MouseButtonRelease || QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The release reaches its widget first.
    platform::Timer::performAfterDelay(0, parent(), m_step);
    // Deletion waits because this object's own filter call is still running.
    deleteLater();
    return false;
}
