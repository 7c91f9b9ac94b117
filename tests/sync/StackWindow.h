#pragma once

// A window of the device's size whose root is a navigation stack over a
// plain screen, as the settings stack holds the sync screens (the tablet's
// without a bar: its screens draw their own title bars).
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <memory>

struct StackWindow
{
    explicit StackWindow(bool tablet)
        : window(std::make_unique<platform::Window>(tablet ? platform::Window::tabletSize(true)
                                                           : platform::Window::phoneSize(true)))
        , nav(new platform::NavigationController(new platform::ViewController))
    {
        nav->setNavigationBarHidden(tablet);
        window->setRootViewController(nav);
        window->show();
    }

    std::unique_ptr<platform::Window> window;
    platform::NavigationController* nav;
};
