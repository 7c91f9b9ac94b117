/*
 * Filters mouse events of the native window holding an area, before Qt hands them to widgets.
 * start() installs the filter and stop() removes it, except while a caught press is held: then the
 * release removes it, so that release is still swallowed.
 */
#include "platform/ui/PressCatcher.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

PressCatcher::PressCatcher(QWidget* area)
    : QObject(area)
    , m_area(area)
{
}

void PressCatcher::start(std::function<QWidget*()> spared)
{
    m_spared = std::move(spared);
    m_catching = true;
    QWindow* window = m_area->window()->windowHandle();
    // The filter is moved only when the area now lies in another window than the one watched.
    if (window == m_window)
        return;
    unwatch();
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void PressCatcher::stop()
{
    m_catching = false;
    if (!m_holdingPress)
        unwatch();
}

void PressCatcher::unwatch()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool PressCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!m_catching || !m_area->isVisible())
            return false;
        // The event's position is relative to the window, so both hit tests map it from the
        // top-level widget.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* top = m_area->window();
        if (!m_area->rect().contains(m_area->mapFrom(top, at)))
            return false;
        QWidget* spared = m_spared ? m_spared() : nullptr;
        if (spared && spared->isVisible() && spared->rect().contains(spared->mapFrom(top, at)))
            return false;
        // Set before the signal, so a slot calling stop() leaves the filter in place for the
        // release.
        m_holdingPress = true;
        emit caught();
        return true;
    }
    case QEvent::MouseMove:
        return m_holdingPress;
    case QEvent::MouseButtonRelease: {
        if (!m_holdingPress)
            return false;
        m_holdingPress = false;
        if (!m_catching)
            unwatch();
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
