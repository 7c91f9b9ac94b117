#include "platform/cloudpanel/CloudLinkScreen.h"

#include "platform/cloudpanel/CloudLinkPanel.h"

#include <QEvent>

namespace platform {

CloudLinkScreen::CloudLinkScreen(CloudLinkPanel* panel, QObject* parent)
    : ViewController(parent)
    , m_panel(panel)
{
    m_panel->installEventFilter(this);
}

void CloudLinkScreen::loadView()
{
    setView(m_panel);
}

bool CloudLinkScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The panel closes before it hands over the link, so the screen below is
    // back on view when the link completes.
    if (watched == m_panel && event->type() == QEvent::Close && presentingViewController())
        dismissViewController(false);
    return ViewController::eventFilter(watched, event);
}

} // namespace platform
