/*
 * Puts Cancel and Done into the navigation bar and leaves the text and its result to NoteScreen;
 * both buttons end in back, Done after handing over the note.
 */
#include "edit/NoteViewController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"

NoteViewController::NoteViewController(QObject* parent)
    : NoteScreen(parent)
{
}

void NoteViewController::viewDidLoad()
{
    setTitle(QStringLiteral("Note"));
    navigationItem()->setTitle(QStringLiteral("Note"));
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { back(); }));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(QStringLiteral("Done"), [this] { done(); }));
    NoteScreen::viewDidLoad();
}

void NoteViewController::back()
{
    // Outside a navigation stack there is nothing to pop, and back does nothing.
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
