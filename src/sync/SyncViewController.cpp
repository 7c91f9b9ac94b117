/*
 * Gives the base menu the phone's size, title and row screens; the base builds the table and
 * pushes what cloudScreen() or backupScreen() returns.
 */
#include "sync/SyncViewController.h"

#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "sync/BackUpAndRestoreViewController.h"
#include "sync/SdropboxController.h"

SyncViewController::SyncViewController(const SyncContext& sync, QObject* parent)
    : SyncMenuScreen(sync, parent)
{
}

void SyncViewController::loadView()
{
    // With no current window the view still gets a size, from phoneSize(true).
    const platform::Window* window = platform::Window::current();
    setView(makeView(window ? window->pointSize() : platform::Window::phoneSize(true), nullptr));
}

void SyncViewController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Sync"));
}

platform::ViewController* SyncViewController::cloudScreen()
{
    auto* screen = new SdropboxController(m_sync);
    // The overview's sync button presents this screen with 1; pushed from the menu it gets 0.
    screen->setBackStly(0);
    return screen;
}

platform::ViewController* SyncViewController::backupScreen()
{
    auto* screen = new BackUpAndRestoreViewController(m_sync.screens, m_sync.backup);
    screen->setIsIntroduce(0);
    return screen;
}
