#pragma once

#include "shared/RootHooks.h"
#include "shared/ScreenContext.h"

#include <QUrl>

#include <functional>
#include <memory>

class getGroupDelegate;
class Group;
class ImagePickerController;
class Logitem;

namespace platform {
class MailComposeViewController;
class ViewController;
}

// What the item editor screens of one app instance are given: the screen
// context, the root screen's hooks and the pieces of other subsystems the
// editor reaches through the app layer. A piece left empty is absent: the
// editor goes without it.
struct EditContext
{
    ScreenContext screens;
    RootHooks root;
    // The group manager as the editor's group picker: the choice so far
    // (kind 1 none, 2 the group), close style 0 back on the stack, 1 the popover.
    std::function<platform::ViewController*(getGroupDelegate* delegate, const std::shared_ptr<Group>& group,
                                            qint64 selStly, qint64 backStly)>
        groupPicker;
    // Puts a value on the pasteboard and starts its timed clearing.
    std::function<void(const QString& text)> copyToClipboard;
    // Shows the address in the built-in browser; with an item, the loaded page
    // is filled from it in the fill mode (0 login, 1 card, 2 contact).
    std::function<void(const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode)> openInBrowser;
    // The app's mail composer slot: the getter makes a composer when none is
    // held; setting none empties the slot.
    std::function<platform::MailComposeViewController*()> appMailController;
    std::function<void(platform::MailComposeViewController*)> setAppMailController;
    // The app's one image picker.
    std::function<ImagePickerController*()> m_pickerController;
};
