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
// Each subsystem sets its makers once at start-up, before the root screen is
// made; while a maker is missing, the root screen goes without that screen:
// the settings tab shows an empty stack, "+", the overview's sync button and
// the tablet's settings, sync and browser buttons do nothing, the slide-in
// container carries only the tour.
struct NeighbourScreens
{
    // Phone
    static inline std::function<platform::ViewController*()> settingViewController;
    static inline std::function<BrowserScreen*()> browserViewController;
    static inline std::function<platform::ViewController*()> selCategyController;
    // The cloud-sync screen as the category overview's sync button opens it:
    // presented, with a "Cancel" button that dismisses it.
    static inline std::function<platform::ViewController*()> sdropboxController;

    // Tablet
    static inline std::function<SettingScreen_ipad*()> settingViewController_ipad2;
    static inline std::function<BrowserScreen_ipad*()> browserViewController_ipad;
    static inline std::function<SelCategyScreen_ipad*()> selCategyController_ipad;
    // An item editor for the item (or a new item of the category), in edit
    // mode or view mode.
    static inline std::function<EditLogItemScreen_ipad*(const std::shared_ptr<Logitem>& item,
                                                        const std::shared_ptr<Category_Plinvo>& category,
                                                        bool isEdit)>
        editLogItemController_ipad;
};
