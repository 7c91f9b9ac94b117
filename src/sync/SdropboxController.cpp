/*
 * Fits the shared cloud-sync screen to the phone, mostly by steering the root screen's bottom bar
 * through a hook. A refresh reaches willRefresh first and a successful switch-on reaches
 * didSwitchOn last, so within one switch action the hiding wins over the showing. The flag set
 * there makes the next disappearance leave the bar alone.
 */
#include "sync/SdropboxController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

SdropboxController::SdropboxController(const SyncContext& sync, QObject* parent)
    : SdropboxScreen(sync, 70, parent)
{
}

void SdropboxController::loadView()
{
    const platform::Window* window = platform::Window::current();
    setView(makeView(window ? window->pointSize() : platform::Window::phoneSize(true), nullptr));
}

void SdropboxController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Record Service Sync"));
}

void SdropboxController::setBottomBarHidden(bool hidden)
{
    if (m_sync.setControllViewFrame_isFull)
        m_sync.setControllViewFrame_isFull(hidden);
}

// Runs on each refresh, so the test for an existing left button keeps a presented screen from
// getting a new Cancel button every time.
void SdropboxController::willRefresh()
{
    if (m_backStly != 1) {
        setBottomBarHidden(false);
        return;
    }
    if (!navigationItem()->leftBarButtonItem())
        navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] {
            cancel();
        }));
}

void SdropboxController::didSwitchOn()
{
    setBottomBarHidden(true);
    m_isDown = true;
}

// With backStly 1, a switch-on sets the flag, the first disappearance only clears it, and the next
// one shows the bar.
void SdropboxController::viewWillDisappear(bool animated)
{
    SdropboxScreen::viewWillDisappear(animated);
    if (m_backStly == 1 && !m_isDown)
        setBottomBarHidden(false);
    else
        m_isDown = false;
}

void SdropboxController::cancel()
{
    dismissViewController(true);
}
