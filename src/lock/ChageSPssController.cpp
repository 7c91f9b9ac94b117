/*
 * Builds the phone keypad's views and resets the entry through initData each time the screen comes
 * or goes. The keys themselves come from buildKeypad in the base class, while this class adds the
 * background, the hidden field and the navigation bar. Two settings steer it: mode() decides
 * whether there is a title and Cancel, and m_backStly decides whether the host's full-frame layout
 * is switched on and off around the screen.
 */
#include "lock/ChageSPssController.h"

#include "lock/LockHost.h"
#include "lock/LockServices.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

ChageSPssController::ChageSPssController(LockServices& lock, QObject* parent)
    : PasscodeKeypadScreen(lock, parent)
{
}

void ChageSPssController::loadView()
{
    auto* view = new QWidget;
    view->resize(platform::Window::phoneSize(true));
    m_bgImageV = new platform::ImageView(platform::Image::named("lock_bg.png"), view);
    m_hiddenField = new platform::TextField(view);
    m_hiddenField->setGeometry(-10, -10, 1, 1);
    // Out of the tab chain: typed digits go to the keys.
    m_hiddenField->setFocusPolicy(Qt::NoFocus);
    m_view1 = new QWidget(view);
    m_view1->setGeometry(0, 0, PanelWidth, PanelHeight);
    buildKeypad(view, m_view1);
    setView(view);
}

// Unlock mode gets neither title nor Cancel, so the lock offers no way back from here.
void ChageSPssController::viewDidLoad()
{
    setTexts();
    if (mode() != SimplePassKeypad::Unlock) {
        navigationItem()->setTitle(flowTitle());
        auto* cancel = new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { back(); });
        cancel->setStyle(platform::BarButtonItem::Style::Plain);
        navigationItem()->setLeftBarButtonItem(cancel);
    }
}

void ChageSPssController::viewDidLayoutSubviews()
{
    m_bgImageV->setGeometry(view()->rect());
}

void ChageSPssController::showStly(int stly)
{
    // Asking for the view first makes loadView run, so m_view1 exists when it is moved.
    view();
    m_view1->move(0, stly == 1 ? 30 : 0);
}

void ChageSPssController::viewWillAppear(bool animated)
{
    PasscodeKeypadScreen::viewWillAppear(animated);
    if (m_backStly == 1)
        m_lock.host().setControllViewFrame_isFull(true);
    initData();
}

void ChageSPssController::viewWillDisappear(bool animated)
{
    PasscodeKeypadScreen::viewWillDisappear(animated);
    // Only the settings stack took the bottom bar away; the lock keeps the
    // screen beneath as it was.
    if (m_backStly == 1)
        m_lock.host().setControllViewFrame_isFull(false);
}

void ChageSPssController::viewDidDisappear(bool animated)
{
    PasscodeKeypadScreen::viewDidDisappear(animated);
    initData();
}

PasscodeKeypadScreen* ChageSPssController::makeNextKeypad()
{
    // The new keypad is marked as part of the settings stack before it is shown, because
    // viewWillAppear and viewWillDisappear read that value.
    auto* next = new ChageSPssController(m_lock);
    next->setBackStly(1);
    return next;
}

