#include "browser/PanelFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

PanelFocus::PanelFocus(QWidget* panel)
    : QObject(panel)
    , m_panel(panel)
    , m_before(QApplication::focusWidget())
{
    panel->installEventFilter(this);
}

bool PanelFocus::eventFilter(QObject* watched, QEvent* event)
{
    // What the panel covered shows again before the panel hides.
    if (watched == m_panel && event->type() == QEvent::Hide && !event->spontaneous())
        m_before.giveBack();
    return QObject::eventFilter(watched, event);
}
