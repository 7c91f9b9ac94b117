#include "lock/FirstEnterController.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

FirstEnterController::FirstEnterController(QObject* parent)
    : FirstEnterScreen(parent)
{
}

void FirstEnterController::loadView()
{
    auto* view = new QWidget;
    view->resize(320, 568);
    auto* bg = new platform::ImageView(platform::Image::named("lock_bg.png"), view);
    bg->setGeometry(0, 0, 320, 568);
    m_bgView = new QWidget(view);
    m_bgView->setGeometry(0, 140, 320, PanelHeight);
    buildPanel(m_bgView);
    setView(view);
}

void FirstEnterController::viewDidLoad()
{
    FirstEnterScreen::viewDidLoad();
    // Short phones lift the panel clear of the keyboard.
    const platform::Window* window = platform::Window::current();
    if (window && window->pointSize().height() < 500)
        m_bgView->move(m_bgView->x(), 60);
}
