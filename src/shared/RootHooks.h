#pragma once

#include <QSize>

#include <functional>
#include <memory>

class EditLogItemScreen_ipad;
class Logitem;
class QWidget;

namespace platform {
class Popover;
class ViewController;
}

// What the screens of the item editor and the group manager ask of the
// device's root screen, which they cannot see. The app layer fills it for one
// app instance; a hook left empty does nothing (or answers a default).
struct RootHooks
{
    // The root screen, which presents the modal screens (image picker,
    // mail composer, the group manager from the overview).
    std::function<platform::ViewController*()> rootController;

    // Phone root screen.
    std::function<void(bool full)> setControllViewFrame_isFull;
    std::function<void(bool keep)> setIsNeedFull;
    // Slides the browser in for the item (or none).
    std::function<void(const std::shared_ptr<Logitem>& item)> slidBrowser;

    // Tablet main screen.
    // Shows the popover as the main screen's one popover, dismissing the one
    // it held before; the main screen hears when it closes.
    std::function<void(platform::Popover* popover)> setPopoverController;
    std::function<platform::Popover*()> popoverController;
    std::function<void()> flashData;
    std::function<bool()> isHorizontal;
    std::function<QWidget*()> allUI_View;
    std::function<QSize()> rightPaneSize;
    std::function<void()> reloadFavourites;
    std::function<void(EditLogItemScreen_ipad* editor)> setM_editLogItemContor;
    std::function<void(EditLogItemScreen_ipad* editor)> setM_addLogItemContor;
    // Shows the browser for the item (or none).
    std::function<void(const std::shared_ptr<Logitem>& item)> popWebView2;
};
