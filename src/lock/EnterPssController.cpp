/*
 * Lays out the phone unlock screen: loadView creates a full-size background and a panel that the
 * base class fills, and each layout pass stretches the first and places the second.
 */
#include "lock/EnterPssController.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/Window.h"

EnterPssController::EnterPssController(LockServices& lock, QObject* parent)
    : EnterPssScreen(lock, parent)
{
}

void EnterPssController::loadView()
{
    auto* view = new QWidget;
    view->resize(platform::Window::phoneSize(true));
    m_bgImageV = new platform::ImageView(platform::Image::named("lock_bg.png"), view);
    m_panel = new QWidget(view);
    m_panel->resize(PanelWidth, PanelHeight);
    buildPanel(m_panel);
    setView(view);
}

void EnterPssController::viewDidLayoutSubviews()
{
    const QSize size = view()->size();
    m_bgImageV->setGeometry(0, 0, size.width(), size.height());
    // Tall screens (above 500 points) leave more room above the panel.
    const int top = size.height() > 500 ? 150 : 110;
    // Centred across, with a fixed top: a height of 568 gives 150, while 480, or exactly 500,
    // gives 110.
    m_panel->move((size.width() - PanelWidth) / 2, top);
}

