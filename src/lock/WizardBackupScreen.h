#pragma once

#include <functional>

namespace platform {
class ViewController;
}

// The maker of the Wi-Fi backup screen that the first-launch wizard offers
// for a restore instead of a fresh start. The backup subsystem sets it at
// start-up; the screen is made in wizard mode, and on tablets its cancel
// button runs `cancel`, while on phones it slides itself away. Until it is
// set, the wizard shows no restore button.
struct WizardBackupScreen
{
    static inline std::function<platform::ViewController*(std::function<void()> cancel)> make;
};
