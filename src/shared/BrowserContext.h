#pragma once

#include "shared/ScreenContext.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Logitem;

namespace platform {
class ViewController;
}

// The views of the tablet main screen that the browser panel's closing moves.
struct BrowserPanelViews
{
    QPointer<QWidget> holder;  // the browser holder, slid out to the left
    QPointer<QWidget> shadow;  // the blur behind the panel, faded out
    QPointer<QWidget> content; // the main content, scaled back to full size
};

// What the browser screens of one app instance are given: the screen
// context and the hooks into the screens around them, which the app layer
// fills. A hook not set does nothing.
struct BrowserContext
{
    ScreenContext screens;
    // Phone: slides the browser out (the root screen's slide-in container).
    std::function<void()> closeBrowser;
    // Phone: the item screen that shows item read-only inside the fill picker.
    std::function<platform::ViewController*(const std::shared_ptr<Logitem>& item)> itemViewController;
    // Tablet: shows item in the main screen's item pane and closes the panel.
    std::function<void(const std::shared_ptr<Logitem>& item)> mainWebShowLogitem;
    // Tablet: the main screen's views around the panel.
    std::function<BrowserPanelViews()> panelViews;
};
