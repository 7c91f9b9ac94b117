#pragma once

#include <functional>
#include <memory>

class BrowserScreen;
class BrowserScreen_ipad;
class Category_Plinvo;
class EditLogItemScreen_ipad;
class Logitem;
class SelCategyScreen_ipad;
class SettingScreen_ipad;

namespace platform {
class ViewController;
}

// Makers of the screens of other subsystems that the root screens host.
// The app layer sets the makers of one app instance before its root screen
// is made; while a maker is missing, the root screen goes without that screen:
// the settings tab shows an empty stack, "+", the overview's sync button and
// the tablet's settings, sync and browser buttons do nothing, the slide-in
// container carries only the tour.
struct NeighbourScreens
{
    // Phone
    std::function<platform::ViewController*()> settingViewController;
    std::function<BrowserScreen*()> browserViewController;
    std::function<platform::ViewController*()> selCategyController;
    // The cloud-sync screen as the category overview's sync button opens it:
    // presented, with a "Cancel" button that dismisses it.
    std::function<platform::ViewController*()> sdropboxController;

    // Tablet
    std::function<SettingScreen_ipad*()> settingViewController_ipad2;
    std::function<BrowserScreen_ipad*()> browserViewController_ipad;
    std::function<SelCategyScreen_ipad*()> selCategyController_ipad;
    // An item editor for the item (or a new item of the category), in edit
    // mode or view mode.
    std::function<EditLogItemScreen_ipad*(const std::shared_ptr<Logitem>& item,
                                                        const std::shared_ptr<Category_Plinvo>& category,
                                                        bool isEdit)>
        editLogItemController_ipad;
};
