#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

class Logitem;

// What the phone root screen asks of the built-in browser it carries in its
// slide-in container. The browser subsystem's screen implements it.
class BrowserScreen : public platform::ViewController
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // The item whose values fill the next page that finishes loading; none: no filling.
    virtual void setCurrent_logitem(const std::shared_ptr<Logitem>& item) = 0;
    // Gets the browser ready each time it slides in.
    virtual void initWeb() = 0;
    // Closes the print dialog when one is open.
    virtual void dissPrint() = 0;
};
